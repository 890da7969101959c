#pragma once

#include <QIcon>

namespace halvane {

// The program's icon at every size it is shown (title bar, task bar, tray, window switcher):
// renderings of the one drawing resources/halvane.svg, which is also the installed icon.
QIcon appIcon();

}  // namespace halvane
