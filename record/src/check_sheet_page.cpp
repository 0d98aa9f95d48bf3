#include "record/check_sheet_page.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "fonts/song_font.h"
#include "record/record_texts.h"

namespace record {

namespace {

// The whole page layout. Lengths are millimetres from the top left corner of the printable
// area (the page less its margins), text sizes are points. Everything stacks downwards from
// the title; change a number here and the rest follows.
namespace page {
constexpr double kMargin = 20;            // on all four sides of the A4 sheet
constexpr double kTitlePoints = 18;
constexpr double kTextPoints = 11;
constexpr double kTitleHeight = 14;       // the title line
constexpr double kLineHeight = 9;         // a line of text outside the table
constexpr double kGap = 5;                // between the blocks
constexpr double kRowHeight = 8;          // a table row
constexpr double kCellPadding = 2.5;      // text inset from a cell's left edge
constexpr double kItemColumn = 55;        // the table's three columns
constexpr double kValueColumn = 70;
constexpr double kUnitColumn = 25;
constexpr double kLabelWidth = 24;        // "仪器型号：" before a fill-in line
constexpr double kFillInLength = 50;      // a line left blank for handwriting
constexpr double kFillInSpacing = 10;     // between two fill-ins on one line
}  // namespace page

// Converts the page's millimetres to printer pixels and draws in them.
class Sheet {
public:
    Sheet(QPainter& painter, double pixelsPerMm) : painter_(painter), scale_(pixelsPerMm) {}

    QRectF Mm(double left, double top, double width, double height) const {
        return {left * scale_, top * scale_, width * scale_, height * scale_};
    }
    void Text(double left, double top, double width, double height, const QString& text,
              Qt::Alignment alignment = Qt::AlignLeft) {
        painter_.drawText(Mm(left, top, width, height), int(alignment | Qt::AlignVCenter), text);
    }
    void Box(double left, double top, double width, double height) { painter_.drawRect(Mm(left, top, width, height)); }
    void Line(double left, double top, double length) {
        painter_.drawLine(QPointF(left * scale_, top * scale_), QPointF((left + length) * scale_, top * scale_));
    }
    // A label and the blank line after it; returns where the next fill-in may start.
    double FillIn(double left, double top, const QString& label) {
        Text(left, top, page::kLabelWidth, page::kLineHeight, label);
        Line(left + page::kLabelWidth, top + page::kLineHeight - 1.5, page::kFillInLength);
        return left + page::kLabelWidth + page::kFillInLength + page::kFillInSpacing;
    }

private:
    QPainter& painter_;
    double scale_;
};

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// A line's label as the page writes it, before a colon.
QString Labelled(const char* label) { return QString::fromUtf8(label) + u'：'; }

}  // namespace

void SetUpCheckSheetPrinter(QPrinter& printer, const CheckSheet& sheet) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(page::kMargin, page::kMargin, page::kMargin, page::kMargin),
                                      QPageLayout::Millimeter));
    printer.setDocName(Utf8(sheet.documentName));
    printer.setCreator(QStringLiteral("Quorvel"));
}

void DrawCheckSheet(QPainter& painter, const QPrinter& printer, const CheckSheet& sheet) {
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    Sheet s(painter, printer.resolution() / 25.4);
    const double width = printable.width();
    double y = 0;

    painter.setFont(fonts::SongFont(page::kTitlePoints, false, fonts::Coverage::EveryLocale));
    s.Text(0, y, width, page::kTitleHeight, Utf8(sheet.title), Qt::AlignHCenter);
    y += page::kTitleHeight + page::kGap;

    painter.setFont(fonts::SongFont(page::kTextPoints, false, fonts::Coverage::EveryLocale));
    s.Text(0, y, width, page::kLineHeight, QStringLiteral("检校") + Labelled(texts::kDate) + Utf8(sheet.pressedAt));
    y += page::kLineHeight;
    const double next = s.FillIn(0, y, QStringLiteral("仪器型号："));
    s.FillIn(next, y, QStringLiteral("仪器编号："));
    y += page::kLineHeight + page::kGap;

    const double columns[] = {page::kItemColumn, page::kValueColumn, page::kUnitColumn};
    const auto row = [&](const QString& item, const QString& value, const QString& unit) {
        const QString cells[] = {item, value, unit};
        double x = 0;
        for (int i = 0; i < 3; ++i) {
            s.Box(x, y, columns[i], page::kRowHeight);
            s.Text(x + page::kCellPadding, y, columns[i] - 2 * page::kCellPadding, page::kRowHeight, cells[i]);
            x += columns[i];
        }
        y += page::kRowHeight;
    };
    row(QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("单位"));
    for (const CheckSheetRow& r : sheet.values) row(Utf8(r.item), Utf8(r.value), Utf8(r.unit));
    y += page::kGap;

    s.Text(0, y, width, page::kLineHeight, Labelled(texts::kVerdict) + Utf8(sheet.verdict));
    y += page::kLineHeight;
    s.Text(0, y, width, page::kLineHeight, Labelled(texts::kFormula) + Utf8(sheet.formula));
    y += page::kLineHeight + 2 * page::kGap;

    for (const char* who : {"观测者：", "记录者："}) {
        s.FillIn(0, y, QString::fromUtf8(who));
        y += page::kLineHeight + page::kGap;
    }
    s.FillIn(s.FillIn(0, y, QStringLiteral("检查者：")), y, Labelled(texts::kDate));
}

}  // namespace record
