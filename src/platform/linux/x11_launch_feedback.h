#pragma once

#include "platform/launch_feedback.h"

namespace halvane::platform {

// The freedesktop startup-notification protocol on X11: "remove: ID=..." sent to the root
// window as _NET_STARTUP_INFO_BEGIN / _NET_STARTUP_INFO client messages of 20 bytes each.
// Without an X11 display (Wayland, offscreen) it does nothing.
class X11LaunchFeedback final : public LaunchFeedback {
  public:
    void finish(const QByteArray& startupId) override;

    // The message that ends the feedback of `startupId`, quoted as the protocol requires
    // when the id holds blanks, quotes or backslashes, with its closing NUL byte.
    static QByteArray removeMessage(const QByteArray& startupId);
};

}  // namespace halvane::platform
