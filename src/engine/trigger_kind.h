#pragma once

#include <array>

namespace halvane {

// The triggers, in the order of their tabs; None: nothing is armed.
enum class TriggerKind { None, Countdown, Date, CpuIdle, WhenDone };

inline constexpr std::array<TriggerKind, 4> kAllTriggers = {
    TriggerKind::Countdown, TriggerKind::Date, TriggerKind::CpuIdle, TriggerKind::WhenDone};

}  // namespace halvane
