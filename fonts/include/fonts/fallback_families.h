#pragma once

#include <QStringList>

namespace fonts {

// The faces that draw, after the Song face, what it has no glyph for: the digits,
// separators, signs and AM/PM texts of every locale Qt knows (Arabic and Persian separators,
// Devanagari, Bengali, Tibetan or Myanmar digits, Hangul and Ethiopic day periods, ...).
// Debian's fonts-dejavu-core holds those of the Latin, Cyrillic and Arabic scripts (the
// package recommends it), fonts-noto-core and fonts-baekmuk the rest (it suggests them); a
// system without them falls back as it would anyway.
const QStringList& FallbackFamilies();

}  // namespace fonts
