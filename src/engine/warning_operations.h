#pragma once

namespace halvane {

// What the engine does with the warning window: it opens it 30 seconds before a trigger that
// warns fires, tells it the time left, and closes it when the moment moved away or came.
class WarningOperations {
  public:
    virtual ~WarningOperations() = default;
    // Shows the window modally with `seconds` left; returns when it has closed. The triggers'
    // ticks go on in its nested loop meanwhile.
    virtual void openModal(int seconds) = 0;
    // Tells an open window's modal loop to end; nothing when it is hidden.
    virtual void closeModal() = 0;
    // The time left that an open window shows.
    virtual void showSecondsLeft(int seconds) = 0;
};

}  // namespace halvane
