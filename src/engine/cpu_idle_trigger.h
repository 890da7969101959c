#pragma once

#include "engine/trigger.h"

namespace halvane {

// Where the CPU-idle trigger reads the processor load: whole percent, 0..100, measured just
// now; nothing while it is not known.
class CpuLoadSource {
  public:
    virtual ~CpuLoadSource() = default;
    virtual std::optional<int> cpuLoad() = 0;
};

// The CPU-idle trigger: fires once the load has stayed at or below a percentage for a number of
// minutes, counted in ticks of its once-a-second timer. It never warns. Arming it ends the other
// triggers.
class CpuIdleTrigger final : public Trigger {
  public:
    explicit CpuIdleTrigger(const platform::WallClock& wall);

    // `source` may be null: the load is never known, and the wait never ends.
    void setLoadSource(CpuLoadSource* source) { source_ = source; }
    // A change of the condition while armed counts from the next tick (the percentage) or the
    // next start over (the minutes).
    void setCondition(CpuIdleCondition condition) { condition_ = condition; }
    const CpuIdleCondition& condition() const { return condition_; }

    std::optional<ArmRefusal> check(const Arming&) const override { return std::nullopt; }
    void arm(const Arming& arming) override;
    TickStep step(const TriggerOptions& options) override;
    // While the load is high: the full wait.
    int secondsLeft() const override { return shown_; }
    qint64 msLeft() const override { return static_cast<qint64>(shown_) * 1000; }
    qint64 wallDeadlineMs() const override { return wallDeadline_; }
    bool followsClock() const override { return false; }
    bool endsOthers() const override { return true; }

  private:
    int resetCount() const;

    const platform::WallClock& wall_;
    CpuLoadSource* source_ = nullptr;
    CpuIdleCondition condition_;
    int secondsLeft_ = 0;
    int shown_ = 0;
    qint64 wallDeadline_ = 0;
};

}  // namespace halvane
