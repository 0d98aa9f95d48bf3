#include "ui/clock_text.h"

namespace ui {

QString DateText(const QLocale& locale, QDate date) { return locale.toString(date, QLocale::ShortFormat); }

QString ClockText(const QLocale& locale, QTime time) {
    return locale.toString(time, WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString WithoutTimeZone(const QString& format) {
    QString kept;
    bool quoted = false;
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = format[i];
        if (c == u'\'') quoted = !quoted;
        if (quoted || c != u't') {
            kept += c;
            continue;
        }
        // A run of 't' is the zone; drop it with the blanks on both sides, keeping one
        // blank only where fields stand on both sides ("h:mm t AP" → "h:mm AP").
        while (i + 1 < n && format[i + 1] == u't') ++i;
        bool blank = false;
        while (kept.endsWith(u' ')) {
            kept.chop(1);
            blank = true;
        }
        while (i + 1 < n && format[i + 1] == u' ') {
            ++i;
            blank = true;
        }
        if (blank && !kept.isEmpty() && i + 1 < n) kept += u' ';
    }
    return kept;
}

}  // namespace ui
