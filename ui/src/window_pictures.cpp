#include "ui/window_pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <initializer_list>

namespace ui {

namespace {

// Only the sizes the window draws are read; the large ones belong to the installed icon
// theme. They are read as the PNGs they are: asked to guess, Qt would load every image
// plugin installed on the machine to look at them.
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
    return {Read("quorvel", {16, 24, 32, 48, 64}), Read("calculate", {32, 64}), Read("clock", {32, 64})};
}

QIcon IconOf(const QList<QImage>& images) {
    QIcon icon;
    for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace ui
