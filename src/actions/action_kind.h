#pragma once

#include <array>
#include <optional>

#include <QString>

namespace halvane {

// The seven actions, in the order of the radio buttons on every trigger tab.
enum class ActionKind { PowerOff, Reboot, LogOff, Suspend, Hibernate, MonitorOff, AlarmClock };

inline constexpr std::array<ActionKind, 7> kAllActions = {
    ActionKind::PowerOff,  ActionKind::Reboot,     ActionKind::LogOff,    ActionKind::Suspend,
    ActionKind::Hibernate, ActionKind::MonitorOff, ActionKind::AlarmClock};

// The text of the action's radio button.
QString radioCaption(ActionKind kind);
// The name the status bar shows while a trigger counts towards this action.
QString statusName(ActionKind kind);
// The action at a radio-button index (0..6), if there is one.
std::optional<ActionKind> actionAt(int index);

}  // namespace halvane
