#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace halvane {

class MainWindow;

// Keeps the time-left window's place stored, so that the next start opens it there however this
// run ends (Exit, a real close, the session's end, a crash): once a move has come to rest, when
// the window hides, and when asked (Exit). Only a place that differs from the stored one is
// written; the moves of a drag only restart the wait.
class TimeLeftPlaceKeeper final : public QObject {
    Q_OBJECT
  public:
    static constexpr int kRestMs = 1000;

    TimeLeftPlaceKeeper(QWidget& timeLeftWindow, MainWindow& mainWindow);

    // Stores the window's place now, if it moved since it was last stored.
    void storeNow();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    MainWindow& main_;
    QTimer rest_;
};

}  // namespace halvane
