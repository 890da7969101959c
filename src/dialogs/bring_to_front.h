#pragma once

#include <QWidget>

namespace halvane {

// Asking for a window that is already open brings it to the front: a window shown non-modally
// cannot be made modal as well.
inline void bringToFront(QWidget& window) {
    window.showNormal();
    window.raise();
    window.activateWindow();
}

}  // namespace halvane
