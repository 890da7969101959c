/*
 * Relays logind's PrepareForSleep signal on the system bus to a callback. watch() subscribes a
 * private receiver object, whose slot calls the callback only for the false argument that follows
 * a resume. The destructor drops the subscription while the receiver still exists.
 */
#include "platform/linux/logind_resume.h"

#include <QObject>

namespace halvane::platform {

namespace {

// Receives the signal; Qt D-Bus delivers signals to slots only.
class SleepSignalReceiver final : public QObject {
    Q_OBJECT
  public:
    explicit SleepSignalReceiver(std::function<void()> resumed) : resumed_(std::move(resumed)) {}

  public slots:
    // true comes as the machine is about to sleep and is ignored; an empty callback is never
    // called.
    void prepareForSleep(bool going) {
        if (!going && resumed_) {
            resumed_();
        }
    }

  private:
    std::function<void()> resumed_;
};

}  // namespace

LogindResume::LogindResume() : LogindResume(QDBusConnection::systemBus()) {}

LogindResume::LogindResume(QDBusConnection systemBus) : bus_(std::move(systemBus)) {}

LogindResume::~LogindResume() {
    if (receiver_) {
        bus_.disconnect(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
            receiver_.get(), SLOT(prepareForSleep(bool)));
    }
}

// Returns false and stores nothing when the bus is down or the match cannot be added; the receiver
// is kept only once the connection is in place.
bool LogindResume::watch(std::function<void()> resumed) {
    if (!bus_.isConnected()) {
        return false;
    }
    auto receiver = std::make_unique<SleepSignalReceiver>(std::move(resumed));
    // No sender name: the match holds also when logind starts after the program.
    if (!bus_.connect(QString(), QStringLiteral("/org/freedesktop/login1"),
                      QStringLiteral("org.freedesktop.login1.Manager"),
                      QStringLiteral("PrepareForSleep"), receiver.get(),
                      SLOT(prepareForSleep(bool)))) {
        return false;
    }
    receiver_ = std::move(receiver);
    return true;
}

}  // namespace halvane::platform

#include "logind_resume.moc"
