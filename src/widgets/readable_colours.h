#pragma once

#include <QColor>
#include <QPalette>

namespace halvane {

// Colours the windows derive from the palette, so that they stay readable with a light and a
// dark one alike.

// The contrast of two colours as the Web Content Accessibility Guidelines measure it: 1 (the
// same) to 21 (black on white). Ordinary text wants 4.5 at least.
double contrastRatio(const QColor& a, const QColor& b);
inline constexpr double kReadableContrast = 4.5;

// Whether the palette puts light text on dark windows.
bool isDarkPalette(const QPalette& palette);

// `from` moved `share` (0 to 1) of the way to `to`.
QColor blend(const QColor& from, const QColor& to, double share);

// `wanted` itself when it reaches `minimum` contrast on `background`; otherwise the nearest
// colour on its way to black (on a light background) or to white (on a dark one) that does.
QColor readableOn(const QColor& wanted, const QColor& background,
                  double minimum = kReadableContrast);

// Text that warns (a refused combination, a key another program holds): a dark red on light
// windows, a light red on dark ones, readable on the palette's window colour.
QColor warningTextColour(const QPalette& palette);

}  // namespace halvane
