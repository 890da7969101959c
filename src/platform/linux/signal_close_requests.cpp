/*
 * Turns SIGTERM, SIGINT and SIGHUP into a callback run in the Qt event loop. The handler writes
 * the signal number as one byte into one end of a socket pair. A QSocketNotifier on the other end
 * wakes onReadable(), which drains the bytes and calls the callback once. The handlers are
 * installed by the first watch() and reset to the default action on destruction.
 */
#include "platform/linux/signal_close_requests.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace halvane::platform {

namespace {

// File scope, since the signal handler has no object to reach; -1 until watch() creates the pair.
int g_signalSockets[2] = {-1, -1};

extern "C" void forwardSignal(int signalNumber) {
    const char byte = static_cast<char>(signalNumber);
    // Only async-signal-safe calls here; a full socket just drops the request.
    [[maybe_unused]] const ssize_t written = ::write(g_signalSockets[0], &byte, 1);
}

}  // namespace

SignalCloseRequests::SignalCloseRequests() = default;

// Handlers are only reset when watch() installed them, which is exactly when the notifier exists.
SignalCloseRequests::~SignalCloseRequests() {
    if (notifier_ != nullptr) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
            ::sigaction(sig, &action, nullptr);
        }
    }
}

// A later call only swaps the callback; the socket pair and handlers stay as they are.
void SignalCloseRequests::watch(std::function<void()> onCloseRequest) {
    onCloseRequest_ = std::move(onCloseRequest);
    if (notifier_ != nullptr) {
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalSockets) !=
        0) {
        return;
    }
    notifier_ = new QSocketNotifier(g_signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalCloseRequests::onReadable);

    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(sig, &action, nullptr);
    }
}

void SignalCloseRequests::onReadable() {
    char buffer[16];
    // Reads until the non-blocking socket is empty, so several signals arriving together give one
    // callback.
    while (::read(g_signalSockets[1], buffer, sizeof buffer) > 0) {
    }
    if (onCloseRequest_) {
        onCloseRequest_();
    }
}

}  // namespace halvane::platform
