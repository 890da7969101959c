#pragma once

#include <QByteArray>

namespace halvane::platform {

// The desktop's feedback while a program starts (a busy pointer, a "starting" entry in the task
// bar). The toolkit ends it when the program shows a window; a start that shows none ends it
// here, or the desktop would wait for its time-out.
class LaunchFeedback {
  public:
    virtual ~LaunchFeedback() = default;
    // Ends the feedback of the start with this id; an empty id does nothing.
    virtual void finish(const QByteArray& startupId) = 0;
};

}  // namespace halvane::platform
