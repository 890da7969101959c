#pragma once

#include "platform/launch_feedback.h"

namespace halvane::platform {

// Windows ends the start-up cursor by itself once the new process waits for input or after a
// few seconds: nothing to do.
class WinLaunchFeedback final : public LaunchFeedback {
  public:
    void finish(const QByteArray&) override {}
};

}  // namespace halvane::platform
