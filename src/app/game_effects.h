// The rules' effects carried out on the desktop: sound, files, the windows, help and the web.
#pragma once

#include <string>

#include "day/ports.h"
#include "platform/clip_bank.h"
#include "sound_output.h"

namespace app {

// What the effects need of the windows; the game implements it.
class Screen {
public:
    virtual ~Screen() = default;
    // Makes every window match the day and paints it at once.
    virtual void repaintNow() = 0;
    virtual void focusNew() = 0;
    virtual void openHelp() = 0;
    virtual void showCriticalMessage(const std::string& title, const std::string& text) = 0;
    virtual void exitProgram() = 0;
};

class GameEffects : public day::Effects {
public:
    GameEffects(Screen& screen, SoundOutput& sound) : screen_(screen), sound_(sound) {}

    void loadSounds() override;
    void playSound(day::Clip clip, bool wait) override;
    void redisplay() override { screen_.repaintNow(); }
    void focusStartButton() override { screen_.focusNew(); }
    void openHelp() override { screen_.openHelp(); }
    bool openWebPage(const std::string& address) override;
    void showCriticalMessage(const std::string& title, const std::string& text) override {
        screen_.showCriticalMessage(title, text);
    }
    void exitProgram() override { screen_.exitProgram(); }

private:
    Screen& screen_;
    SoundOutput& sound_;
    platform::ClipBank clips_;
};

}  // namespace app
