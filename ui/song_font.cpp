#include "ui/song_font.h"

#include <QStringList>

#include "ui/fallback_families.h"

namespace ui {

namespace {

// Linux: AR PL UMing CN (the set-up installs it; at 9 pt it gives SimSun's 12-pixel line);
// macOS: Songti SC / STSong. Windows has SimSun itself.
void InstallSongSubstitutes() {
    static const bool installed = [] {
        const QStringList songFaces = {QStringLiteral("AR PL UMing CN"), QStringLiteral("Songti SC"),
                                       QStringLiteral("STSong")};
        QFont::insertSubstitutions(QStringLiteral("SimSun"), songFaces);
        QFont::insertSubstitutions(QStringLiteral("宋体"), songFaces);
        return true;
    }();
    (void)installed;
}

}  // namespace

QFont SongFont(qreal points, bool boldItalicUnderlined) {
    InstallSongSubstitutes();
    QFont font(QStringLiteral("宋体"));
    font.setFamilies(QStringList{QStringLiteral("宋体")} + FallbackFamilies());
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
