#pragma once

#include <QString>

namespace halvane {

// The folder the help pages' "data" folder is in, so that the pages are found whatever the
// current directory is (autorun and desktop menus start the program in the home folder).
// Tried in this order, the first holding "data/help.html" wins:
//   the program's folder (data beside the program, as a Windows installation has it),
//   its parent (the build tree: bin/halvane and data/),
//   ../share/halvane beside it (an installation: bin/halvane and share/halvane/data/),
//   `installedBase`, the installation folder chosen at configure time.
// When none holds the pages, the current directory, as before.
QString findHelpBase(const QString& programDir, const QString& installedBase);

// findHelpBase for this program: its own folder and the folder chosen at configure time.
QString programHelpBase();

}  // namespace halvane
