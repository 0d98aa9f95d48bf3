#pragma once

#include <QLabel>
#include <QTimer>
#include <chrono>

namespace ui {

// A short note in the look of a tool tip, in a window of its own above the owner (and no
// child of it: the owner's controls stay those of its table): it takes neither the focus
// nor a click, so nothing under it moves or stops working, and it goes by itself. Screen
// readers are told it as a notification each time it is shown.
class Notice : public QLabel {
    Q_OBJECT

public:
    explicit Notice(const QWidget& owner);

    // Shows text centred on centre (in the owner's coordinates) for about the time given.
    void Show(const QString& text, QPoint centre, std::chrono::milliseconds shown);

private:
    const QWidget& owner_;
    QTimer hide_;
};

}  // namespace ui
