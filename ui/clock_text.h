#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace ui {

// The date alone in the locale's short date format ("2024/3/5" in zh_CN).
QString DateText(const QLocale& locale, QDate date);

// The time of day alone, to the second, in the locale's own conventions. Qt's short time
// format has no seconds and its long one carries a time zone, so the zone is taken out of
// the long one.
QString ClockText(const QLocale& locale, QTime time);

// A Qt time format without its time-zone field and the blanks that set it off.
QString WithoutTimeZone(const QString& format);

}  // namespace ui
