#pragma once

#include <optional>

#include <QString>

#include "actions/action_kind.h"

namespace halvane {

// Set by the warning window's "Run now": the next tick of the trigger that opened the window
// fires at once. Every trigger has its own, so a request never fires another trigger.
struct RunNowRequest {
    bool requested = false;
};

// What a trigger (countdown, date timer) needs from the window it lives in. The main window
// implements it over its controls; tests implement it with recorders.
class TriggerHost {
  public:
    virtual ~TriggerHost() = default;

    virtual bool forceClose() const = 0;       // "Force open programs to close."
    virtual bool warningEnabled() const = 0;   // "Show warning window before action."
    virtual bool displayTimeLeft() const = 0;  // "Display the left time."

    // Status panels 6 and 7: the pending action and the time left.
    virtual void setTriggerStatus(const QString& action, const QString& timeLeft) = 0;

    virtual void showTimeLeftWindow() = 0;
    // Draws `text` at (5, 5) of the time-left window, over what was there.
    virtual void drawTimeLeft(const QString& text) = 0;

    // Opens the warning window modally for the trigger whose run-now request is `requester`:
    // the window's "Run now" sets that request and no other. Returns when the window has closed;
    // ticks run nested meanwhile.
    virtual void openWarning(int seconds, RunNowRequest& requester) = 0;
    virtual void closeWarning() = 0;
    // The warning window that the trigger of `requester` opened, at a later tick: it shows the
    // time left, or closes when the moment has moved away (the clock was set back, the trigger
    // started over). Nothing when the window is not open for that trigger.
    virtual void showWarningSeconds(int seconds, RunNowRequest& requester) = 0;
    virtual void withdrawWarning(RunNowRequest& requester) = 0;

    virtual void executeAction(ActionKind kind, bool force) = 0;
    // Before a Start arms `kind`: false, once the person has been told why, when this machine
    // would refuse the action. A Start refused so changes nothing.
    virtual bool confirmStart(ActionKind /*kind*/) { return true; }
};

}  // namespace halvane
