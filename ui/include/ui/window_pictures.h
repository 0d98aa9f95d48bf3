#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

namespace ui {

// The window's three pictures, decoded, each in the sizes the window draws: its icon (title-
// and task-bar sizes) and the two button pictures with their 2x forms.
struct WindowPictures {
    QList<QImage> window;
    QList<QImage> calculate;
    QList<QImage> clock;
};

// Reads the pictures from the program's resources.
WindowPictures ReadWindowPictures();

// An icon holding exactly these images.
QIcon IconOf(const QList<QImage>& images);

}  // namespace ui
