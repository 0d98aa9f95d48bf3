#include <gtest/gtest.h>

#include "ui/clock_text.h"

// Every locale's clock is checked as a property on the real window (form1_locale_test); here
// the window's own locale and the format rule.
namespace {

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
