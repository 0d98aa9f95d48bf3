#pragma once

#include <QRect>

namespace ui {

// Places and sizes are kept in twips (1/1440 inch) and drawn at 96 dots per inch, 15 twips
// to a device-independent pixel; Qt's high-DPI scaling takes it from there.
constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

inline QRect TwipsRect(int left, int top, int width, int height) {
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

}  // namespace ui
