#pragma once

#include <array>

namespace halvane {

// The triggers, in the order of their tabs; None: nothing is armed.
enum class TriggerKind { None, Countdown, Date, CpuIdle };

inline constexpr std::array<TriggerKind, 3> kAllTriggers = {
    TriggerKind::Countdown, TriggerKind::Date, TriggerKind::CpuIdle};

}  // namespace halvane
