#include "actions/action_kind.h"

namespace halvane {

QString radioCaption(ActionKind kind) {
    switch (kind) {
        case ActionKind::PowerOff:
            return QStringLiteral("Power off");
        case ActionKind::Reboot:
            return QStringLiteral("Restart");
        case ActionKind::LogOff:
            return QStringLiteral("Log off");
        case ActionKind::Suspend:
            return QStringLiteral("Suspend");
        case ActionKind::Hibernate:
            return QStringLiteral("Hibernate");
        case ActionKind::MonitorOff:
            return QStringLiteral("Power off monitor");
        case ActionKind::AlarmClock:
            return QStringLiteral("Alarm clock");
    }
    return {};
}

QString statusName(ActionKind kind) {
    // Only Reboot differs from its button, which reads "Restart".
    if (kind == ActionKind::Reboot) {
        return QStringLiteral("Reboot");
    }
    return radioCaption(kind);
}

std::optional<ActionKind> actionAt(int index) {
    if (index < 0 || index >= static_cast<int>(kAllActions.size())) {
        return std::nullopt;
    }
    return kAllActions[static_cast<std::size_t>(index)];
}

}  // namespace halvane
