#pragma once

#include <QColor>

namespace colours {

// The contrast ratio of two opaque colours by WCAG 2.x relative luminance, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The ink itself where it reaches the ratio against the ground; otherwise the colour of the
// same hue and saturation whose HSL lightness is moved the least, in steps of 1/255, that
// reaches it.
QColor ReadableInk(const QColor& ink, const QColor& ground, double minimumRatio);

}  // namespace colours
