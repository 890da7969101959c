#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/cpu_idle_trigger.h"
#include "platform/activity_sources.h"

namespace halvane {

// Where the "when done" trigger looks; a null source leaves its condition unknowable (it never
// holds, and an arming that needs it is refused).
struct WhenDoneSources {
    platform::ProcessWatcher* processes = nullptr;
    platform::NetworkCounters* network = nullptr;
    platform::DiskCounters* disks = nullptr;
    platform::InputIdleness* input = nullptr;
    CpuLoadSource* cpu = nullptr;
};

// What the trigger read at its last tick, for a window to show. Nothing where a condition is not
// set or could not be read.
struct WhenDoneReadings {
    std::optional<double> networkKbps;
    std::optional<double> diskMbps;
    std::optional<qint64> idleSeconds;
    std::optional<int> cpuPercent;
    int processesLeft = 0;  // of the program waited for, still running
    bool programEnded = false;
    qint64 heldSeconds = 0;  // how long the measured conditions have held together
};

// Bytes per second from a counter read at each tick; nothing until two readings are there, or
// when the counter went back (an interface or a disk went away).
class RateMeter {
  public:
    void reset() { last_.reset(); }
    std::optional<double> next(std::optional<std::uint64_t> bytes, qint64 nowMs);

  private:
    struct Reading {
        std::uint64_t bytes = 0;
        qint64 ms = 0;
    };
    std::optional<Reading> last_;
};

// Fires once the conditions hold: the program waited for has ended (it holds from that moment:
// nothing is counted after it) and the measured conditions have held together for the hold
// time; one of them broken starts their hold over. Ticks once a second while something is
// measured or the warning counts; while it only waits for a program it does not tick at all,
// and the end wakes it. It warns 30 seconds before it fires, as the counting triggers do; an
// end that comes with nothing to count moves the firing 30 seconds ahead for the warning.
// Arming it ends the other triggers.
class WhenDoneTrigger final : public Trigger {
  public:
    WhenDoneTrigger(const platform::BootClock& boot, const platform::WallClock& wall);
    ~WhenDoneTrigger() override;

    void setSources(WhenDoneSources sources) { sources_ = sources; }
    const WhenDoneSources& sources() const { return sources_; }
    const WhenDoneConditions& conditions() const { return conditions_; }
    const WhenDoneReadings& readings() const { return readings_; }

    // Refuses no condition, a program that is not running and a condition the system cannot
    // tell; asks the sources (not the power back end).
    std::optional<ArmRefusal> check(const Arming& arming) const override;
    void arm(const Arming& arming) override;
    TickStep step(const TriggerOptions& options) override;
    int secondsLeft() const override;
    qint64 msLeft() const override;
    qint64 wallDeadlineMs() const override;
    bool followsClock() const override { return false; }
    bool endsOthers() const override { return true; }

    // What it still waits for, in words: the program's end, the conditions' hold.
    QString waitingFor() const override;

  protected:
    void stopped() override;

  private:
    void watchProgram();
    void processEnded();
    bool measuredHold(qint64 nowMs);
    // When it fires if nothing breaks from now on; nothing while the program runs.
    std::optional<qint64> firingMs() const;
    void planNextTick();

    const platform::BootClock& boot_;
    const platform::WallClock& wall_;
    WhenDoneSources sources_;
    WhenDoneConditions conditions_;
    WhenDoneReadings readings_;
    std::vector<std::unique_ptr<platform::ProcessEndWatch>> watches_;
    RateMeter network_;
    RateMeter disks_;
    std::optional<qint64> programEndedMs_;  // on the boot clock
    std::optional<qint64> heldSinceMs_;     // the measured conditions hold since
    qint64 graceUntilMs_ = 0;               // the warning's 30 seconds after a sudden end
    bool warningDue_ = true;
};

}  // namespace halvane
