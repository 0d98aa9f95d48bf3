#pragma once

#include <QFont>

namespace ui {

// 宋体 (SimSun) at the given size; where the system has no SimSun, a Song-style CJK face
// stands in for it rather than a sans face, a Japanese glyph form or boxes.
QFont SongFont(qreal points, bool boldItalicUnderlined = false);

}  // namespace ui
