// The desktop effects.
#include "game_effects.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/files.h"

namespace app {

void GameEffects::loadSounds() { clips_.load(platform::appDir()); }

void GameEffects::playSound(day::Clip clip, bool wait) {
    // A clip played to its end holds the thread: show the player what it rings for first
    // (the new order, the car at the door) rather than the state before the handler.
    if (wait) screen_.repaintNow();
    sound_.play(clip, clips_.bytes(clip), wait);
}

bool GameEffects::openWebPage(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace app
