#pragma once

#include <QPushButton>

namespace ui {

// A push button that shows its 32 × 32 picture centred in the upper part of its face and
// its caption centred beneath, as the platform's own buttons with pictures do.
class PictureButton : public QPushButton {
public:
    PictureButton(const QIcon& picture, const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
