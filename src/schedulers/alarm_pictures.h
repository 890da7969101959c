#pragma once

#include <QPixmap>

namespace halvane {

// The alarm window's pictures, drawn by the program itself.

// A 32 x 32 alarm clock: upright and quiet (frame A), or tilted with its bells ringing (frame B).
QPixmap alarmClockPicture(bool ringing, qreal devicePixelRatio = 1.0);
// The 22 x 21 glyph of "Turn off": a bell struck through, at rest or pressed in.
QPixmap turnOffGlyph(bool pressed, qreal devicePixelRatio = 1.0);

}  // namespace halvane
