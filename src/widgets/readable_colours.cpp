/*
 * Computes the relative luminance and contrast ratio of colours, and uses them to pick text
 * colours readable on a palette's window. readableOn blends the wanted colour toward black or
 * white in twenty equal steps until the contrast reaches the minimum; warningTextColour picks a
 * red by whether the palette is dark and passes it through readableOn.
 */
#include "widgets/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace halvane {

namespace {

double channelLuminance(double value) {
    // Channels run 0 to 1 and are linearised by the sRGB curve: 0.5 gives about 0.214.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor c = colour.toRgb();
    return 0.2126 * channelLuminance(c.redF()) + 0.7152 * channelLuminance(c.greenF()) +
           0.0722 * channelLuminance(c.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the ratio finite for black: black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDarkPalette(const QPalette& palette) {
    return luminance(palette.color(QPalette::Window)) <
           luminance(palette.color(QPalette::WindowText));
}

QColor blend(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [share](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * std::clamp(share, 0.0, 1.0)));
    };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QColor readableOn(const QColor& wanted, const QColor& background, double minimum) {
    if (contrastRatio(wanted, background) >= minimum) {
        return wanted.toRgb();
    }
    const QColor end = luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    // Contrast grows steadily on the way: the first step that reaches it is the nearest.
    for (int step = 1; step <= 20; ++step) {
        const QColor moved = blend(wanted, end, step / 20.0);
        if (contrastRatio(moved, background) >= minimum) {
            return moved;
        }
    }
    // Step 20 has already tried `end` itself; it is returned when no step reached the minimum.
    return end;
}

QColor warningTextColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor red = isDarkPalette(palette) ? QColor(0xFF, 0x8A, 0x80) : QColor(0xA0, 0x1C, 0x1C);
    return readableOn(red, window);
}

}  // namespace halvane
