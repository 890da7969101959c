#pragma once

#include "engine/counting_trigger.h"

namespace halvane {

// The countdown: lasts a duration of real time (the clock that goes on while the machine sleeps
// and never steps). Arming it ends the other triggers; a duration of 00:00:00 is refused.
class CountdownTrigger final : public CountingTrigger {
  public:
    explicit CountdownTrigger(EngineClocks clocks);

    std::optional<ArmRefusal> check(const Arming& arming) const override;
    void arm(const Arming& arming) override;
    bool endsOthers() const override { return true; }

    // The duration it was armed with, in seconds.
    int durationSeconds() const { return duration_; }
    // Why a countdown of 00:00:00 is refused.
    static QString zeroMessage();

  private:
    int duration_ = 0;
};

}  // namespace halvane
