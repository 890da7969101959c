#pragma once

#include "platform/close_requests.h"

namespace halvane::platform {

// On Windows a real close arrives as a window message to the main window itself; there is no
// other source of close requests to watch.
class WinCloseRequests final : public CloseRequests {
  public:
    void watch(std::function<void()>) override {}
};

}  // namespace halvane::platform
