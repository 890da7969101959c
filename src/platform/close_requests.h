#pragma once

#include <functional>

namespace halvane::platform {

// Requests from outside the program to close it for real (on Linux SIGTERM, SIGINT and SIGHUP).
// The callback runs inside the event loop, never inside a signal handler.
class CloseRequests {
  public:
    virtual ~CloseRequests() = default;
    virtual void watch(std::function<void()> onCloseRequest) = 0;
};

}  // namespace halvane::platform
