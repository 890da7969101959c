/*
 * Checks a WhenDoneRequest against the bounds the "when done" tab's controls use, and builds
 * WhenDoneConditions from it. The checks run in a fixed order: the request's own problem, then a
 * pid given together with a program, then the four optional measured values, the hold, the pid,
 * and finally that some condition remains. The first failure is returned as one translated
 * sentence and stops the rest.
 */
#include "app/when_done_script.h"

#include <QCoreApplication>

#include <limits>

#include "settings/trigger_limits.h"

namespace halvane {

namespace {

// The context the refusals are translated in (a struct, so that lupdate files them there).
struct WhenDoneScriptText {
    Q_DECLARE_TR_FUNCTIONS(WhenDoneScript)
};

// `value` within [low, high]; else why not.
std::optional<QString> outOfRange(const char* key, qint64 value, qint64 low, qint64 high) {
    // Both bounds are inclusive.
    if (value >= low && value <= high) {
        return std::nullopt;
    }
    //: %1 is a condition's key (not translated), %2 and %3 its bounds, %4 the value given
    return WhenDoneScriptText::tr("%1 goes from %2 to %3; %4 is out of range.")
        .arg(QLatin1String(key))
        .arg(low)
        .arg(high)
        .arg(value);
}

}  // namespace

std::variant<WhenDoneConditions, QString> checkWhenDone(const platform::WhenDoneRequest& request) {
    // A problem already recorded in the request is passed through unchanged and wins over every
    // check below.
    if (!request.problem.isEmpty()) {
        return request.problem;
    }
    if (request.pid && !request.program.isEmpty()) {
        return WhenDoneScriptText::tr("Give program or pid, not both.");
    }
    WhenDoneConditions c;
    // One row per optional number: the key named in the refusal, the value, its bounds and the
    // condition field that receives it. The narrowing to int happens only after the range check.
    const struct {
        const char* key;
        std::optional<qint64> value;
        qint64 low;
        qint64 high;
        std::optional<int>* into;
    } numbers[] = {
        {"network_kbps", request.networkKbps, 1, kMaxNetworkKbps, &c.networkKbps},
        {"disk_mbps", request.diskMbps, 1, kMaxDiskMbps, &c.diskMbps},
        {"away_minutes", request.awayMinutes, 1, kMaxAwayMinutes, &c.awayMinutes},
        {"cpu_percent", request.cpuPercent, kMinCpuPercent, kMaxCpuPercent, &c.cpuPercent},
    };
    for (const auto& n : numbers) {
        if (!n.value) {
            continue;
        }
        // A network_kbps of 0, for example, gives "network_kbps goes from 1 to …; 0 is out of
        // range" and nothing further is checked.
        if (auto why = outOfRange(n.key, *n.value, n.low, n.high)) {
            return *why;
        }
        *n.into = static_cast<int>(*n.value);
    }
    // Checked on every call, given or not, so the request's holdMinutes must lie within the hold
    // limits.
    if (auto why =
            outOfRange("hold_minutes", request.holdMinutes, kMinHoldMinutes, kMaxHoldMinutes)) {
        return *why;
    }
    c.holdMinutes = static_cast<int>(request.holdMinutes);
    if (request.pid) {
        // Ids from 1 up to the largest int: 0 and anything negative are refused.
        if (auto why = outOfRange("pid", *request.pid, 1, std::numeric_limits<int>::max())) {
            return *why;
        }
        c.pid = *request.pid;
    }
    c.program = request.program;
    // Refused when c.any() is false, for example for a request that carries nothing but a hold.
    if (!c.any()) {
        return WhenDoneScriptText::tr(
            "Give at least one condition: program, pid, network_kbps, disk_mbps, "
            "away_minutes or cpu_percent.");
    }
    return c;
}

}  // namespace halvane
