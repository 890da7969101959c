#pragma once

#include <QIcon>

namespace halvane {

// The program's icon at every size its windows and tray icon are shown (title bar, task bar,
// tray, window switcher; up to 64 pixels): renderings of the one drawing resources/halvane.svg,
// which is also the installed icon.
QIcon appIcon();

}  // namespace halvane
