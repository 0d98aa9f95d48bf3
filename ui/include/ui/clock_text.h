#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace ui {

// The date alone in the locale's short date format ("2024/3/5" in zh_CN).
QString DateText(const QLocale& locale, QDate date);

// The time of day alone, to the second, in the locale's own conventions: the locale's long
// time format made fit for a clock by ClockFormat.
QString ClockText(const QLocale& locale, QTime time);

// A moment as a check record carries it: the short date, a blank and the clock text.
QString DateAndClockText(const QLocale& locale, const QDateTime& moment);

// A Qt long time format as a clock's: the time-zone field goes with the blanks, brackets and
// comma that set it off, and every day period (AP, or CLDR's flexible B, which Qt would
// print as a letter) becomes the locale's own AM/PM text in its own case. Qt's short time
// format has no seconds, so the long one is the base.
QString ClockFormat(const QString& longTimeFormat);

}  // namespace ui
