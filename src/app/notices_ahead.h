#pragma once

#include <QObject>

#include <map>
#include <vector>

#include "engine/trigger_engine.h"
#include "platform/desktop_notices.h"

namespace halvane {

// The Options tab's "Notices, minutes ahead" as minutes, largest first, each once: "10, 1" is
// {10, 1}; numbers apart by commas or blanks, 0 and anything past a day left out; empty: none.
std::vector<int> noticeLeadMinutes(const QString& text);

// Desktop notices at the chosen minutes before a timer acts ("Halvane will power off this
// computer at 23:40, in 10 minutes"), one at a time, each lead once per moment; with the buttons
// "Postpone 15 minutes" and "Cancel". A notice is withdrawn when its timer stops, fires or
// moves. None for the alarm clock, whose ringing is its notice, nor for the CPU timer, which has
// no moment.
class NoticesAhead final : public QObject {
    Q_OBJECT
  public:
    // `notices` may be null: nothing is shown.
    NoticesAhead(TriggerEngine& engine, platform::DesktopNotices* notices,
                 QObject* parent = nullptr);

    void setLeadMinutes(std::vector<int> minutes);
    // A click on a notice: the main window is wanted.
    void setOpenWindow(std::function<void()> open) { open_ = std::move(open); }

    // The text of the notice `minutes` ahead of `trigger`.
    static QString noticeText(const ArmedTrigger& trigger, int minutes, qint64 nowMs);

  private:
    // What was noticed of one armed timer: the moment it was armed for, and the smallest lead
    // already past (a lead is noticed once the time left is at or below it).
    struct Seen {
        qint64 deadlineMs = 0;
        int passedLead = 0;  // in minutes; 0: none passed yet
    };

    void follow();
    void tick();
    void choose(platform::NoticeChoice choice);
    // The smallest lead not below `secondsLeft` (a lead the time left has reached or passed).
    int leadReached(int secondsLeft) const;

    TriggerEngine& engine_;
    platform::DesktopNotices* notices_;
    std::vector<int> leads_;  // minutes, largest first
    std::map<TriggerKind, Seen> seen_;
    TriggerKind shownFor_ = TriggerKind::None;
    std::function<void()> open_;
};

}  // namespace halvane
