#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace halvane {

// Windows laid out in pixels grow with the font. Their pixels are those of the reference face,
// 9 points at 96 dots per inch (12 pixels), Qt's own default; a larger font (a larger point size
// or more dots per inch for fonts) draws them larger by the same factor, a smaller one leaves
// them as they are.

// How much larger than the reference face `font` draws; 1 at most at the reference or below.
double fontScale(const QFont& font);
// A length or a rectangle of the reference layout at `scale`.
int scaled(int pixels, double scale);
QRect scaled(const QRect& rect, double scale);
QSize scaled(const QSize& size, double scale);
// `base` at the size `referencePoints` has beside the reference face, grown as `base` is.
QFont scaledFont(const QFont& base, double referencePoints);

// Lays out a window built in pixels of the reference face for the application's font: its font
// (its face kept) becomes `referencePoints` grown as the application's font is, the place of each
// child and the window's fixed size (`referenceSize`) grow by fontScale, and a label or button
// whose text needs more room than that gets it (the window with it). Call it again when the
// application's font changes: the places of the first call are the reference.
void fitToFont(QWidget& window, QSize referenceSize, double referencePoints);
// Marks a text that is cut on purpose (a rule drawn as a run of dashes): fitToFont leaves its
// width alone.
void letClip(QWidget& widget);
bool mayClip(const QWidget& widget);

}  // namespace halvane
