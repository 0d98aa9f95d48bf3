// The floor the toolkit and the font set: a window of the program's client size (675x568)
// with one CJK caption in the Song face the program falls back to, AR PL UMing CN 9 pt.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPointSizeF(9);
    QLabel label(QStringLiteral("仪器距近标尺距离D1="));
    label.setFont(font);
    label.setWindowTitle(QStringLiteral("Minimal"));
    label.resize(675, 568);
    label.show();
    return QApplication::exec();
}
