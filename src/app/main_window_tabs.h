#pragma once

#include <QWidget>

#include "app/main_form.h"

namespace halvane {

// Builders of the main window's pages; each creates the page's controls and records them.
QWidget* buildCountdownTab(MainWindowControls& ui);
QWidget* buildDateTab(MainWindowControls& ui);
QWidget* buildCpuTab(MainWindowControls& ui);
QWidget* buildOptionsTab(MainWindowControls& ui);
// The side bar with the Help and the Quick-start sections.
QWidget* buildSideBar(MainWindowControls& ui);

}  // namespace halvane
