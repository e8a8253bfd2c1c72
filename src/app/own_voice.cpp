// speech-dispatcher's client library, loaded at run time, and the accessibility bus's status.
#include "own_voice.h"

#include <dlfcn.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace app {

namespace {

// libspeechd's C interface, the few calls the voice needs (speech-dispatcher/libspeechd.h).
constexpr int SpdMessagePriority = 2;  // SPD_MESSAGE: queued, not cancelled by other clients
constexpr int SpdModeSingle = 0;       // SPD_MODE_SINGLE
using SpdOpen = void* (*)(const char*, const char*, const char*, int);
using SpdClose = void (*)(void*);
using SpdSay = int (*)(void*, int, const char*);
using SpdSetLanguage = int (*)(void*, const char*);

template <typename F>
F symbol(void* library, const char* name) {
    return reinterpret_cast<F>(dlsym(library, name));
}

const QString a11yBus = QStringLiteral("org.a11y.Bus"), a11yPath = QStringLiteral("/org/a11y/bus"),
              properties = QStringLiteral("org.freedesktop.DBus.Properties"),
              status = QStringLiteral("org.a11y.Status"), enabled = QStringLiteral("ScreenReaderEnabled");

}  // namespace

OwnVoice::OwnVoice(std::string language) : language_(std::move(language)) {}

OwnVoice::~OwnVoice() {
    if (connection_) symbol<SpdClose>(library_, "spd_close")(connection_);
    if (library_) dlclose(library_);
}

bool OwnVoice::connect() {
    if (connection_) return true;
    if (failed_) return false;
    failed_ = true;  // one try: a missing library or server stays missing for this run
    library_ = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library_) return false;
    const auto open = symbol<SpdOpen>(library_, "spd_open");
    const auto setLanguage = symbol<SpdSetLanguage>(library_, "spd_set_language");
    if (!open || !setLanguage || !symbol<SpdSay>(library_, "spd_say") || !symbol<SpdClose>(library_, "spd_close"))
        return false;
    connection_ = open("crustopolis", "announcements", nullptr, SpdModeSingle);
    if (!connection_) return false;
    setLanguage(connection_, language_.c_str());
    failed_ = false;
    return true;
}

bool OwnVoice::say(const std::string& text) {
    if (text.empty() || !connect()) return false;
    return symbol<SpdSay>(library_, "spd_say")(connection_, SpdMessagePriority, text.c_str()) >= 0;
}

void ScreenReaderWatch::watch() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    bus.connect(a11yBus, a11yPath, properties, QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    // A desktop starts the accessibility bus with its session, or a screen reader starts it; it
    // may come after the game, already with the reader on.
    auto* appearing = new QDBusServiceWatcher(a11yBus, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(appearing, &QDBusServiceWatcher::serviceRegistered, this, &ScreenReaderWatch::ask);
    ask();
}

// Asked without waiting, and without starting the accessibility bus where none runs (no screen
// reader can be on then): the answer comes after the first window is on the screen. A change
// the bus sends after its answer comes after it.
void ScreenReaderWatch::ask() {
    QDBusMessage get = QDBusMessage::createMethodCall(a11yBus, a11yPath, properties, QStringLiteral("Get"));
    get << status << enabled;
    get.setAutoStartService(false);
    auto* answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isValid()) on_ = reply.value().variant().toBool();
        call->deleteLater();
    });
}

void ScreenReaderWatch::propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&) {
    if (interface == status && changed.contains(enabled)) on_ = changed.value(enabled).toBool();
}

}  // namespace app
