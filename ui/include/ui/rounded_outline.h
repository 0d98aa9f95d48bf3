#pragma once

#include <QWidget>

namespace ui {

// A rounded-rectangle outline, one pixel wide in the window-text colour, drawn over what
// lies beneath it; it fills nothing and takes no input.
class RoundedOutline : public QWidget {
public:
    explicit RoundedOutline(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
