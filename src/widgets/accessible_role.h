#pragma once

#include <QAccessible>

struct QMetaObject;

namespace halvane {

// Gives the windows of the class `window` (exactly that class) the role `role` on the
// accessibility bus instead of the one Qt gives their base class (a plain window is a "filler",
// a dialog a "dialog"): an alert that screen readers read out as it appears, or a window.
void setAccessibleRole(const QMetaObject& window, QAccessible::Role role);

}  // namespace halvane
