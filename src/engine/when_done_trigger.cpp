/*
 * Implements the "when done" trigger, which fires once a watched program has ended, or measured
 * conditions (network and disk rates, time away from the input, processor load) have held for some
 * minutes, or both; RateMeter turns successive byte counters into rates. check refuses an arming
 * whose sources cannot answer. arm clears old state, watches the processes and takes the counters'
 * first readings. Each tick measures, works out the firing moment on the boot clock and decides
 * whether to wait, warn or fire. Process-end callbacks and the ticks share programEndedMs_,
 * heldSinceMs_ and graceUntilMs_, and stopped() resets all three.
 */
#include "engine/when_done_trigger.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>
#include <QStringList>

namespace halvane {

namespace {

constexpr qint64 kSecondMs = 1000;
// The hold's bounds (the tab's are the same): counted in milliseconds without overflow.
constexpr int kShortestHold = 1;
// The clamp in arm keeps the hold in 1..999 minutes; 999 minutes is 59,940,000 ms.
constexpr int kLongestHold = 999;
constexpr qint64 kMinuteMs = 60 * kSecondMs;
// Rates are divided by these: 2,097,152 bytes per second reads as 2048 on the network and 2 on the
// disks.
constexpr double kKilobyte = 1024.0;
constexpr double kMegabyte = 1024.0 * 1024.0;
// While only a program's end is awaited the timer rests this long: the end wakes it.
constexpr int kRestMs = std::numeric_limits<int>::max();

// The context the trigger's texts are translated in (a struct, so that lupdate files them there).
struct WhenDoneTriggerText {
    Q_DECLARE_TR_FUNCTIONS(WhenDoneTrigger)
};

}  // namespace

// Returns bytes per second since the previous reading, for example 3,000 more bytes after 1,500 ms
// give 2,000. A first reading, a counter that went backwards or a clock that did not advance give
// nothing, but each still becomes the base for the next call.
std::optional<double> RateMeter::next(std::optional<std::uint64_t> bytes, qint64 nowMs) {
    if (!bytes) {
        // An unreadable counter forgets the base, so the next good reading starts afresh instead
        // of spanning the gap.
        last_.reset();
        return std::nullopt;
    }
    std::optional<double> rate;
    if (last_ && *bytes >= last_->bytes && nowMs > last_->ms) {
        rate = static_cast<double>(*bytes - last_->bytes) * 1000.0 /
               static_cast<double>(nowMs - last_->ms);
    }
    last_ = Reading{*bytes, nowMs};
    return rate;
}

// The boot clock times holds and firing; the wall clock only feeds wallDeadlineMs.
WhenDoneTrigger::WhenDoneTrigger(const platform::BootClock& boot, const platform::WallClock& wall)
    : Trigger(TriggerKind::WhenDone, "whenDoneTicker"), boot_(boot), wall_(wall) {}

WhenDoneTrigger::~WhenDoneTrigger() = default;

// Refuses in a fixed order: no condition, then a program not running, then the first measured
// condition whose source is missing or cannot read now. The network and disk counters are read
// once here as a probe.
std::optional<ArmRefusal> WhenDoneTrigger::check(const Arming& arming) const {
    const WhenDoneConditions& c = arming.whenDone;
    ArmRefusal refusal;
    if (!c.any()) {
        refusal.reason = ArmRefusal::Reason::NoCondition;
        return refusal;
    }
    if (c.watchesProgram()) {
        // A pid takes precedence over the program name, both in the refusal's detail and in the
        // running test.
        const QString name = c.pid ? QString::number(*c.pid) : c.program;
        // With no process source, the program counts as not running.
        const bool running = sources_.processes != nullptr &&
                             (c.pid ? sources_.processes->runs(*c.pid)
                                    : !sources_.processes->processesNamed(c.program).empty());
        if (!running) {
            refusal.reason = ArmRefusal::Reason::ProgramNotRunning;
            refusal.detail = name;
            return refusal;
        }
    }
    // Every refusal below shares this reason and differs only in its detail.
    refusal.reason = ArmRefusal::Reason::ConditionUnavailable;
    if (c.networkKbps && (sources_.network == nullptr || !sources_.network->transferredBytes())) {
        refusal.detail =
            WhenDoneTriggerText::tr("The network's traffic cannot be read on this system.");
        return refusal;
    }
    if (c.diskMbps && (sources_.disks == nullptr || !sources_.disks->transferredBytes())) {
        refusal.detail =
            WhenDoneTriggerText::tr("The disks' traffic cannot be read on this system.");
        return refusal;
    }
    if (c.awayMinutes) {
        if (sources_.input == nullptr) {
            refusal.detail = WhenDoneTriggerText::tr(
                "This system does not tell when the keyboard and mouse were "
                "last used.");
            return refusal;
        }
        // The input source may explain for itself why it cannot tell; an empty reason means it
        // can.
        if (const QString reason = sources_.input->unavailableReason(); !reason.isEmpty()) {
            refusal.detail = reason;
            return refusal;
        }
    }
    if (c.cpuPercent && sources_.cpu == nullptr) {
        refusal.detail =
            WhenDoneTriggerText::tr("The processor load cannot be read on this system.");
        return refusal;
    }
    return std::nullopt;
}

void WhenDoneTrigger::arm(const Arming& arming) {
    // Watches, meters, hold and grace from a previous arming are dropped before the new conditions
    // apply.
    stopped();
    conditions_ = arming.whenDone;
    // A hold of 0 becomes 1 minute, and 5000 becomes 999.
    conditions_.holdMinutes = std::clamp(conditions_.holdMinutes, kShortestHold, kLongestHold);
    runNowRequested_ = false;
    warningDue_ = true;
    if (conditions_.watchesProgram()) {
        watchProgram();
    }
    // Seeds the rate meters so the first tick has a base to compare. With a network or disk
    // condition nothing holds on this reading, because no rate exists yet.
    measuredHold(boot_.nowMs());  // the counters' first readings
    planNextTick();
}

// Watches either the one pid or every process with the program's name, and counts how many must
// end. A pid that cannot be watched any more is left out of the count.
void WhenDoneTrigger::watchProgram() {
    std::vector<qint64> pids;
    if (conditions_.pid) {
        pids.push_back(*conditions_.pid);
    } else if (sources_.processes != nullptr) {
        pids = sources_.processes->processesNamed(conditions_.program);
    }
    for (qint64 pid : pids) {
        if (sources_.processes == nullptr) {
            break;
        }
        // Each watch is given processEnded as its callback.
        if (auto watch = sources_.processes->watch(pid, [this] { processEnded(); })) {
            watches_.push_back(std::move(watch));
        }
    }
    readings_.processesLeft = static_cast<int>(watches_.size());
    if (watches_.empty()) {
        programEndedMs_ = boot_.nowMs();  // ended between the check and now
        readings_.programEnded = true;
    }
}

// The last watched process to end fixes the program's end on the boot clock. It also restarts the
// timer at 0, so the engine ticks at once instead of waiting out the long rest.
void WhenDoneTrigger::processEnded() {
    // Ends reported after a stop, or beyond the count, are ignored.
    if (!armed() || readings_.processesLeft <= 0) {
        return;
    }
    readings_.processesLeft -= 1;
    if (readings_.processesLeft == 0) {
        programEndedMs_ = boot_.nowMs();
        readings_.programEnded = true;
        watches_.clear();
        timer().start(0);  // the engine ticks at once
    }
}

// Clears everything the ticks derive, but keeps the conditions, the sources and warningDue_. arm
// calls it first as well.
void WhenDoneTrigger::stopped() {
    watches_.clear();
    network_.reset();
    disks_.reset();
    programEndedMs_.reset();
    heldSinceMs_.reset();
    graceUntilMs_ = 0;
    readings_ = {};
}

// Reads each measured condition the arming asked for and records the readings for display. It
// reports whether all of them hold at once, and a reading that is not known breaks the hold. The
// hold's start is kept while they go on holding and is dropped as soon as one fails.
bool WhenDoneTrigger::measuredHold(qint64 nowMs) {
    const WhenDoneConditions& c = conditions_;
    bool holds = true;
    if (c.networkKbps) {
        const auto bytes =
            sources_.network != nullptr ? sources_.network->transferredBytes() : std::nullopt;
        const auto rate = network_.next(bytes, nowMs);
        readings_.networkKbps = rate ? std::optional(*rate / kKilobyte) : std::nullopt;
        // Strictly below: a rate equal to the limit does not hold, unlike the processor load.
        holds = holds && readings_.networkKbps && *readings_.networkKbps < *c.networkKbps;
    }
    if (c.diskMbps) {
        const auto bytes =
            sources_.disks != nullptr ? sources_.disks->transferredBytes() : std::nullopt;
        const auto rate = disks_.next(bytes, nowMs);
        readings_.diskMbps = rate ? std::optional(*rate / kMegabyte) : std::nullopt;
        holds = holds && readings_.diskMbps && *readings_.diskMbps < *c.diskMbps;
    }
    if (c.awayMinutes) {
        const auto idle = sources_.input != nullptr ? sources_.input->idleMs() : std::nullopt;
        readings_.idleSeconds = idle ? std::optional(*idle / kSecondMs) : std::nullopt;
        // For example, 5 minutes away needs at least 300,000 ms of idle input.
        holds = holds && idle && *idle >= *c.awayMinutes * kMinuteMs;
    }
    if (c.cpuPercent) {
        readings_.cpuPercent = sources_.cpu != nullptr ? sources_.cpu->cpuLoad() : std::nullopt;
        // A load equal to the percentage counts as low, as on the CPU tab.
        holds = holds && readings_.cpuPercent && *readings_.cpuPercent <= *c.cpuPercent;
    }
    if (!holds) {
        heldSinceMs_.reset();
    } else if (!heldSinceMs_) {
        heldSinceMs_ = nowMs;
    }
    // Truncated: a hold begun 2,500 ms ago reads 2 seconds.
    readings_.heldSeconds = heldSinceMs_ ? (nowMs - *heldSinceMs_) / kSecondMs : 0;
    return holds;
}

// The latest of the program's end, the hold's end and the grace's end, on the boot clock; it is
// unknown while a watched program still runs. For example, a program that ended at 10,000 and a
// 1-minute hold begun at 20,000 fire at 80,000.
std::optional<qint64> WhenDoneTrigger::firingMs() const {
    qint64 at = 0;
    if (conditions_.watchesProgram()) {
        if (!programEndedMs_) {
            return std::nullopt;
        }
        at = *programEndedMs_;
    }
    if (conditions_.measures()) {
        // Broken: the whole hold from now.
        const qint64 since = heldSinceMs_ ? *heldSinceMs_ : boot_.nowMs();
        at = std::max(at, since + conditions_.holdMinutes * kMinuteMs);
    }
    return std::max(at, graceUntilMs_);
}

qint64 WhenDoneTrigger::msLeft() const {
    const auto at = firingMs();
    if (!at) {
        // Behind every trigger that has a moment.
        return std::numeric_limits<qint64>::max() / 2;
    }
    // A moment already passed counts as 0, never as negative.
    return std::max<qint64>(0, *at - boot_.nowMs());
}

int WhenDoneTrigger::secondsLeft() const {
    if (firingMs()) {
        return secondsShown(msLeft());
    }
    // With the program still running, measured conditions show the hold still needed, as if the
    // program had ended now.
    if (!conditions_.measures()) {
        return 0;  // only the program's end is awaited: nothing to count
    }
    const qint64 now = boot_.nowMs();
    const qint64 since = heldSinceMs_ ? *heldSinceMs_ : now;
    return secondsShown(since + conditions_.holdMinutes * kMinuteMs - now);
}

qint64 WhenDoneTrigger::wallDeadlineMs() const {
    // While the program still runs, the full hold from now is assumed.
    const qint64 left = firingMs() ? msLeft() : conditions_.holdMinutes * kMinuteMs;
    return wall_.nowMs() + left;
}

// Ticks every second while there is something to count. When only a program's end is awaited it
// rests for the longest int interval, and processEnded restarts it at once.
void WhenDoneTrigger::planNextTick() {
    const bool counts = conditions_.measures() || programEndedMs_.has_value();
    timer().start(counts ? static_cast<int>(kSecondMs) : kRestMs);
}

TickStep WhenDoneTrigger::step(const TriggerOptions& options) {
    TickStep result;
    const qint64 now = boot_.nowMs();
    const bool wasHolding = heldSinceMs_.has_value();
    // Measures only when conditions are measured. A hold that breaks after having begun moves the
    // moment and cancels any grace, so the full hold and the warning come back.
    if (conditions_.measures() && !measuredHold(now) && wasHolding) {
        // Broken: the hold starts over, and a warning shown for it is due again.
        result.moved = true;
        graceUntilMs_ = 0;
    }
    const std::optional<qint64> at = firingMs();
    result.secondsLeft = secondsLeft();
    // The program is still running, so the tick only waits and shows the hold's seconds.
    if (!at) {
        planNextTick();
        result.kind = TickStep::Kind::Wait;
        return result;
    }
    qint64 left = std::max<qint64>(0, *at - now);
    // Reaching the moment while the warning is still owed adds 30 seconds of grace once: reached
    // at 100,000 ms on the boot clock, it now fires at 130,000.
    if (options.warnings && warningDue_ && !runNowRequested_ && secondsShown(left) == 0) {
        // The end came with nothing to count down: nobody is powered off without a word.
        graceUntilMs_ = now + kWarningSeconds * kSecondMs;
        left = graceUntilMs_ - now;
        result.moved = true;
    }
    const int shown = secondsShown(left);
    result.secondsLeft = shown;
    // Having more than 30 seconds left again, after a broken hold, makes the warning owed once
    // more.
    if (shown > kWarningSeconds) {
        warningDue_ = true;
    }
    planNextTick();
    // The warning opens once per owed period; with warnings off, the tick goes straight to wait or
    // fire.
    if (options.warnings && warningDue_ && shown <= kWarningSeconds) {
        warningDue_ = false;
        result.kind = TickStep::Kind::Warn;
        return result;
    }
    // "Run now" fires even with time left, and the firing consumes the request.
    if (left > 0 && !runNowRequested_) {
        result.kind = TickStep::Kind::Wait;
        return result;
    }
    runNowRequested_ = false;
    result.kind = TickStep::Kind::Fire;
    return result;
}

// Joins the pending parts with "; ", for example "process 4242 to end; the conditions to hold 5
// min". An ended program drops its part, so only the conditions part may remain.
QString WhenDoneTrigger::waitingFor() const {
    QStringList parts;
    if (conditions_.watchesProgram() && !programEndedMs_) {
        const QString name = conditions_.pid
                                 ? WhenDoneTriggerText::tr("process %1").arg(*conditions_.pid)
                                 : conditions_.program;
        //: what a "when done" trigger still waits for; %1 is a program or process
        parts << WhenDoneTriggerText::tr("%1 to end").arg(name);
    }
    if (conditions_.measures()) {
        //: what a "when done" trigger still waits for; %1 is a number of minutes
        parts << WhenDoneTriggerText::tr("the conditions to hold %1 min")
                     .arg(conditions_.holdMinutes);
    }
    return parts.join(QStringLiteral("; "));
}

}  // namespace halvane
