/*
 * Lookups over kActionTable, plus a build-time check that the table stays in enumeration order.
 * The text functions translate at call time, each in the context under which its table text was
 * marked.
 */
#include "actions/action_kind.h"

#include <QCoreApplication>

namespace halvane {

namespace {

// The table lists every action once, in the order of the enumeration.
constexpr bool tableInOrder() {
    for (std::size_t i = 0; i < kActionTable.size(); ++i) {
        // actionIndex is the enumerator's value, so row i must hold the kind numbered i; a
        // reordered row fails the static_assert and stops the build.
        if (kActionTable[i].kind != kAllActions[i] || actionIndex(kAllActions[i]) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableInOrder());

}  // namespace

std::optional<ActionKind> actionAt(int index) {
    // Any index outside 0..6 gives nothing: actionAt(6) is AlarmClock and actionAt(7) is nothing.
    if (index < 0 || index >= static_cast<int>(kActionTable.size())) {
        return std::nullopt;
    }
    return kActionTable[static_cast<std::size_t>(index)].kind;
}

ActionKind actionOfRequest(platform::PowerRequest request) {
    for (const ActionInfo& row : kActionTable) {
        // The alarm clock's empty request never equals a real one, so only rows with a request can
        // match.
        if (row.request == request) {
            return row.kind;
        }
    }
    return ActionKind::PowerOff;  // every request is some action's: never reached
}

QString radioCaption(ActionKind kind) {
    return QCoreApplication::translate("ActionButtons", actionInfo(kind).caption);
}

QString statusName(ActionKind kind) {
    return QCoreApplication::translate("ActionNames", actionInfo(kind).statusName);
}

QString verbPhrase(ActionKind kind) {
    return QCoreApplication::translate("PowerMessages", actionInfo(kind).verbPhrase);
}

}  // namespace halvane
