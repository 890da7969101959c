/*
 * Ends a launcher's startup feedback for one id by sending the freedesktop "remove" message to the
 * X11 root window. removeMessage builds the text, quoting the id where needed and ending it with a
 * NUL byte. finish then cuts that text into 20-byte client messages: the first is typed
 * _NET_STARTUP_INFO_BEGIN and each later one _NET_STARTUP_INFO.
 */
#include "platform/linux/x11_launch_feedback.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstring>

namespace halvane::platform {

namespace {

constexpr int kChunkBytes = 20;  // the data of one format-8 client message

}  // namespace

// Backslashes are doubled before quotes are escaped, so the added backslashes are not doubled
// again; e.g. a"b becomes "a\"b" and the message is remove: ID="a\"b".
QByteArray X11LaunchFeedback::removeMessage(const QByteArray& startupId) {
    QByteArray value = startupId;
    if (value.contains(' ') || value.contains('"') || value.contains('\\')) {
        value.replace('\\', "\\\\").replace('"', "\\\"");
        value = '"' + value + '"';
    }
    QByteArray message = QByteArrayLiteral("remove: ID=") + value;
    // With the NUL, "remove: ID=abc" is 15 bytes and fits one event.
    message.append('\0');
    return message;
}

void X11LaunchFeedback::finish(const QByteArray& startupId) {
    if (startupId.isEmpty() || qGuiApp == nullptr) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        return;
    }
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    const Window root = DefaultRootWindow(display);
    const QByteArray message = removeMessage(startupId);
    // A 45-byte message goes out as chunks at offsets 0, 20 and 40, the last copying 5 bytes; the
    // memset leaves the rest of that event's data zero.
    for (qsizetype sent = 0; sent < message.size(); sent += kChunkBytes) {
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.display = display;
        event.xclient.window = root;
        event.xclient.message_type = sent == 0 ? begin : more;
        event.xclient.format = 8;
        std::memcpy(event.xclient.data.b, message.constData() + sent,
                    std::min<qsizetype>(kChunkBytes, message.size() - sent));
        XSendEvent(display, root, False, PropertyChangeMask, &event);
    }
    // No reply is awaited, so the flush is what sends the events now.
    XFlush(display);
}

}  // namespace halvane::platform
