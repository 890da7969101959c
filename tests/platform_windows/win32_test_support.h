#pragma once
// Helpers for the Win32 tests: running a call with a time limit, and finding message boxes
// (dialog-class windows) that this process put up meanwhile.
#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace halvane::wintest {

// How many dialog-class windows of this process were found (and dismissed) so far.
struct BoxWatch {
    int boxes = 0;
};

inline BOOL CALLBACK dismissOwnBox(HWND window, LPARAM context) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[64] = {};
    GetClassNameA(window, className, sizeof(className));
    if (process == GetCurrentProcessId() && lstrcmpA(className, "#32770") == 0 &&
        IsWindowVisible(window)) {
        ++reinterpret_cast<BoxWatch*>(context)->boxes;
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    }
    return TRUE;
}

// The message boxes of this process on screen now (each is dismissed).
inline int ownMessageBoxes() {
    BoxWatch watch;
    EnumWindows(dismissOwnBox, reinterpret_cast<LPARAM>(&watch));
    return watch.boxes;
}

struct BoundedRun {
    bool finished = false;  // the call returned within the limit
    int boxes = 0;          // message boxes it showed meanwhile (each was dismissed)
};

// Runs `call` on a thread of its own and waits at most `limit` for it, dismissing any message
// box of this process meanwhile. A call that hangs is left behind (the process ends it).
inline BoundedRun runBounded(std::function<void()> call,
                             std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread worker([call = std::move(call), done] {
        call();
        *done = true;
    });
    BoxWatch watch;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!*done && std::chrono::steady_clock::now() < deadline) {
        EnumWindows(dismissOwnBox, reinterpret_cast<LPARAM>(&watch));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EnumWindows(dismissOwnBox, reinterpret_cast<LPARAM>(&watch));
    BoundedRun run{*done, watch.boxes};
    if (run.finished) {
        worker.join();
    } else {
        worker.detach();
    }
    return run;
}

}  // namespace halvane::wintest
