// The program's own start-up, app::Application as main makes it: Qt's translation is in place
// before the window exists, and the program is known by its version and desktop entry.
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "ui/form1.h"

class AppStartTest : public QObject {
    Q_OBJECT

private slots:
    // Run with LANG=zh_CN.UTF-8: the fields' edit menu, which Qt writes itself, is Chinese.
    void qtsOwnTextsFollowTheUsersLanguage() {
        ui::Form1 form;
        const std::unique_ptr<QMenu> menu(form.findChild<QLineEdit*>(QStringLiteral("Text1"))->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) texts << action->text();
        const QString all = texts.join(u'|');
        for (const char* word : {"剪切", "复制", "粘贴", "全选"}) QVERIFY2(all.contains(QString::fromUtf8(word)), qPrintable(all));
    }

    void theProgramIsKnownByItsVersionAndDesktopEntry() {
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(QUORVEL_VERSION_TEXT));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(QUORVEL_APP_ID));
    }
};

int main(int argc, char* argv[]) {
    const app::Application application(argc > 0 ? argv[0] : nullptr);
    AppStartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "app_start_test.moc"
