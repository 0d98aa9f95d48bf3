/*
 * Turns stored checks into text cells, and those into clipboard data. The header and the rows are
 * built separately but walk the same list of results, so their columns line up. The window's
 * language plays no part here except for the decimal separator, which the caller passes in.
 */
#include "history/history_table.h"

#include <QMimeData>

#include "controls/control_table.h"
#include "record/check_details.h"
#include "record/record_texts.h"

namespace history {

namespace {

// The order here is the order of the columns, in the header and in the rows alike.
constexpr controls::Role kShownResults[] = {controls::Role::IAngle, controls::Role::A2Prime, controls::Role::B2Prime};

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The i-angle's unit is written "秒" in the record; the limit is in the same seconds.
QString WithUnit(std::string_view item, std::string_view unit) { return Text(item) + u'(' + Text(unit) + u')'; }

}  // namespace

QStringList HistoryHeader() {
    QStringList header = {Text(record::texts::kDate)};
    for (controls::Role role : kShownResults) {
        const controls::Control& c = controls::ControlOf(role);
        header << WithUnit(c.recordItem, c.unit);
    }
    // "限差", not the record's "i角限差": the column stands beside the i-angle's own.
    header << WithUnit("限差", record::kLimitUnit) << Text(record::texts::kVerdict)
           << Text(record::DetailLabel(&record::CheckDetails::observer));
    return header;
}

QString VerdictText(bool overLimit) { return overLimit ? QStringLiteral("超限") : QStringLiteral("合格"); }

QStringList HistoryRow(const StoredCheck& check, std::string_view decimalSeparator) {
    QStringList row = {check.checkedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
    const calc::HeightDiffs& diffs = check.heightDiffs;
    for (controls::Role role : kShownResults) {
        const controls::Control& c = controls::ControlOf(role);
        row << Text(controls::ValueText(c, controls::ValueOf(role, check.record, diffs), decimalSeparator));
    }
    // The verdict is the one stored with the check; it is not worked out again from the i-angle
    // and the limit.
    row << QString::fromStdString(record::LimitText(check.details.limitSeconds)) << VerdictText(check.overLimit)
        << QString::fromStdString(check.details.observer);
    return row;
}

// Without checks the header still stands alone.
QList<QStringList> HistoryCells(const std::vector<StoredCheck>& checks, std::string_view decimalSeparator) {
    QList<QStringList> cells = {HistoryHeader()};
    for (const StoredCheck& c : checks) cells << HistoryRow(c, decimalSeparator);
    return cells;
}

QMimeData* HistoryMimeData(const QList<QStringList>& cells) {
    QString text;
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n<table border=\"1\">\n");
    bool header = true;
    for (const QStringList& row : cells) {
        text += row.join(u'\t') + u'\n';
        // Only the first row is marked up as a header, so cells has to begin with it, as
        // HistoryCells arranges.
        const QString cell = header ? QStringLiteral("th") : QStringLiteral("td");
        header = false;
        html += QStringLiteral("<tr>");
        // Both arguments go in with a single call, which replaces them in one pass, so a value
        // that itself contains %1 stays as it is. Escaping keeps a < or & in an observer's name
        // from being read as markup.
        for (const QString& value : row) html += QStringLiteral("<%1>%2</%1>").arg(cell, value.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body></html>\n");
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    return data;
}

}  // namespace history
