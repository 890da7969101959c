#pragma once

#include <QWidget>

#include "schedulers/time_left_operations.h"

namespace halvane {

class LiveLabel;

// A small tool window on which a running trigger writes the time left in large digits. On the
// accessibility bus it is a window titled "Time left" whose one label reads the time.
class TimeLeftWindow : public QWidget, public TimeLeftOperations {
    Q_OBJECT
  public:
    // Opens at (left, top), the place it had when the program last closed for real.
    TimeLeftWindow(int top, int left, QWidget* parent = nullptr);

    void showWindow() override;
    void drawText(const QString& text) override;
    void closeWindow() override;

    QString drawnText() const { return text_; }

    LiveLabel* timeLabel = nullptr;  // the digits, 5 pixels in from the top-left corner

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Sized for the text drawn (at least "00:00:00") and the caption in the title bar.
    void fitText();
    void measureTitle();

    QString text_;
    int fittedLength_ = -1;  // the length of text fitText() sized the window for
    int titleWidth_ = 0;     // what the caption and the title bar's buttons need
};

}  // namespace halvane
