#include "fonts/song_font.h"

#include <QFontDatabase>
#include <QStringList>

#include "fonts/fallback_families.h"

namespace fonts {

namespace {

// Windows: SimSun itself; Linux: AR PL UMing CN (the set-up installs it; at 9 pt it gives
// SimSun's 12-pixel line); macOS: Songti SC / STSong.
const QStringList& SongFaces() {
#if defined(Q_OS_WIN)
    static const QStringList faces = {QStringLiteral("SimSun")};
#else
    static const QStringList faces = {QStringLiteral("AR PL UMing CN"), QStringLiteral("Songti SC"),
                                      QStringLiteral("STSong")};
#endif
    return faces;
}

// The installed family that stands for 宋体, looked up once. Asked for a family it lacks, the
// font system would run its substitution and a fallback sort again for every size.
QString SongFamily() {
    static const QString family = [] {
        // The plain list: hasFamily would also run the font system's alias resolution.
        const QStringList installed = QFontDatabase::families();
        const QString song = QStringLiteral("宋体");
        if (installed.contains(song, Qt::CaseInsensitive)) return song;
        for (const QString& face : SongFaces())
            if (installed.contains(face, Qt::CaseInsensitive)) return face;
        return song;  // none installed: the font system's own choice
    }();
    return family;
}

// The Song face, then the other Song faces, then faces for what they cannot draw.
const QStringList& EveryLocaleFamilies() {
    static const QStringList families = [] {
        QStringList list{SongFamily()};
        for (const QString& face : SongFaces())
            if (!list.contains(face)) list << face;
        return list + FallbackFamilies();
    }();
    return families;
}

}  // namespace

QFont SongFont(qreal points, bool boldItalicUnderlined, Coverage coverage) {
    QFont font(SongFamily());
    if (coverage == Coverage::EveryLocale) font.setFamilies(EveryLocaleFamilies());
    font.setPointSizeF(points);
    font.setStyleHint(QFont::Serif);
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // The fallback face's unhinted advances and line heights equal its hinted ones at every
    // size the window uses, and its text looks the same; measuring it unhinted spares Qt
    // about a tenth of the start-up work.
    font.setHintingPreference(QFont::PreferNoHinting);
#endif
    if (boldItalicUnderlined) {
        font.setWeight(QFont::Bold);
        font.setItalic(true);
        font.setUnderline(true);
    }
    return font;
}

}  // namespace fonts
