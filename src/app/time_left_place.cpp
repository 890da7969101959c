/*
 * Keeps the time-left window's place saved through the main window's settings. Each move restarts
 * a single-shot rest timer. The timer's timeout, a hide of the window, or a direct call then runs
 * storeNow. A position equal to the main window's timeLeftLeft and timeLeftTop is not written
 * again.
 */
#include "app/time_left_place.h"

#include <QEvent>
#include <QWidget>

#include "app/main_window.h"

namespace halvane {

TimeLeftPlaceKeeper::TimeLeftPlaceKeeper(QWidget& timeLeftWindow, MainWindow& mainWindow)
    : window_(timeLeftWindow), main_(mainWindow) {
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMs);
    connect(&rest_, &QTimer::timeout, this, &TimeLeftPlaceKeeper::storeNow);
    window_.installEventFilter(this);
}

void TimeLeftPlaceKeeper::storeNow() {
    // Stopping the wait here keeps a pending timeout from saving a second time after a hide or an
    // Exit.
    rest_.stop();
    const QPoint place = window_.pos();
    if (place == QPoint(main_.timeLeftLeft, main_.timeLeftTop)) {
        return;
    }
    main_.saveSettings(settings::SaveMoment::TimeLeftPlace);
}

bool TimeLeftPlaceKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Move) {
            // Moves during a drag only restart the wait, so a single save follows once the window
            // has been still for kRestMs.
            rest_.start();
        } else if (event->type() == QEvent::Hide) {
            storeNow();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace halvane
