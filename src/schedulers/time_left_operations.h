#pragma once

#include <QString>

namespace halvane {

// What is done with the time-left window: it follows the engine's news (app/time_left_follower).
class TimeLeftOperations {
  public:
    virtual ~TimeLeftOperations() = default;
    virtual void showWindow() = 0;
    virtual void drawText(const QString& text) = 0;  // at (5, 5), over what was there
    virtual void closeWindow() = 0;
};

}  // namespace halvane
