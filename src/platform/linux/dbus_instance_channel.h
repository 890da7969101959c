#pragma once

#include <QDBusConnection>
#include <QObject>

#include <memory>

#include "platform/instance_channel.h"

namespace halvane::platform {

// One instance per user through the session bus: the lock is the bus name
// "org.halvane.Halvane" (the bus frees it when its owner ends, however it ends), and a later
// start calls Activate of the freedesktop interface "org.freedesktop.Application" at the
// object "/org/halvane/Halvane", which the owner exports.
class DBusInstanceChannel final : public InstanceChannel {
  public:
    static constexpr const char* kServiceName = "org.halvane.Halvane";
    static constexpr const char* kObjectPath = "/org/halvane/Halvane";
    static constexpr const char* kInterface = "org.freedesktop.Application";

    // `answerTimeoutMs`: how long a later start waits for the running instance's answer.
    explicit DBusInstanceChannel(QDBusConnection bus, int answerTimeoutMs = 5000);
    ~DBusInstanceChannel() override;

    Claim claim() override;
    Activation activateOwner(const ActivationRequest& request) override;
    void setActivationHandler(std::function<void(const ActivationRequest&)> handler) override;
    QString problem() const override { return problem_; }

  private:
    QDBusConnection bus_;
    int answerTimeoutMs_;
    std::unique_ptr<QObject> adaptor_;
    bool exported_ = false;
    QString problem_;
};

}  // namespace halvane::platform
