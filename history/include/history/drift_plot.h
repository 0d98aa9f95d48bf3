#pragma once

#include "calc/check_record.h"

#include <QColor>
#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <vector>

class QPainter;
class QPalette;

namespace history {

// One check on the plot: when, its i-angle, and whether it was over its limit.
struct DriftPoint {
    QDateTime at;
    float iAngle = 0;
    bool overLimit = false;
};

// The plot's colours on the scheme's base colour: the points, the lines and the texts reach
// 3:1 against it, the band is a light tint of its edges' ink.
struct DriftInks {
    QColor ground, text, within, over, band, bandEdge;
};
DriftInks DriftInksOf(const QPalette& scheme);

// Where everything lies in an area of the given size (device-independent pixels): time
// runs left to right, the i-angle upward, with 0 in the middle and room for ±limit and
// for every point.
class DriftLayout {
public:
    DriftLayout(const QRectF& area, const std::vector<DriftPoint>& points, int limitSeconds, qreal textHeight);
    QRectF Plot() const { return plot_; }
    QPointF Place(const DriftPoint& point) const;
    qreal YOf(double seconds) const;
    double Reach() const { return reach_; }  // the i-angle at the plot's top edge

private:
    QRectF plot_;
    qint64 first_ = 0, span_ = 0;  // seconds since the epoch of the first point, and to the last
    double reach_ = 1;
};

// Draws the band of ±limit, the axes with their labels, the i-angle's course and its points,
// those over their limit larger and in the over-limit ink.
void PaintDrift(QPainter& painter, const QRectF& area, const std::vector<DriftPoint>& points, int limitSeconds,
                const DriftInks& inks);

// The plot as a widget, painted at the screen's device pixel ratio.
class DriftPlot : public QWidget {
    Q_OBJECT

public:
    explicit DriftPlot(QWidget* parent = nullptr);
    void Show(std::vector<DriftPoint> points, int limitSeconds);
    QSize sizeHint() const override { return {480, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DriftPoint> points_;
    int limitSeconds_ = calc::kDefaultLimitSeconds;
};

}  // namespace history
