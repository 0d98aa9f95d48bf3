// Every box of the program under a real window manager, openbox as Debian ships it: its
// title bar shows the whole title. The title is told by its pixels: openbox's theme writes an
// active title in pure white and an inactive one in #70747d, so the columns holding either
// are counted in the box's title bar and in that of a window wide enough for any title; the
// two show the same text only when the box's title is not cut short.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "boxes/message_box.h"
#include "command/calculate_command.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace {

// openbox frames every window alike; Qt learns the frame of some windows late or never, so
// the frame is taken from the main window's.
QMargins frameMargins;

// Columns of the window's title bar (the frame above its client area) that hold the title's ink.
int TitleColumns(QWidget& window) {
    const QRect client = window.geometry(), frame = client.marginsAdded(frameMargins);
    const QImage bar = window.screen()
                           ->grabWindow(0, frame.x(), frame.y(), frame.width(), client.y() - frame.y())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
    int columns = 0;
    for (int x = 0; x < bar.width(); ++x)
        for (int y = 0; y < bar.height(); ++y)
            if (const QRgb ink = bar.pixel(x, y); ink == qRgb(0xff, 0xff, 0xff) || ink == qRgb(0x70, 0x74, 0x7d)) {
                ++columns;
                break;
            }
    return columns;
}

// Waits until openbox has framed the window and drawn it.
[[nodiscard]] bool Framed(QWidget& window) {
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    QTest::qWait(500);
    return true;
}

}  // namespace

class MessageBoxOpenboxTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QProcess openbox_;
    std::unique_ptr<QWidget> owner_;

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_.path());  // openbox's own default settings
        openbox_.setProcessEnvironment(environment);
        // openbox runs its start-up command once it manages the screen.
        const QString ready = home_.filePath(QStringLiteral("ready"));
        openbox_.setProcessChannelMode(QProcess::ForwardedChannels);
        openbox_.start(QStringLiteral("openbox"),
                       {QStringLiteral("--sm-disable"), QStringLiteral("--startup"), QStringLiteral("touch ") + ready});
        QVERIFY2(openbox_.waitForStarted(), "openbox did not start");
        QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(ready); }, 10000), "openbox did not get ready");
        owner_ = std::make_unique<ui::Form1>();  // the boxes take its face and icon
        owner_->show();
        QVERIFY2(QTest::qWaitFor([&] { return owner_->frameGeometry() != owner_->geometry(); }, 5000),
                 "openbox did not frame the window");
        const QRect frame = owner_->frameGeometry(), client = owner_->geometry();
        frameMargins = QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                                frame.bottom() - client.bottom());
    }
    void cleanupTestCase() {
        owner_.reset();
        openbox_.terminate();
        openbox_.waitForFinished();
    }

    void theWholeTitleIsShown_data() {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        const int error = int(command::IconStyle::Error), information = int(command::IconStyle::Information);
        // The refusals' box is narrowest with the shortest prompt.
        QTest::newRow("missing distance") << "请输入距离!" << "提示" << error;
        QTest::newRow("D1 greater than D2") << "D1应小于D2!" << "提示" << error;
        QTest::newRow("missing reading") << "请输入标尺读数!" << "提示" << error;
        QTest::newRow("over the limit") << "i角>20,超限!" << "请检校" << error;
        QTest::newRow("within the limit") << "符合要求,可以使用" << "合格" << information;
        QTest::newRow("print failed") << "无法打印：" << "打印检校记录" << error;
    }
    void theWholeTitleIsShown() {
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(int, icon);

        int shown = -1;
        QSize size;
        window_test::WhileModal<QMessageBox>(
            [&] {
                boxes::ShowMessageBox(*owner_, {prompt.toStdString(), title.toStdString(), command::IconStyle(icon)});
            },
            [&](QMessageBox& box) {
                if (Framed(box)) shown = TitleColumns(box);
                size = box.size();
                box.button(QMessageBox::Ok)->click();
            });

        QWidget wide;  // as wide as the screen: openbox shows any title whole
        wide.setWindowTitle(title);
        wide.setWindowIcon(owner_->windowIcon());
        wide.setFixedSize(900, 80);
        wide.show();
        QVERIFY(Framed(wide));
        const int whole = TitleColumns(wide);
        wide.close();
        QVERIFY(whole > 0);
        QVERIFY2(shown == whole, qPrintable(QStringLiteral("%1 of the title's %2 columns shown in a box %3 px wide")
                                                .arg(shown).arg(whole).arg(size.width())));
    }
};

QTEST_MAIN(MessageBoxOpenboxTest)
#include "message_box_openbox_test.moc"
