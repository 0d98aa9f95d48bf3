/*
 * Measures contrast from linearised channel values and searches for a lightness that makes an ink
 * readable on its ground. ReadableInk tests each candidate with the same ContrastRatio that judged
 * the original ink.
 */
#include "colours/readable_ink.h"

#include <algorithm>
#include <cmath>

namespace colours {

namespace {

double Linear(int channel) {
    const double s = channel / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Taking the larger luminance on top makes the argument order irrelevant; black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableInk(const QColor& ink, const QColor& ground, double minimumRatio) {
    if (ContrastRatio(ink, ground) >= minimumRatio) return ink;
    const QColor hsl = ink.toHsl();
    const float hue = std::max(hsl.hslHueF(), 0.0f);  // -1 for a grey
    const float saturation = hsl.hslSaturationF();
    const int lightness = hsl.lightness();
    for (int step = 1; step <= 255; ++step) {
        // From lightness 100 the order is 99, 101, 98, 102, so the darker colour wins a tie.
        for (int l : {lightness - step, lightness + step}) {
            if (l < 0 || l > 255) continue;
            QColor moved = QColor::fromHslF(hue, saturation, float(l) / 255.0f, hsl.alphaF()).toRgb();
            moved = QColor(moved.red(), moved.green(), moved.blue(), moved.alpha());  // as the screen shows it
            if (ContrastRatio(moved, ground) >= minimumRatio) return moved;
        }
    }
    // Reached only when no lightness meets minimumRatio, for instance when it exceeds 21.
    return ink;  // no ground in the middle of the grey scale leaves both black and white short
}

}  // namespace colours
