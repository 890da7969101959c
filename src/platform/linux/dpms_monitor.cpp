#include "platform/linux/dpms_monitor.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

// Xlib defines macros (Bool, Status, None, ...) that clash with Qt: include it last.
#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>

namespace halvane::platform {

namespace {

Display* applicationDisplay() {
#if QT_CONFIG(xcb)
    if (auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        return x11->display();
    }
#endif
    return nullptr;
}

CARD16 dpmsMode(MonitorPowerLevel level) {
    switch (level) {
        case MonitorPowerLevel::On:
            return DPMSModeOn;
        case MonitorPowerLevel::LowPower:
            return DPMSModeStandby;
        case MonitorPowerLevel::Off:
            break;
    }
    return DPMSModeOff;
}

}  // namespace

bool DpmsMonitor::available() const {
    Display* display = display_ ? display_ : applicationDisplay();
    if (!display) {
        return false;
    }
    int eventBase = 0;
    int errorBase = 0;
    return DPMSQueryExtension(display, &eventBase, &errorBase) && DPMSCapable(display);
}

bool DpmsMonitor::setLevel(MonitorPowerLevel level) {
    if (!available()) {
        return false;
    }
    Display* display = display_ ? display_ : applicationDisplay();
    // Forcing a level while DPMS is disabled is refused by the server.
    DPMSEnable(display);
    DPMSForceLevel(display, dpmsMode(level));
    XFlush(display);
    return true;
}

}  // namespace halvane::platform
