/*
 * Draws the i-angle of the checks over time against the band of the limit. DriftPlot only holds
 * the points and the limit; on each paint it hands them to PaintDrift with inks taken from its
 * palette. PaintDrift gets its geometry from a DriftLayout and needs no widget, just a painter and
 * an area. The layout fixes both scales on construction, and the band, the labels and the points
 * are placed through it, so they agree.
 */
#include "history/drift_plot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "colours/readable_ink.h"

namespace history {

namespace {

constexpr double kMinimumContrast = 3.0;  // graphics and large text, as in the window
constexpr qreal kPointRadius = 3.0;
constexpr qreal kOverRadius = 5.0;
// With a limit of 20 and no point beyond it the scale reaches 25, so the band's edge stands at 80%
// of the way from the zero line to the top.
constexpr double kHeadroom = 1.25;  // the band's edge sits below the top, the farthest point too
constexpr qreal kBandTint = 0.14;

// A share of 0 gives a and a share of 1 gives b.
QColor Mix(const QColor& a, const QColor& b, qreal share) {
    const auto mix = [share](int x, int y) { return qRound(x * (1 - share) + y * share); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QString Seconds(double value) { return QString::number(value, 'f', 0) + QStringLiteral("″"); }

}  // namespace

// The ground comes first because the other inks are fitted to it. The band is mixed from the
// edge's final ink, so the two keep the same hue on a light or a dark scheme.
DriftInks DriftInksOf(const QPalette& scheme) {
    DriftInks inks;
    inks.ground = scheme.color(QPalette::Base);
    inks.text = colours::ReadableInk(scheme.color(QPalette::Text), inks.ground, kMinimumContrast);
    inks.within = colours::ReadableInk(QColor(0, 110, 200), inks.ground, kMinimumContrast);
    inks.over = colours::ReadableInk(QColor(220, 0, 0), inks.ground, kMinimumContrast);
    inks.bandEdge = colours::ReadableInk(QColor(0, 150, 60), inks.ground, kMinimumContrast);
    inks.band = Mix(inks.ground, inks.bandEdge, kBandTint);
    return inks;
}

DriftLayout::DriftLayout(const QRectF& area, const std::vector<DriftPoint>& points, int limitSeconds, qreal textHeight) {
    // Room for the labels of the i-angle on the left and of the dates below.
    const qreal left = textHeight * 3.5, top = textHeight * 1.5, bottom = textHeight * 1.8, right = textHeight;
    plot_ = area.adjusted(left, top, -right, -bottom);
    // The scale is symmetric about zero, so only sizes count: with a limit of 20 and a point at
    // -32 the farthest is 32 and the reach 40.
    double farthest = limitSeconds;
    for (const DriftPoint& p : points) farthest = std::max(farthest, std::abs(double(p.iAngle)));
    reach_ = farthest * kHeadroom;
    if (!points.empty()) {
        // The points may come in any order, so the ends of the time axis are searched for.
        const auto [earliest, latest] = std::minmax_element(points.begin(), points.end(),
                                                            [](const DriftPoint& a, const DriftPoint& b) { return a.at < b.at; });
        first_ = earliest->at.toSecsSinceEpoch();
        span_ = latest->at.toSecsSinceEpoch() - first_;
    }
}

// Screen y grows downwards, hence the minus. With a reach of 25 and a plot 100 high, +20 lies 40
// above the centre.
qreal DriftLayout::YOf(double seconds) const { return plot_.center().y() - seconds / reach_ * plot_.height() / 2; }

QPointF DriftLayout::Place(const DriftPoint& point) const {
    // The points keep clear of the plot's edges; a single one stands in the middle.
    const qreal inset = kOverRadius * 2;
    const qreal width = plot_.width() - 2 * inset;
    // In a span of ten days a check made on the third day after the first has a share of 0.3. When
    // all times are equal the span is 0, and the fixed 0.5 avoids dividing by it.
    const qreal share = span_ > 0 ? qreal(point.at.toSecsSinceEpoch() - first_) / qreal(span_) : 0.5;
    return {plot_.left() + inset + share * width, YOf(double(point.iAngle))};
}

void PaintDrift(QPainter& painter, const QRectF& area, const std::vector<DriftPoint>& points, int limitSeconds,
                const DriftInks& inks) {
    // Paired with the restore at the end, so the caller gets its pen, brush and render hints back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const DriftLayout layout(area, points, limitSeconds, metrics.height());
    const QRectF plot = layout.Plot();
    painter.fillRect(area, inks.ground);

    // The band of the limit, with its edges; the edges are not antialiased into the fill.
    const QRectF band(QPointF(plot.left(), layout.YOf(limitSeconds)), QPointF(plot.right(), layout.YOf(-limitSeconds)));
    painter.fillRect(band, inks.band);
    painter.setPen(QPen(inks.bandEdge, 1.0, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), band.top()), QPointF(plot.right(), band.top()));
    painter.drawLine(QPointF(plot.left(), band.bottom()), QPointF(plot.right(), band.bottom()));

    painter.setPen(QPen(inks.text, 1.0));
    painter.drawRect(plot);
    painter.drawLine(QPointF(plot.left(), layout.YOf(0)), QPointF(plot.right(), layout.YOf(0)));
    const qreal labelWidth = plot.left() - area.left() - metrics.averageCharWidth();
    // The minus comes with the number but a plus does not, so it is added for values above zero:
    // +20″, 0″, -20″.
    for (double value : {double(limitSeconds), 0.0, -double(limitSeconds)}) {
        const QRectF box(area.left(), layout.YOf(value) - metrics.height() / 2, labelWidth, metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, value > 0 ? u'+' + Seconds(value) : Seconds(value));
    }
    painter.drawText(QRectF(area.left(), area.top(), area.width(), plot.top() - area.top()), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("i角 (限差 ±%1)").arg(Seconds(limitSeconds)));
    if (!points.empty()) {
        const auto [earliest, latest] = std::minmax_element(points.begin(), points.end(),
                                                            [](const DriftPoint& a, const DriftPoint& b) { return a.at < b.at; });
        const QRectF dates(plot.left(), plot.bottom(), plot.width(), area.bottom() - plot.bottom());
        const QString format = QStringLiteral("yyyy-MM-dd");
        painter.drawText(dates, Qt::AlignLeft | Qt::AlignVCenter, earliest->at.toString(format));
        // Checks that all fall on one day show that date once, at the left.
        if (latest->at.date() != earliest->at.date())
            painter.drawText(dates, Qt::AlignRight | Qt::AlignVCenter, latest->at.toString(format));
    }

    // The course in time order, then the points over it.
    std::vector<const DriftPoint*> inTime;
    for (const DriftPoint& p : points) inTime.push_back(&p);
    // Pointers are sorted because the caller's points are const. Points with equal times keep the
    // order they came in.
    std::stable_sort(inTime.begin(), inTime.end(), [](const DriftPoint* a, const DriftPoint* b) { return a->at < b->at; });
    QPainterPath course;
    for (const DriftPoint* p : inTime) {
        // Without the moveTo the path would start with a line from the origin.
        if (course.elementCount() == 0) course.moveTo(layout.Place(*p));
        else course.lineTo(layout.Place(*p));
    }
    painter.setPen(QPen(inks.within, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(course);
    painter.setPen(Qt::NoPen);
    // A check over the limit differs in size as well as in colour, so it can be told without
    // seeing the colour. Drawn after the course, the points cover its corners.
    for (const DriftPoint* p : inTime) {
        painter.setBrush(p->overLimit ? inks.over : inks.within);
        const qreal r = p->overLimit ? kOverRadius : kPointRadius;
        painter.drawEllipse(layout.Place(*p), r, r);
    }
    painter.restore();
}

DriftPlot::DriftPlot(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 160);
    setAccessibleName(QStringLiteral("i角随时间的变化"));
    setAccessibleDescription(QStringLiteral("图中的每次检校都在检校记录表中"));
}

// One limit serves the whole plot, whatever limits the checks were made with. update only
// schedules the repaint.
void DriftPlot::Show(std::vector<DriftPoint> points, int limitSeconds) {
    points_ = std::move(points);
    limitSeconds_ = limitSeconds;
    update();
}

void DriftPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The palette is read at each paint, so a change of scheme shows at the next one.
    PaintDrift(painter, rect(), points_, limitSeconds_, DriftInksOf(palette()));
}

}  // namespace history
