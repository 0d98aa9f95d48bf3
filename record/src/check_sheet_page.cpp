#include "record/check_sheet_page.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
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
constexpr double kFillInInset = 1;        // a filled-in value's inset from its line's start
constexpr double kSmallestPoints = 6;     // a long value shrinks to fit its line down to this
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
    // A label and the line after it, blank for handwriting or with value written on it;
    // returns where the next fill-in may start.
    double FillIn(double left, double top, const QString& label, const QString& value = {}) {
        Text(left, top, page::kLabelWidth, page::kLineHeight, label);
        const double start = left + page::kLabelWidth;
        if (!value.isEmpty()) Fitted(start + page::kFillInInset, top, page::kFillInLength - 2 * page::kFillInInset, value);
        Line(start, top + page::kLineHeight - 1.5, page::kFillInLength);
        return start + page::kFillInLength + page::kFillInSpacing;
    }

private:
    // One line of text in width, in a smaller size where it would not fit, cut short with an
    // ellipsis only where even that does not.
    void Fitted(double left, double top, double width, const QString& text) {
        const QFont normal = painter_.font();
        QFont font = normal;
        const double natural = painter_.fontMetrics().horizontalAdvance(text) / scale_;
        constexpr double kRoom = 0.95;  // for the advances' rounding to device pixels
        if (natural > width)
            font.setPointSizeF(qMax(page::kSmallestPoints, normal.pointSizeF() * kRoom * width / natural));
        painter_.setFont(font);
        Text(left, top, width, page::kLineHeight,
             painter_.fontMetrics().elidedText(text, Qt::ElideRight, int(width * scale_)));
        painter_.setFont(normal);
    }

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

void DrawCheckSheet(QPainter& painter, const QPagedPaintDevice& device, const CheckSheet& sheet) {
    const QRectF printable = device.pageLayout().paintRect(QPageLayout::Millimeter);
    Sheet s(painter, device.logicalDpiX() / 25.4);
    const double width = printable.width();
    const CheckDetails& details = sheet.details;
    const bool given = AnyGiven(details);  // else the page as it was before details existed
    const auto detail = [&](std::string CheckDetails::*member) { return Utf8(details.*member); };
    const auto label = [](std::string CheckDetails::*member) { return Labelled(DetailLabel(member)); };
    double y = 0;

    painter.setFont(fonts::SongFont(page::kTitlePoints, false, fonts::Coverage::EveryLocale));
    s.Text(0, y, width, page::kTitleHeight, Utf8(sheet.title), Qt::AlignHCenter);
    y += page::kTitleHeight + page::kGap;

    painter.setFont(fonts::SongFont(page::kTextPoints, false, fonts::Coverage::EveryLocale));
    s.Text(0, y, width, page::kLineHeight, QStringLiteral("检校") + Labelled(texts::kDate) + Utf8(sheet.pressedAt));
    y += page::kLineHeight;
    const auto pair = [&](std::string CheckDetails::*first, std::string CheckDetails::*second) {
        s.FillIn(s.FillIn(0, y, label(first), detail(first)), y, label(second), detail(second));
    };
    pair(&CheckDetails::model, &CheckDetails::serial);
    if (given) {
        y += page::kLineHeight;
        pair(&CheckDetails::weather, &CheckDetails::imaging);
    }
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

    if (given) {
        s.Text(0, y, width, page::kLineHeight,
               Labelled(kLimitLabel) + Utf8(LimitText(details.limitSeconds)) + QString::fromUtf8(kLimitUnit));
        y += page::kLineHeight;
    }
    s.Text(0, y, width, page::kLineHeight, Labelled(texts::kVerdict) + Utf8(sheet.verdict));
    y += page::kLineHeight;
    s.Text(0, y, width, page::kLineHeight, Labelled(texts::kFormula) + Utf8(sheet.formula));
    y += page::kLineHeight + 2 * page::kGap;

    for (const auto who : {&CheckDetails::observer, &CheckDetails::recorder}) {
        s.FillIn(0, y, label(who), detail(who));
        y += page::kLineHeight + page::kGap;
    }
    s.FillIn(s.FillIn(0, y, label(&CheckDetails::checker), detail(&CheckDetails::checker)), y, Labelled(texts::kDate));
}

}  // namespace record
