#include <gtest/gtest.h>

#include <QList>
#include <QRegularExpression>
#include <string>

#include "ui/clock_text.h"

// Every locale's clock is checked as a property on the real window (form1_locale_test); here
// a few locales closely, the window's own, and the format rule.
namespace {

// The field letters of a Qt time format outside its quoted text, in order ("hms", "ahms").
QString FieldOrder(const QString& format) {
    QString order;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        const QChar field = c.toLower();
        if (quoted || !QStringLiteral("hmsa").contains(field)) continue;
        if (!order.endsWith(field)) order += field;
    }
    return order;
}

// What the clock must show, checked against each locale's own data rather than copies of its
// spelling, which changes with the locale data of each Qt release.
TEST(ClockText, HoursMinutesAndSecondsInTheLocalesOrderWithoutAZone) {
    for (const char* name : {"zh_CN", "en_US", "de_DE"}) {
        const QLocale locale(QString::fromUtf8(name));
        const QString order = FieldOrder(locale.timeFormat(QLocale::LongFormat));
        const bool twelveHour = order.contains(u'a');
        for (const QTime time : {QTime(9, 5, 3), QTime(0, 0, 0), QTime(12, 34, 56), QTime(21, 5, 3)}) {
            const QString text = ui::ClockText(locale, time);
            SCOPED_TRACE(std::string(name) + " " + text.toStdString());
            const int hour = twelveHour ? (time.hour() + 11) % 12 + 1 : time.hour();
            QList<int> expected;
            for (const QChar field : order) {
                if (field == u'h') expected << hour;
                if (field == u'm') expected << time.minute();
                if (field == u's') expected << time.second();
            }
            QList<int> shown;
            QString rest = text;
            static const QRegularExpression number(QStringLiteral("\\d+"));
            for (const auto& match : number.globalMatch(text)) shown << match.captured().toInt();
            rest.remove(number);
            EXPECT_EQ(shown, expected);
            if (twelveHour) {
                const QString marker = time.hour() < 12 ? locale.amText() : locale.pmText();
                EXPECT_TRUE(rest.contains(marker));
                rest.remove(marker);
            }
            // No zone: besides the numbers and the AM/PM marker, only separators.
            for (const QChar c : rest) EXPECT_FALSE(c.isLetter()) << "letter " << QString(c).toStdString();
        }
    }
    // The window's own locale, as the screenshot shows it.
    EXPECT_EQ(ui::ClockText(QLocale("zh_CN"), QTime(9, 5, 3)).toStdString(), "09:05:03");
}

TEST(ClockText, TheTimeOfDayOnTheWindowsLocale) {
    const QLocale locale(QLocale::Chinese, QLocale::China);
    EXPECT_EQ(ui::ClockText(locale, QTime(9, 5, 3)).toStdString(), "09:05:03");
    EXPECT_EQ(ui::ClockText(locale, QTime(0, 0, 0)).toStdString(), "00:00:00");
    EXPECT_EQ(ui::ClockText(locale, QTime(21, 5, 3)).toStdString(), "21:05:03");
}

TEST(ClockText, TheShortDateOfTheLocale) {
    const QDate date(2024, 3, 5);
    EXPECT_EQ(ui::DateText(QLocale("zh_CN"), date).toStdString(), "2024/3/5");
    EXPECT_EQ(ui::DateText(QLocale("en_US"), date).toStdString(), "3/5/24");
    EXPECT_EQ(ui::DateText(QLocale("de_DE"), date).toStdString(), "05.03.24");
}

TEST(ClockText, TheZoneGoesWithWhatSetsItOffAndDayPeriodsAreTheLocalesOwn) {
    const struct { const char* format; const char* kept; } cases[] = {
        {"t HH:mm:ss", "HH:mm:ss"},          {"h:mm:ss AP t", "h:mm:ss Ap"},
        {"HH:mm:ss t", "HH:mm:ss"},          {"h:mm t AP", "h:mm Ap"},
        {"HH:mm:ss tttt", "HH:mm:ss"},       {"HH 'time' mm", "HH 'time' mm"},
        {"H時mm分ss秒 t", "H時mm分ss秒"},    {"HH:mm:ss", "HH:mm:ss"},         {"a h:mm", "Ap h:mm"},
        {"H:mm:ss (t)", "H:mm:ss"},          {"APh:mm:ss [t]", "Aph:mm:ss"},
        {"Bh:mm:ss [t]", "Aph:mm:ss"},       {"HH:mm:ss, t", "HH:mm:ss"},
        {"h:mm:ss AP, t", "h:mm:ss Ap"},     {"H:mm:ss 'ч'. t", "H:mm:ss 'ч'."},
        {"'Klock' H.mm:ss (t)", "'Klock' H.mm:ss"}, {"HH:mm:ss '(t)' t", "HH:mm:ss '(t)'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::ClockFormat(QString::fromUtf8(c.format)).toStdString(), c.kept) << c.format;
}

}  // namespace
