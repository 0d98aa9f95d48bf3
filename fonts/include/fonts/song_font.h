#pragma once

#include <QFont>

namespace fonts {

// Which characters a font must draw: the window's Chinese captions, which the Song face holds
// whole, or whatever the program writes in any locale (digits, separators, AM/PM texts).
enum class Coverage { Captions, EveryLocale };

// 宋体 (SimSun) at the given size; where the system has no SimSun, a Song-style CJK face
// stands in for it rather than a sans face, a Japanese glyph form or boxes. For EveryLocale,
// faces for what the Song face cannot draw follow it. Naming them costs start-up time (about
// 6 ms when every label named them), so only the texts the program writes ask for them.
QFont SongFont(qreal points, bool boldItalicUnderlined = false, Coverage coverage = Coverage::Captions);

}  // namespace fonts
