#pragma once

#include <QString>

#include <functional>

namespace halvane::platform {

// What a person chose on a notice.
enum class NoticeChoice {
    Postpone,  // "Postpone 15 minutes"
    Cancel,    // "Cancel"
    Open,      // a click on the notice itself
};

// The desktop's notices (notification bubbles). One at a time: a new one replaces the one shown.
class DesktopNotices {
  public:
    using ChoiceHandler = std::function<void(NoticeChoice)>;

    virtual ~DesktopNotices() = default;
    // Shows `body` under `title`, in place of the notice shown before; with the buttons
    // "Postpone 15 minutes" and "Cancel" where the desktop shows buttons on notices.
    virtual void show(const QString& title, const QString& body) = 0;
    // Takes the notice shown away; nothing when none shows.
    virtual void withdraw() = 0;
    // Where a person's choice on the notice shown goes.
    virtual void setChoiceHandler(ChoiceHandler handler) = 0;
};

}  // namespace halvane::platform
