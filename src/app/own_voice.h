// The game's own voice for its announcements: speech-dispatcher, as a client of its own, while
// the desktop's screen reader is on.
//
// Why: Orca 43 stops all its speech at every key press (speech-dispatcher's CANCEL of its own
// messages), and with it an announcement it has not finished or not yet begun; in a brisk
// keyboard day nearly every announcement Qt 6.4's AT-SPI bridge hands it is lost that way (and
// AT-SPI under Qt 6.4 has no event that asks for a queued, uninterruptible message). Messages of
// another client are not cancelled: said here, at speech-dispatcher's "message" priority, each
// announcement is queued after whatever is being said and heard once, in order, in full.
#pragma once

#include <QObject>

#include <string>

namespace app {

// Says texts through speech-dispatcher's client library, loaded when first needed (no build or
// package dependency: without the library or a server, say() is false and nothing is said).
class OwnVoice {
public:
    // language: a BCP 47 tag such as "de" or "pt-BR".
    explicit OwnVoice(std::string language);
    ~OwnVoice();
    OwnVoice(const OwnVoice&) = delete;
    OwnVoice& operator=(const OwnVoice&) = delete;

    // Queues the text after what speech-dispatcher is saying; false when it cannot.
    bool say(const std::string& text);

private:
    bool connect();

    std::string language_;
    void* library_ = nullptr;
    void* connection_ = nullptr;
    bool failed_ = false;
};

// Whether the desktop's screen reader is on: the accessibility bus's ScreenReaderEnabled, which
// desktops set when the player turns the screen reader on, followed as it changes. Off until the
// bus has answered, a moment after watch() is called.
class ScreenReaderWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Connects to the session bus and asks: the program calls it once its first window is on the
    // screen, which neither needs to wait for (the connection and its match rules are round trips
    // to the bus).
    void watch();
    bool on() const { return on_; }

private slots:
    void ask();
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    bool on_ = false;
};

}  // namespace app
