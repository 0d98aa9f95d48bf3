#include "ui/clock_text.h"

#include <QList>
#include <algorithm>

namespace ui {

namespace {

// A time format as Qt reads it: quoted text, runs of one pattern letter (a field), and the
// plain characters between them.
struct Token {
    enum Kind { Field, Quoted, Plain } kind;
    QString text;
};

QList<Token> Tokens(const QString& format) {
    QList<Token> tokens;
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = format[i];
        qsizetype end = i + 1;
        Token::Kind kind = Token::Plain;
        if (c == u'\'') {
            kind = Token::Quoted;
            while (end < n && format[end] != u'\'') ++end;
            end = std::min(end + 1, n);
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            kind = Token::Field;
            if ((c == u'a' || c == u'A') && end < n && (format[end] == u'p' || format[end] == u'P')) ++end;  // AP
            else while (end < n && format[end] == c) ++end;
        } else {
            while (end < n && format[end] != u'\'' && !format[end].isLetter()) ++end;
            // Letters outside the ASCII range are plain text to Qt.
            while (end < n && format[end].isLetter() && format[end].unicode() > 0x7f) ++end;
        }
        if (kind == Token::Plain && !tokens.isEmpty() && tokens.last().kind == Token::Plain) tokens.last().text += format.mid(i, end - i);
        else tokens.append({kind, format.mid(i, end - i)});
        i = end;
    }
    return tokens;
}

const QString kOpening = QStringLiteral(" ([{（【,，");
const QString kClosing = QStringLiteral(" )]}）】");

QString ChopEnd(QString text, const QString& set, bool* chopped) {
    while (!text.isEmpty() && set.contains(text.back())) { text.chop(1); *chopped = true; }
    return text;
}

QString ChopStart(QString text, const QString& set, bool* chopped) {
    while (!text.isEmpty() && set.contains(text.front())) { text.remove(0, 1); *chopped = true; }
    return text;
}

}  // namespace

QString DateText(const QLocale& locale, QDate date) { return locale.toString(date, QLocale::ShortFormat); }

QString ClockText(const QLocale& locale, QTime time) {
    return locale.toString(time, ClockFormat(locale.timeFormat(QLocale::LongFormat)));
}

QString DateAndClockText(const QLocale& locale, const QDateTime& moment) {
    return DateText(locale, moment.date()) + u' ' + ClockText(locale, moment.time());
}

QString ClockFormat(const QString& longTimeFormat) {
    QList<Token> tokens = Tokens(longTimeFormat);
    // Qt writes CLDR's day period "a" as AP, in capitals; Ap is the locale's text as it is.
    for (Token& t : tokens)
        if (t.kind == Token::Field && QStringLiteral("aAbB").contains(t.text.front())) t.text = QStringLiteral("Ap");

    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Field || tokens[i].text.front() != u't') continue;
        const bool before = i > 0 && tokens[i - 1].kind == Token::Plain;
        const bool after = i + 1 < tokens.size() && tokens[i + 1].kind == Token::Plain;
        const bool first = i == (before ? 1 : 0);
        const bool last = i + 1 == tokens.size() - (after ? 1 : 0);
        bool gap = false;
        // What stands between the zone and the rest goes with it; between two fields one
        // blank stays.
        if (after) tokens[i + 1].text = ChopStart(tokens[i + 1].text, kClosing, &gap);
        if (before) tokens[i - 1].text = ChopEnd(tokens[i - 1].text, kOpening, &gap);
        if (last && after) tokens[i + 1].text.clear();
        if (first && before) tokens[i - 1].text.clear();
        tokens[i].text = (gap && !first && !last) ? QStringLiteral(" ") : QString();
        tokens[i].kind = Token::Plain;
    }

    QString kept;
    for (const Token& t : tokens) kept += t.text;
    return kept;
}

}  // namespace ui
