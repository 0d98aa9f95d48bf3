// Every locale Qt knows, as properties rather than copied strings (those follow Qt's CLDR
// version): the clock shows the time of day and nothing else, and every character the window
// writes has a glyph in its font chain.
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QRegularExpression>
#include <QTimeZone>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "calc/number_text.h"
#include "ui/clock_text.h"
#include "fonts/fallback_families.h"
#include "ui/form1.h"
#include "ui/qt_translation.h"
#include "fonts/song_font.h"

namespace {

QList<QLocale> AllLocales() {
    return QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
}

// The letters a clock may show beside its digits: the locale's AM/PM texts and the quoted
// words of its time format ("'h'", "'Klock'").
QString WithoutAllowedLetters(QString text, const QLocale& locale) {
    for (const QString& period : {locale.amText(), locale.pmText()})
        if (!period.isEmpty()) text.remove(period, Qt::CaseInsensitive);
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
    QStringList words;
    for (const auto& match : quoted.globalMatch(locale.timeFormat(QLocale::LongFormat))) words << match.captured(1);
    std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& word : words)
        if (!word.isEmpty()) text.remove(word);
    return text;
}

// Names the zone could be written by, in this locale.
QStringList ZoneNames(const QLocale& locale) {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime now = QDateTime::currentDateTime();
    QStringList names = {now.timeZoneAbbreviation(), QStringLiteral("UTC"), QStringLiteral("GMT")};
    for (auto type : {QTimeZone::ShortName, QTimeZone::LongName, QTimeZone::OffsetName})
        names << zone.displayName(now, type, locale);
    names.removeAll(QString());
    return names;
}

QList<QGlyphRun> Runs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    return layout.glyphRuns();
}

}  // namespace

class Form1LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void theClockShowsTheTimeOfDayAlone() {
        const QRegularExpression emptyBrackets(QStringLiteral("[(\\[{（【]\\s*[)\\]}）】]"));
        const QRegularExpression asciiLetter(QStringLiteral("[A-Za-z]"));
        int twelveHour = 0;
        for (const QLocale& locale : AllLocales()) {
            const QByteArray where = locale.name().toUtf8() + ' ' + locale.timeFormat(QLocale::LongFormat).toUtf8();
            const QStringList zones = ZoneNames(locale);
            const auto n = [&](int v) { return locale.toString(v); };  // in the locale's digits
            for (const QTime time : {QTime(0, 34, 56), QTime(9, 34, 56), QTime(12, 34, 56), QTime(21, 34, 56)}) {
                const QString text = ui::ClockText(locale, time);
                const QByteArray at = where + " → " + text.toUtf8();
                QVERIFY2(text.contains(n(34)) && text.contains(n(56)), at);
                QVERIFY2(!emptyBrackets.match(text).hasMatch(), at);
                QVERIFY2(!asciiLetter.match(WithoutAllowedLetters(text, locale)).hasMatch(), at);  // no pattern letter
                for (const QString& zone : zones) QVERIFY2(!text.contains(zone), at + " shows the zone " + zone.toUtf8());
                QVERIFY2(text == text.trimmed() && !text.endsWith(u',') && !text.startsWith(u','), at);
            }
            // The hour is told apart from the one twelve hours away: on a 24-hour clock by its
            // digits, on a 12-hour one by the locale's own AM/PM text.
            const QString morning = ui::ClockText(locale, QTime(9, 34, 56));
            const QString evening = ui::ClockText(locale, QTime(21, 34, 56));
            QVERIFY2(morning != evening, where);
            if (!evening.contains(n(21))) {
                ++twelveHour;
                QVERIFY2(evening.contains(n(9)), where);
                QVERIFY2(!locale.pmText().isEmpty() && evening.contains(locale.pmText()), where + " " + evening.toUtf8());
                QVERIFY2(morning.contains(locale.amText()), where + " " + morning.toUtf8());
            }
        }
        QVERIFY(twelveHour > 0);  // the 12-hour branch ran
    }

    // The window's clock label is that text, in whatever locale it runs.
    void theWindowsClockFollowsTheLocale() {
        for (const char* name : {"zh_TW", "zh_HK", "es_ES", "fa_IR", "be_BY", "en_US"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(name)));
            ui::Form1 form;
            const QTime before = QTime::currentTime();
            QVERIFY(QMetaObject::invokeMethod(form.findChild<QTimer*>(QStringLiteral("Timer1")), "timeout", Qt::DirectConnection));
            const QTime after = QTime::currentTime();
            const QString shown = form.findChild<QLabel*>(QStringLiteral("Label12"))->text();
            QVERIFY2(shown == ui::ClockText(QLocale(), before) || shown == ui::ClockText(QLocale(), after), name);
        }
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    }

    // Every character the writers, the date and the clock produce in any locale, and every
    // caption, is in one of the installed faces of the written labels' font; in zh_CN all of
    // it is in the Song face. Every locale needs every fallback face installed
    // (tools/setup/setup-deps.sh installs them); a character none draws names those missing.
    void everyCharacterHasAGlyph() {
        const QStringList families = fonts::SongFont(9, false, fonts::Coverage::EveryLocale).families();
        QStringList missing;
        for (const QString& fallback : fonts::FallbackFamilies()) {
            QVERIFY2(families.contains(fallback), qPrintable(fallback));
            if (!QFontDatabase::hasFamily(fallback)) missing << fallback;
        }
        const QString needs = missing.isEmpty() ? QString() : QStringLiteral("; not installed: ") + missing.join(QStringLiteral(", "));
        // The Song face as the window gets it, then each face of the list this system has
        // (the other platforms' Song faces are not here).
        QList<QRawFont> faces;
        for (const QString& family : families) {
            if (family != families.front() && !QFontDatabase::hasFamily(family)) continue;
            faces << QRawFont::fromFont(QFont(family));
            QVERIFY2(faces.last().isValid(), qPrintable(family));
            if (family != families.front()) QCOMPARE(faces.last().familyName(), family);
        }

        ui::Form1 form;
        // The labels the program writes draw in that chain; captions need only the Song face.
        for (const char* name : {"Label10", "Label11", "Label6", "Label9", "Label13", "Label14", "Label15", "Label12"})
            QVERIFY2(form.findChild<QLabel*>(QString::fromUtf8(name))->font().families() == families, name);
        QString captions;
        for (const QLabel* label : form.findChildren<QLabel*>()) captions += label->text();
        captions += QStringLiteral("计  算关  闭秒mm");

        const auto written = [&](const QLocale& locale) {
            const std::string point = locale.decimalPoint().toStdString();
            QString text = captions + locale.negativeSign() + locale.positiveSign();
            for (float v : {-1234567.0f, 15.2000732f, -0.1f, 0.5f, 7.7f})
                text += QString::fromStdString(calc::PlainNumberText(v, point) + calc::SignedNumberText(v));
            for (int d = 0; d <= 9; ++d) text += locale.toString(d);
            text += ui::DateText(locale, QDate(2026, 12, 22)) + ui::DateText(locale, QDate(1999, 1, 1));
            for (const QTime time : {QTime(9, 5, 3), QTime(21, 5, 3), QTime(0, 0, 0), QTime(12, 0, 0)}) text += ui::ClockText(locale, time);
            return text;
        };
        const auto drawnBy = [&](char32_t c) {
            for (int i = 0; i < faces.size(); ++i)
                if (faces[i].supportsCharacter(c)) return i;
            return -1;
        };
        // Format characters (bidi marks) and blanks have no glyph to draw.
        const auto invisible = [](char32_t c) { return QChar::category(c) == QChar::Other_Format || QChar::isSpace(c); };

        for (const QLocale& locale : AllLocales())
            for (char32_t c : written(locale).toUcs4())
                if (!invisible(c))
                    QVERIFY2(drawnBy(c) >= 0, qPrintable(QStringLiteral("%1: U+%2 %3").arg(locale.name()).arg(uint(c), 4, 16, QChar(u'0')).arg(QString::fromUcs4(&c, 1)) + needs));

        // As Qt lays the text out in that font: no glyph is the missing-glyph box, and
        // in zh_CN every run is in the Song face.
        const QFont font = fonts::SongFont(9, false, fonts::Coverage::EveryLocale);
        for (const QLocale& locale : AllLocales()) {
            QString text = written(locale);
            text.removeIf([&](QChar c) { return invisible(c.unicode()) || c.isSurrogate(); });
            for (const QGlyphRun& run : Runs(text, font))
                for (quint32 glyph : run.glyphIndexes())
                    QVERIFY2(glyph != 0, qPrintable(locale.name() + ": a box in " + run.rawFont().familyName() + needs));
        }
        for (const QGlyphRun& run : Runs(written(QLocale(QLocale::Chinese, QLocale::China)), font))
            QCOMPARE(run.rawFont().familyName().toLower(), faces.front().familyName().toLower());
    }

    // Qt's own texts, the fields' edit menu among them, are Chinese once Qt's translation is
    // installed (last: it stays installed).
    void qtsOwnTextsAreChinese() {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QVERIFY2(ui::InstallQtTranslation(), "no qtbase_zh_CN.qm: is qt6-translations-l10n installed?");
        ui::Form1 form;
        const std::unique_ptr<QMenu> menu(form.findChild<QLineEdit*>(QStringLiteral("Text1"))->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) texts << action->text();
        const QString all = texts.join(QLatin1Char('|'));
        // The translation Debian ships writes Undo as 撤消, a variant form of 撤销.
        QVERIFY2(all.contains(QStringLiteral("撤消")) || all.contains(QStringLiteral("撤销")), qPrintable(all));
        for (const char* word : {"剪切", "复制", "粘贴", "全选"}) QVERIFY2(all.contains(QString::fromUtf8(word)), qPrintable(all));
    }
};

QTEST_MAIN(Form1LocaleTest)
#include "form1_locale_test.moc"
