// The one place that chooses an implementation per operating system.
#include "platform/platform.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include "platform/windows/win_autorun.h"
#include "platform/windows/win_close_requests.h"
#include "platform/windows/win_instance_channel.h"
#include "platform/windows/win_launch_feedback.h"
#include "platform/windows/win_message_box.h"
#include "platform/windows/win_power.h"
#include "platform/windows/win_registry.h"
#else
#include "platform/linux/desktop_autorun.h"
#include "platform/linux/logind_power.h"
#include "platform/linux/qt_message_box.h"
#include "platform/linux/registry_file.h"
#include "platform/linux/session_instance_channel.h"
#include "platform/linux/signal_close_requests.h"
#include "platform/linux/x11_launch_feedback.h"
#endif

namespace halvane::platform {

std::unique_ptr<Platform> createPlatform() {
    auto platform = std::make_unique<Platform>();
#if defined(Q_OS_WIN)
    platform->power = std::make_unique<WinPower>();
    platform->messageBox = std::make_unique<WinMessageBox>();
    platform->registry = std::make_unique<WinRegistry>();
    platform->autorun = std::make_unique<WinAutorun>(*platform->registry);
    platform->closeRequests = std::make_unique<WinCloseRequests>();
#else
    platform->power = std::make_unique<LogindPower>();
    platform->messageBox = std::make_unique<QtMessageBox>();
    platform->registry = std::make_unique<RegistryFile>(RegistryFile::defaultPath());
    platform->autorun = std::make_unique<DesktopAutorun>(DesktopAutorun::defaultDirectory());
    platform->closeRequests = std::make_unique<SignalCloseRequests>();
#endif
    return platform;
}

std::unique_ptr<InstanceChannel> createInstanceChannel() {
#if defined(Q_OS_WIN)
    return std::make_unique<WinInstanceChannel>();
#else
    return std::make_unique<SessionInstanceChannel>();
#endif
}

std::unique_ptr<LaunchFeedback> createLaunchFeedback() {
#if defined(Q_OS_WIN)
    return std::make_unique<WinLaunchFeedback>();
#else
    return std::make_unique<X11LaunchFeedback>();
#endif
}

}  // namespace halvane::platform
