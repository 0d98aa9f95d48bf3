#include "ui/song_font.h"

#include <QStringList>

#include "ui/fallback_families.h"

namespace ui {

namespace {

// Linux: AR PL UMing CN (the set-up installs it; at 9 pt it gives SimSun's 12-pixel line);
// macOS: Songti SC / STSong. Windows has SimSun itself.
const QStringList& SongFaces() {
    static const QStringList faces = {QStringLiteral("AR PL UMing CN"), QStringLiteral("Songti SC"),
                                      QStringLiteral("STSong")};
    return faces;
}

void InstallSongSubstitutes() {
    static const bool installed = [] {
        QFont::insertSubstitutions(QStringLiteral("SimSun"), SongFaces());
        QFont::insertSubstitutions(QStringLiteral("宋体"), SongFaces());
        return true;
    }();
    (void)installed;
}

}  // namespace

QFont SongFont(qreal points, bool boldItalicUnderlined) {
    InstallSongSubstitutes();
    QFont font(QStringLiteral("宋体"));
    // Qt tries a family's substitutes only after the whole list, so the Song faces are
    // named before the fallbacks: Latin letters stay in the Song face.
    font.setFamilies(QStringList{QStringLiteral("宋体")} + SongFaces() + FallbackFamilies());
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

}  // namespace ui
