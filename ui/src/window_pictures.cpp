#include "ui/window_pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <initializer_list>

namespace ui {

namespace {

// The sizes built in (ui/CMakeLists.txt). They are read as the PNGs they are: asked to guess,
// Qt would load every image plugin installed on the machine to look at them.
QList<QImage> Read(const char* stem, std::initializer_list<int> sizes) {
    QList<QImage> images;
    for (int size : sizes) {
        QImageReader reader(QStringLiteral(":/icons/%1-%2.png").arg(QString::fromLatin1(stem)).arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        images << reader.read();
    }
    return images;
}

}  // namespace

WindowPictures ReadWindowPictures() {
    return {Read("quorvel", {QUORVEL_WINDOW_ICON_SIZES}), Read("calculate", {QUORVEL_BUTTON_PICTURE_SIZES}),
            Read("clock", {QUORVEL_BUTTON_PICTURE_SIZES})};
}

QIcon IconOf(const QList<QImage>& images) {
    QIcon icon;
    for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace ui
