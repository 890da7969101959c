#pragma once

#include <QWidget>

#include "schedulers/warning_operations.h"

namespace halvane {

// A tiny window on which a running trigger draws the time left in large digits.
class TimeLeftWindow : public QWidget, public TimeLeftOperations {
    Q_OBJECT
  public:
    // Opens at (left, top), the place it had when the program last closed for real.
    TimeLeftWindow(int top, int left, QWidget* parent = nullptr);

    void showWindow() override;
    void drawText(const QString& text) override;
    void closeWindow() override;

    QString drawnText() const { return text_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QString text_;
};

}  // namespace halvane
