#pragma once

#include "platform/sleep_inhibitor.h"

namespace halvane::platform {

// SetThreadExecutionState: the system does not sleep by itself while the GUI thread holds
// ES_SYSTEM_REQUIRED; a person can still put it to sleep.
class WinSleepInhibitor final : public SleepInhibitor {
  public:
    ~WinSleepInhibitor() override;

    void hold(const QString& why) override;
    void release() override;

  private:
    bool held_ = false;
};

}  // namespace halvane::platform
