// The floor the toolkit and the font set: one window with one CJK caption in the same Song
// fallback face the program uses.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("AR PL UMing CN")});
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9);
    QLabel label(QStringLiteral("仪器距近标尺距离D1="));
    label.setFont(font);
    label.setWindowTitle(QStringLiteral("Minimal"));
    label.resize(675, 568);
    label.show();
    return QApplication::exec();
}
