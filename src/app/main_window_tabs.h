#pragma once

#include <QWidget>

#include "app/main_form.h"

namespace halvane {

// Builders of the main window's pages; each creates the page's controls and records them.
QWidget* buildCountdownTab(MainFormControls& ui);
QWidget* buildDateTab(MainFormControls& ui);
QWidget* buildCpuTab(MainFormControls& ui);
QWidget* buildOptionsTab(MainFormControls& ui);
// The side bar with the Help and the Quick-start sections.
QWidget* buildSideBar(MainFormControls& ui);

}  // namespace halvane
