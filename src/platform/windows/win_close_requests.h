#pragma once

#include <functional>

#include "platform/close_requests.h"

namespace halvane::platform {

// Requests to close the program for real on Windows, taken by a hidden top-level window of its
// own (message-only windows get no session messages): the end of the session (WM_ENDSESSION
// after WM_QUERYENDSESSION, answered before the system ends the process, so the callback's
// saving is done by then) and WM_CLOSE sent to the program's windows (taskkill without /F).
class WinCloseRequests final : public CloseRequests {
  public:
    WinCloseRequests() = default;
    ~WinCloseRequests() override;
    WinCloseRequests(const WinCloseRequests&) = delete;
    WinCloseRequests& operator=(const WinCloseRequests&) = delete;

    void watch(std::function<void()> onCloseRequest) override;

    // Called by the window's procedure; runs the callback once.
    void closeRequested();

  private:
    std::function<void()> onCloseRequest_;
    bool requested_ = false;
    void* window_ = nullptr;  // HWND
};

}  // namespace halvane::platform
