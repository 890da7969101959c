#include "app/system_schedule_view.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include "app/armed_plans.h"
#include "widgets/shown_time.h"

namespace halvane {

SystemScheduleView::SystemScheduleView(platform::SystemSchedule& schedule, QWidget& window,
                                       QBoxLayout& row, ArmedPlans& plans,
                                       platform::MessageBoxOperations& messages, QObject* parent)
    : QObject(parent), schedule_(schedule), plans_(plans), row_(row), messages_(messages) {
    window.installEventFilter(this);
    schedule_.watch([this] { refresh(); });
    refresh();
}

SystemScheduleView::~SystemScheduleView() {
    removeLine();
}

void SystemScheduleView::showLine(const QString& text) {
    if (label_ == nullptr) {
        label_ = new QLabel;
        label_->setObjectName(QStringLiteral("systemScheduleLabel"));
        label_->setTextFormat(Qt::PlainText);
        cancel_ = new QToolButton;
        //: A button beside "The system will power off at 22:00" in the status bar.
        cancel_->setText(tr("Cancel it"));
        cancel_->setObjectName(QStringLiteral("systemScheduleCancel"));
        //: The accessible name of the button that cancels the system's own scheduled shutdown.
        cancel_->setAccessibleName(tr("Cancel the system's shutdown"));
        cancel_->setAutoRaise(true);
        connect(cancel_, &QToolButton::clicked, this, &SystemScheduleView::cancel);
        row_.insertWidget(0, cancel_);
        row_.insertWidget(0, label_);
    }
    label_->setText(text);
    label_->show();
    cancel_->show();
}

void SystemScheduleView::removeLine() {
    // Later: the button may be the one whose click is running.
    for (QWidget* widget : {static_cast<QWidget*>(label_), static_cast<QWidget*>(cancel_)}) {
        if (widget != nullptr) {
            widget->hide();
            row_.removeWidget(widget);
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    }
    label_ = nullptr;
    cancel_ = nullptr;
}

QString SystemScheduleView::sentence(const platform::ScheduledShutdown& shutdown, qint64 nowMs) {
    const QString moment = shownMoment(QDateTime::fromMSecsSinceEpoch(shutdown.wallMs),
                                       QDateTime::fromMSecsSinceEpoch(nowMs));
    switch (shutdown.kind) {
        case platform::ScheduledShutdown::Kind::PowerOff:
            //: The system's own scheduled shutdown (`shutdown`); %1: the time.
            return tr("The system will power off at %1").arg(moment);
        case platform::ScheduledShutdown::Kind::Reboot:
            //: The system's own scheduled restart (`shutdown -r`); %1: the time.
            return tr("The system will restart at %1").arg(moment);
        case platform::ScheduledShutdown::Kind::Halt:
            //: The system's own scheduled halt (`shutdown -H`); %1: the time.
            return tr("The system will halt at %1").arg(moment);
        case platform::ScheduledShutdown::Kind::Other:
            break;
    }
    //: The system's own scheduled shutdown of another kind; %1: the time.
    return tr("The system will shut down at %1").arg(moment);
}

bool SystemScheduleView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        refresh();  // a change the watch could not see (the folder made after the start)
    }
    return QObject::eventFilter(watched, event);
}

void SystemScheduleView::refresh() {
    const std::optional<platform::ScheduledShutdown> now = schedule_.scheduled();
    if (now == shown_ && (label_ != nullptr) == now.has_value()) {
        return;
    }
    shown_ = now;
    const QString text = now ? sentence(*now, QDateTime::currentMSecsSinceEpoch()) : QString();
    if (now) {
        showLine(text);
    } else {
        removeLine();
    }
    plans_.setSystemLine(text);
}

void SystemScheduleView::cancel() {
    cancel_->setEnabled(false);
    schedule_.cancel([this](const QString& refusal) {
        if (cancel_ != nullptr) {
            cancel_->setEnabled(true);
        }
        if (!refusal.isEmpty()) {
            //: %1: why the system did not cancel its scheduled shutdown, in plain words.
            messages_.show(
                tr("The system's scheduled shutdown was not cancelled: %1.").arg(refusal),
                QStringLiteral("Halvane"), platform::MessageKind::Warning);
        }
        refresh();
    });
}

}  // namespace halvane
