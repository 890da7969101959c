/*
 * Keeps one instance per session. claim() creates the named mutex and, if the mutex is new, a
 * message-only window whose GWLP_USERDATA points back to this channel. A later start calls
 * activateOwner(), which finds that window, allows its process to take the foreground and sends it
 * kActivateMessage. The window procedure then calls activated(), which runs the handler set
 * through setActivationHandler. The mutex handle and the window are held until destruction.
 */
#include "platform/windows/win_instance_channel.h"

#include <windows.h>

#include <QDeadlineTimer>
#include <QThread>

namespace halvane::platform {

namespace {

const wchar_t kMutexName[] = L"Local\\org.halvane.Halvane";
const wchar_t kWindowClass[] = L"org.halvane.Halvane.Instance";
constexpr UINT kActivateMessage = WM_APP + 1;
constexpr LRESULT kActivated = 0x4856;  // an answer no default procedure gives

LRESULT CALLBACK instanceWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kActivateMessage) {
        auto* channel =
            reinterpret_cast<WinInstanceChannel*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (channel != nullptr) {
            channel->activated();
        }
        // Answered even when no channel is attached yet, so the sender still counts the message as
        // handled.
        return kActivated;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Whether some process holds the mutex (it exists while its owner runs).
bool mutexExists() {
    HANDLE existing = OpenMutexW(SYNCHRONIZE, FALSE, kMutexName);
    if (existing == nullptr) {
        return false;
    }
    CloseHandle(existing);
    return true;
}

}  // namespace

WinInstanceChannel::WinInstanceChannel(int answerTimeoutMs) : answerTimeoutMs_(answerTimeoutMs) {}

WinInstanceChannel::~WinInstanceChannel() {
    if (window_ != nullptr) {
        DestroyWindow(static_cast<HWND>(window_));
    }
    if (mutex_ != nullptr) {
        CloseHandle(static_cast<HANDLE>(mutex_));
    }
}

InstanceChannel::Claim WinInstanceChannel::claim() {
    // A second claim on the same object keeps the mutex and window it already has.
    if (mutex_ != nullptr) {
        return Claim::Owned;
    }
    HANDLE mutex = CreateMutexW(nullptr, FALSE, kMutexName);
    if (mutex == nullptr) {
        // Access denied means a mutex of that name exists but this process may not open it, so it
        // counts as taken; any other failure leaves the lock's state unknown.
        return GetLastError() == ERROR_ACCESS_DENIED ? Claim::Taken : Claim::Unavailable;
    }
    // CreateMutexW still returns a handle to the existing mutex; closing it keeps this process
    // from holding the other instance's lock alive.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return Claim::Taken;
    }
    mutex_ = mutex;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = instanceWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, kWindowClass, L"Halvane", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
    // Without a window the mutex is still owned and Owned returned; later starts then poll in
    // activateOwner until their deadline and report NoAnswer.
    if (window != nullptr) {
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        window_ = window;
    }
    return Claim::Owned;
}

InstanceChannel::Activation WinInstanceChannel::activateOwner(const ActivationRequest&) {
    const QDeadlineTimer deadline(answerTimeoutMs_);
    // The owner may have created the mutex a moment ago and not have its window yet.
    HWND window = nullptr;
    // Polls every 50 ms; with the default 5000 ms timeout that is about a hundred tries. A mutex
    // gone in the meantime ends the wait early as NoOwner.
    while ((window = FindWindowExW(HWND_MESSAGE, nullptr, kWindowClass, nullptr)) == nullptr) {
        if (!mutexExists()) {
            return Activation::NoOwner;
        }
        if (deadline.hasExpired()) {
            return Activation::NoAnswer;
        }
        QThread::msleep(50);
    }
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Windows lets a process take the foreground only when the one in front allows it.
    AllowSetForegroundWindow(owner);
    DWORD_PTR answer = 0;
    // Gives the send whatever the search left of the deadline, at least 1 ms, so an expired
    // deadline still makes one attempt.
    const UINT waitMs = static_cast<UINT>(qMax<qint64>(1, deadline.remainingTime()));
    if (SendMessageTimeoutW(window, kActivateMessage, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, waitMs,
                            &answer) != 0 &&
        answer == static_cast<DWORD_PTR>(kActivated)) {
        return Activation::Done;
    }
    // A failed send or a wrong answer is sorted by whether the lock is still held: an owner that
    // ended in the meantime gives NoOwner.
    return mutexExists() ? Activation::NoAnswer : Activation::NoOwner;
}

void WinInstanceChannel::setActivationHandler(
    std::function<void(const ActivationRequest&)> handler) {
    handler_ = std::move(handler);
}

bool WinInstanceChannel::ownerRunning() {
    return mutexExists();
}

void WinInstanceChannel::activated() {
    if (handler_) {
        // The window message carries no data, so the handler always receives a default-constructed
        // request.
        handler_(ActivationRequest{});
    }
}

}  // namespace halvane::platform
