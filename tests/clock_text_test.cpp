#include <gtest/gtest.h>

#include "ui/clock_text.h"

namespace {

TEST(ClockText, TheTimeOfDayInTheLocalesOwnConventions) {
    const struct { const char* locale; const char* morning; const char* midnight; const char* evening; } cases[] = {
        {"zh_CN", "09:05:03", "00:00:00", "21:05:03"},
        {"en_US", "9:05:03 AM", "12:00:00 AM", "9:05:03 PM"},
        {"de_DE", "09:05:03", "00:00:00", "21:05:03"},
    };
    for (const auto& c : cases) {
        const QLocale locale(QString::fromUtf8(c.locale));
        EXPECT_EQ(ui::ClockText(locale, QTime(9, 5, 3)).toStdString(), c.morning) << c.locale;
        EXPECT_EQ(ui::ClockText(locale, QTime(0, 0, 0)).toStdString(), c.midnight) << c.locale;
        EXPECT_EQ(ui::ClockText(locale, QTime(21, 5, 3)).toStdString(), c.evening) << c.locale;
    }
}

TEST(ClockText, TheShortDateOfTheLocale) {
    const QDate date(2024, 3, 5);
    EXPECT_EQ(ui::DateText(QLocale("zh_CN"), date).toStdString(), "2024/3/5");
    EXPECT_EQ(ui::DateText(QLocale("en_US"), date).toStdString(), "3/5/24");
    EXPECT_EQ(ui::DateText(QLocale("de_DE"), date).toStdString(), "05.03.24");
}

TEST(ClockText, TheTimeZoneFieldGoesWithItsBlanks) {
    const struct { const char* format; const char* kept; } cases[] = {
        {"t HH:mm:ss", "HH:mm:ss"},      {"h:mm:ss AP t", "h:mm:ss AP"}, {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm t AP", "h:mm AP"},        {"HH:mm:ss tttt", "HH:mm:ss"},  {"HH 'time' mm", "HH 'time' mm"},
        {"H時mm分ss秒 t", "H時mm分ss秒"}, {"HH:mm:ss", "HH:mm:ss"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::WithoutTimeZone(QString::fromUtf8(c.format)).toStdString(), c.kept) << c.format;
}

}  // namespace
