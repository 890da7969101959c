#pragma once

#include <QString>

namespace halvane {

// What the triggers do with the warning window.
class WarningOperations {
  public:
    virtual ~WarningOperations() = default;
    // Shows the window modally with `seconds` left; returns when it has closed.
    virtual void openModal(int seconds) = 0;
    // Tells an open window's modal loop to end; nothing when it is hidden.
    virtual void closeModal() = 0;
    // The time left that an open window shows.
    virtual void showSecondsLeft(int seconds) = 0;
};

// What the triggers do with the time-left window.
class TimeLeftOperations {
  public:
    virtual ~TimeLeftOperations() = default;
    virtual void showWindow() = 0;
    virtual void drawText(const QString& text) = 0;  // at (5, 5), over what was there
    virtual void closeWindow() = 0;
};

}  // namespace halvane
