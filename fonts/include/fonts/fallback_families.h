#pragma once

#include <QStringList>

namespace fonts {

// The faces that draw, after the Song face, what it has no glyph for: the digits,
// separators, signs and AM/PM texts of every locale Qt knows (Arabic and Persian separators,
// Devanagari, Bengali, Tibetan or Myanmar digits, Hangul and Ethiopic day periods, ...).
// Debian's fonts-dejavu-core, fonts-noto-core and fonts-baekmuk hold them; a system without
// them falls back as it would anyway.
const QStringList& FallbackFamilies();

}  // namespace fonts
