#include "fonts/fallback_families.h"

namespace fonts {

const QStringList& FallbackFamilies() {
    // Serif forms where the script has one, to sit beside the Song face.
    static const QStringList families = {
#if defined(Q_OS_WIN)
        // What every Windows 10 has, ahead of the faces a Linux system is given.
        QStringLiteral("Microsoft YaHei"),       QStringLiteral("Segoe UI"),
        QStringLiteral("Nirmala UI"),            QStringLiteral("Leelawadee UI"),
        QStringLiteral("Microsoft Himalaya"),    QStringLiteral("Myanmar Text"),
        QStringLiteral("Ebrima"),                QStringLiteral("Gadugi"),
        QStringLiteral("Microsoft Yi Baiti"),    QStringLiteral("Malgun Gothic"),
#endif
        QStringLiteral("DejaVu Sans"),           // Latin, Greek, Cyrillic, Arabic, Persian, Georgian, Lao...
        QStringLiteral("Noto Serif Devanagari"), QStringLiteral("Noto Serif Bengali"),
        QStringLiteral("Noto Serif Gurmukhi"),   QStringLiteral("Noto Serif Tamil"),
        QStringLiteral("Noto Serif Kannada"),    QStringLiteral("Noto Serif Sinhala"),
        QStringLiteral("Noto Serif Thai"),       QStringLiteral("Noto Serif Tibetan"),
        QStringLiteral("Noto Serif Myanmar"),    QStringLiteral("Noto Serif Ethiopic"),
        QStringLiteral("Noto Sans Cherokee"),    QStringLiteral("Noto Sans Ol Chiki"),
        QStringLiteral("Noto Sans Adlam"),       QStringLiteral("Noto Sans Chakma"),
        QStringLiteral("Noto Sans Yi"),          QStringLiteral("Baekmuk Batang"),
    };
    return families;
}

}  // namespace fonts
