// The desktop effects.
#include "game_effects.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/files.h"

namespace app {

std::string GameEffects::appDir() { return platform::appDir(); }

std::string GameEffects::readWholeFile(const std::string& path) { return platform::readWholeFile(path); }

void GameEffects::playSound(day::Clip clip, const std::string& bytes, bool wait) {
    // A clip played to its end holds the thread: show the player what it rings for first
    // (the new order, the car at the door) rather than the state before the handler.
    if (wait) screen_.repaintNow();
    sound_.play(clip, bytes, wait);
}

bool GameEffects::openWebPage(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace app
