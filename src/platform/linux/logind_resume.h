#pragma once

#include <QDBusConnection>

#include <memory>

#include "platform/resume_notifier.h"

class QObject;

namespace halvane::platform {

// logind's PrepareForSleep(false) on the system bus: sent once the machine runs again after a
// suspend or a hibernation.
class LogindResume final : public ResumeNotifier {
  public:
    LogindResume();
    explicit LogindResume(QDBusConnection systemBus);
    ~LogindResume() override;

    bool watch(std::function<void()> resumed) override;

  private:
    QDBusConnection bus_;
    std::unique_ptr<QObject> receiver_;
};

}  // namespace halvane::platform
