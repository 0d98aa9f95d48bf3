/*
 * Draws an unfilled rounded frame that takes no focus and lets the mouse through to what lies
 * beneath.
 */
#include "ui/rounded_outline.h"

#include <QPainter>

namespace ui {

namespace {
constexpr qreal kCornerRadius = 8;  // pixels
}

RoundedOutline::RoundedOutline(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void RoundedOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen straddles its path; the half-pixel inset keeps the whole line inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}

}  // namespace ui
