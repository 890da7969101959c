#include "app/notices_ahead.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

#include "app/postpone.h"
#include "widgets/shown_time.h"

namespace halvane {

namespace {
constexpr int kMaxLeadMinutes = 24 * 60;

bool noticed(const ArmedTrigger& trigger) {
    return trigger.kind != TriggerKind::CpuIdle && trigger.action &&
           *trigger.action != ActionKind::AlarmClock;
}
}  // namespace

std::vector<int> noticeLeadMinutes(const QString& text) {
    std::vector<int> minutes;
    static const QRegularExpression apart(QStringLiteral("[,\\s]+"));
    for (const QString& part : text.split(apart, Qt::SkipEmptyParts)) {
        bool number = false;
        const int value = part.toInt(&number);
        if (number && value > 0 && value <= kMaxLeadMinutes &&
            std::find(minutes.begin(), minutes.end(), value) == minutes.end()) {
            minutes.push_back(value);
        }
    }
    std::sort(minutes.begin(), minutes.end(), std::greater<>());
    return minutes;
}

NoticesAhead::NoticesAhead(TriggerEngine& engine, platform::DesktopNotices* notices,
                           QObject* parent)
    : QObject(parent), engine_(engine), notices_(notices) {
    if (notices_ == nullptr) {
        return;
    }
    notices_->setChoiceHandler([this](platform::NoticeChoice choice) { choose(choice); });
    connect(&engine_, &TriggerEngine::triggersChanged, this, &NoticesAhead::follow);
    connect(&engine_, &TriggerEngine::timeLeftShown, this, &NoticesAhead::tick);
}

void NoticesAhead::setLeadMinutes(std::vector<int> minutes) {
    leads_ = std::move(minutes);
}

QString NoticesAhead::noticeText(const ArmedTrigger& trigger, int minutes, qint64 nowMs) {
    const QString verb =
        trigger.action ? QLatin1String(actionInfo(*trigger.action).verbPhrase) : QString();
    const QString moment = shownMoment(QDateTime::fromMSecsSinceEpoch(trigger.deadlineMs),
                                       QDateTime::fromMSecsSinceEpoch(nowMs));
    if (minutes == 1) {
        //: A desktop notice a minute before a timer acts. %1: what is planned ("power off this
        //: computer"), %2: the time (with the date when it is not today).
        return tr("Halvane will %1 at %2, in 1 minute.").arg(verb, moment);
    }
    //: A desktop notice before a timer acts. %1: what is planned ("power off this computer"),
    //: %2: the time (with the date when it is not today), %3: minutes from now (2 or more).
    return tr("Halvane will %1 at %2, in %3 minutes.").arg(verb, moment).arg(minutes);
}

int NoticesAhead::leadReached(int secondsLeft) const {
    int reached = 0;
    for (int lead : leads_) {  // largest first: the last one reached is the smallest
        if (secondsLeft <= lead * 60) {
            reached = lead;
        }
    }
    return reached;
}

void NoticesAhead::follow() {
    // A timer armed or moved: the leads it is already within count as passed; a timer gone
    // takes its notice with it.
    std::map<TriggerKind, Seen> seen;
    for (const ArmedTrigger& trigger : engine_.armedTriggers()) {
        if (!noticed(trigger)) {
            continue;
        }
        const auto before = seen_.find(trigger.kind);
        if (before != seen_.end() && before->second.deadlineMs == trigger.deadlineMs) {
            seen[trigger.kind] = before->second;
        } else {
            seen[trigger.kind] = {trigger.deadlineMs, leadReached(trigger.secondsLeft)};
        }
    }
    if (shownFor_ != TriggerKind::None) {
        const auto now = seen.find(shownFor_);
        const auto then = seen_.find(shownFor_);
        if (now == seen.end() || then == seen_.end() ||
            now->second.deadlineMs != then->second.deadlineMs) {
            notices_->withdraw();
            shownFor_ = TriggerKind::None;
        }
    }
    seen_ = std::move(seen);
}

void NoticesAhead::tick() {
    for (const ArmedTrigger& trigger : engine_.armedTriggers()) {
        const auto found = seen_.find(trigger.kind);
        if (found == seen_.end() || found->second.deadlineMs != trigger.deadlineMs) {
            continue;
        }
        const int lead = leadReached(trigger.secondsLeft);
        Seen& seen = found->second;
        if (lead == 0 || (seen.passedLead != 0 && lead >= seen.passedLead)) {
            continue;
        }
        seen.passedLead = lead;
        shownFor_ = trigger.kind;
        //: The title of a desktop notice before a timer acts.
        notices_->show(tr("Halvane"), noticeText(trigger, lead, engine_.wallNowMs()));
    }
}

void NoticesAhead::choose(platform::NoticeChoice choice) {
    switch (choice) {
        case platform::NoticeChoice::Postpone:
            engine_.postponeArmed(kQuickPostponeSeconds * 1000);
            break;
        case platform::NoticeChoice::Cancel:
            engine_.stopAll();
            break;
        case platform::NoticeChoice::Open:
            if (open_) {
                open_();
            }
            break;
    }
}

}  // namespace halvane
