#pragma once

#include <QWidget>

namespace halvane::testing {

// Every text of `window` that shows has the room it needs, inside its parent: a label's or a
// button's size hint fits its size (a word-wrapped label: its height for its width), and the
// control lies inside its parent. Controls that may clip on purpose (widgets/font_scale.h) are
// left out. Reports through gtest.
void expectNoTextCut(QWidget& window);

}  // namespace halvane::testing
