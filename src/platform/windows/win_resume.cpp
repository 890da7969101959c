/*
 * Calls a stored callback after the machine resumes, by filtering each native message the Qt
 * application sees for WM_POWERBROADCAST with PBT_APMRESUMEAUTOMATIC. watch needs a
 * QCoreApplication and installs the filter once; the destructor removes it if the application
 * still exists.
 */
#include "platform/windows/win_resume.h"

#include <QCoreApplication>
#include <QTimer>

#include <windows.h>

namespace halvane::platform {

WinResume::~WinResume() {
    if (installed_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool WinResume::watch(std::function<void()> resumed) {
    if (QCoreApplication::instance() == nullptr) {
        return false;
    }
    resumed_ = std::move(resumed);
    // A second watch replaces the callback without installing the filter twice.
    if (!installed_) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        installed_ = true;
    }
    return true;
}

bool WinResume::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "windows_generic_MSG" || message == nullptr) {
        return false;
    }
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message == WM_POWERBROADCAST && msg->wParam == PBT_APMRESUMEAUTOMATIC && resumed_) {
        // Every top-level window gets the broadcast: one check is enough, after the message.
        QTimer::singleShot(0, QCoreApplication::instance(), [this] { resumed_(); });
    }
    // Returns false every time, so Qt and the window still handle each message.
    return false;
}

}  // namespace halvane::platform
