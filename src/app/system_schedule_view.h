#pragma once

#include <QObject>
#include <QPointer>

#include "platform/message_box.h"
#include "platform/system_schedule.h"

class QLabel;
class QBoxLayout;
class QToolButton;
class QWidget;

namespace halvane {

class ArmedPlans;

// The system's own scheduled shutdown (`shutdown +30`) in view: a line left of the main
// window's Apply and Cancel with a button that cancels it, and a line of the tray icon's tooltip
// ("The system will power off at 22:00"). Read when the system says it changed and when the
// window shows; a refused cancel is said in a message box. The line and its button are made
// only while something is scheduled (hidden, they would still be read out by a screen reader).
class SystemScheduleView final : public QObject {
    Q_OBJECT
  public:
    // The line goes first into `row`.
    SystemScheduleView(platform::SystemSchedule& schedule, QWidget& window, QBoxLayout& row,
                       ArmedPlans& plans, platform::MessageBoxOperations& messages,
                       QObject* parent = nullptr);
    ~SystemScheduleView() override;

    // The sentence for a schedule: "The system will power off at 22:00".
    static QString sentence(const platform::ScheduledShutdown& shutdown, qint64 nowMs);

    void refresh();
    // Null while nothing is scheduled.
    QLabel* label() const { return label_; }
    QToolButton* cancelButton() const { return cancel_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cancel();
    void showLine(const QString& text);
    void removeLine();

    platform::SystemSchedule& schedule_;
    ArmedPlans& plans_;
    QBoxLayout& row_;
    platform::MessageBoxOperations& messages_;
    QPointer<QLabel> label_;
    QPointer<QToolButton> cancel_;
    std::optional<platform::ScheduledShutdown> shown_;
};

}  // namespace halvane
