/*
 * Paints a push button with its picture above its caption. The style draws only the bevel and the
 * focus frame; picture and text are placed here by hand, from the button's present size and font.
 */
#include "ui/picture_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

namespace {
constexpr int kPictureSize = 32;
constexpr int kCaptionGap = 3;
}  // namespace

PictureButton::PictureButton(const QIcon& picture, const QString& caption, QWidget* parent)
    : QPushButton(picture, caption, parent) {
    setIconSize(QSize(kPictureSize, kPictureSize));
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const int captionHeight = fontMetrics().height();
    // Centres picture, gap and caption as one block: at height 80 with a 15-pixel font line, top
    // is (80 - 32 - 3 - 15) / 2 = 15.
    const int top = (height() - kPictureSize - kCaptionGap - captionHeight) / 2;
    const QRect pictureRect((width() - kPictureSize) / 2, top, kPictureSize, kPictureSize);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&painter, pictureRect, Qt::AlignCenter, mode);

    // QRect::bottom() is the picture's last row, 46 when top is 15; the + 1 steps past it, so the
    // caption starts at 50.
    const QRect captionRect(0, pictureRect.bottom() + 1 + kCaptionGap, width(), captionHeight);
    painter.drawItemText(captionRect, Qt::AlignHCenter | Qt::AlignTop, palette(), isEnabled(), text(),
                         QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace ui
