/*
 * Turns a sheet into tab-separated text and an HTML table for the clipboard. Both are made from
 * the same lines of cells, so a line added in CheckSheetCells appears in both forms.
 */
#include "record/check_sheet_clipboard.h"

#include <QMimeData>
#include <initializer_list>

#include "record/record_texts.h"

namespace record {

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// A detail's line; an empty one keeps its value cell blank, to be filled in by hand.
void AddDetails(QList<QStringList>& lines, const CheckDetails& details,
                std::initializer_list<std::string CheckDetails::*> which) {
    for (const auto member : which) lines.append({QString::fromUtf8(DetailLabel(member)), Utf8(details.*member)});
}

}  // namespace

// The details frame the values: instrument, conditions and limit come before them, the people
// after the formula. Twelve values without details make 16 lines, the title included; with details
// there are 8 more, 5 above and 3 below.
QList<QStringList> CheckSheetCells(const CheckSheet& sheet) {
    QList<QStringList> lines;
    lines.append({Utf8(sheet.title)});
    lines.append({QString::fromUtf8(texts::kDate), Utf8(sheet.pressedAt)});
    const bool details = AnyGiven(sheet.details);
    if (details) {
        AddDetails(lines, sheet.details, {&CheckDetails::model, &CheckDetails::serial, &CheckDetails::weather, &CheckDetails::imaging});
        lines.append({QString::fromUtf8(kLimitLabel), Utf8(LimitText(sheet.details.limitSeconds)), QString::fromUtf8(kLimitUnit)});
    }
    for (const CheckSheetRow& row : sheet.values) {
        QStringList cells = {Utf8(row.item), Utf8(row.value)};
        // A row without a unit has two cells, not an empty third one, which lets its value widen
        // in the HTML table.
        if (!row.unit.empty()) cells << Utf8(row.unit);
        lines.append(cells);
    }
    lines.append({QString::fromUtf8(texts::kVerdict), Utf8(sheet.verdict)});
    lines.append({QString::fromUtf8(texts::kFormula), Utf8(sheet.formula)});
    if (details) AddDetails(lines, sheet.details, {&CheckDetails::observer, &CheckDetails::recorder, &CheckDetails::checker});
    return lines;
}

QString CheckSheetPlainText(const CheckSheet& sheet) {
    QString text;
    for (const QStringList& cells : CheckSheetCells(sheet)) text += cells.join(u'\t') + u'\n';
    return text;
}

QString CheckSheetHtml(const CheckSheet& sheet) {
    constexpr int kColumns = 3;
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n<table border=\"1\">\n");
    bool first = true;
    for (const QStringList& cells : CheckSheetCells(sheet)) {
        const QString cell = first ? QStringLiteral("th") : QStringLiteral("td");
        first = false;
        html += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // A line with fewer cells than columns lets its last cell fill the rest of the row.
            const qsizetype span = i + 1 == cells.size() ? kColumns - i : 1;
            html += span > 1 ? QStringLiteral("<%1 colspan=\"%2\">").arg(cell).arg(span) : QStringLiteral("<%1>").arg(cell);
            // Details are free text, so characters such as < and & must be escaped. The text is
            // joined on rather than passed through arg(), so a % in it is not taken for a place
            // marker.
            html += cells[i].toHtmlEscaped() + QStringLiteral("</%1>").arg(cell);
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body></html>\n");
    return html;
}

QMimeData* CheckSheetMimeData(const CheckSheet& sheet) {
    auto* data = new QMimeData;
    data->setText(CheckSheetPlainText(sheet));
    data->setHtml(CheckSheetHtml(sheet));
    return data;
}

}  // namespace record
