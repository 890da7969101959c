#pragma once

#include <memory>

#include "platform/autorun_operations.h"
#include "platform/close_requests.h"
#include "platform/instance_channel.h"
#include "platform/launch_feedback.h"
#include "platform/message_box.h"
#include "platform/power_operations.h"
#include "platform/registry_operations.h"

namespace halvane::platform {

// Every operation the logic needs from the operating system, one interface per concern.
struct Platform {
    std::unique_ptr<PowerOperations> power;
    std::unique_ptr<MessageBoxOperations> messageBox;
    std::unique_ptr<RegistryOperations> registry;
    std::unique_ptr<AutorunOperations> autorun;
    std::unique_ptr<CloseRequests> closeRequests;
};

// The implementation for the system the program was built for.
std::unique_ptr<Platform> createPlatform();

// The one-instance lock and the desktop's launch feedback: apart from the rest, because a start
// that finds the program running ends before it creates anything that touches the settings.
std::unique_ptr<InstanceChannel> createInstanceChannel();
std::unique_ptr<LaunchFeedback> createLaunchFeedback();

}  // namespace halvane::platform
