#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

namespace ui {

// The window's three pictures, decoded, each in the sizes the window draws: its icon (title-
// and task-bar sizes) and the two button pictures with their 2x forms. Decoding is most of
// what a picture costs at start-up and needs no GUI thread, so the program reads them on a
// thread of its own while Qt starts; the window makes its icons of them on its own thread.
struct WindowPictures {
    QList<QImage> window;
    QList<QImage> calculate;
    QList<QImage> clock;
};

// Reads the pictures from the program's resources. Safe on any thread.
WindowPictures ReadWindowPictures();

// An icon holding exactly these images. GUI thread only.
QIcon IconOf(const QList<QImage>& images);

}  // namespace ui
