/*
 * Puts a window over the others of its stacking layer by raising it through Qt.
 */
#include "platform/linux/window_manager_stacking.h"

#include <QWidget>

namespace halvane::platform {

void WindowManagerStacking::placeOnTop(QWidget& window) {
    window.raise();
}

}  // namespace halvane::platform
