#pragma once

#include <QDate>
#include <QTime>

#include "engine/counting_trigger.h"

namespace halvane {

// The date and time trigger: fires at a moment of the wall clock, so a clock step, a
// daylight-saving change, a pause or a suspend is honoured. Arming it ends nothing: it runs
// beside a countdown or a CPU-idle trigger. A moment that is not ahead is refused.
class DateTrigger final : public CountingTrigger {
  public:
    explicit DateTrigger(EngineClocks clocks);

    std::optional<ArmRefusal> check(const Arming& arming) const override;
    void arm(const Arming& arming) override { countTo(arming.momentMs); }
    bool endsOthers() const override { return false; }

    // The moment a local date and time stand for (fractions of a second drop out); nothing for
    // a time the clocks skip.
    static std::optional<qint64> momentOf(const QDate& date, const QTime& time);

    static QString pastTargetMessage();
    static QString skippedTimeMessage();
};

}  // namespace halvane
