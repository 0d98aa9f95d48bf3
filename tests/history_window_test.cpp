// Saving from the real window and the history window over the saved checks: nothing is
// written until the user saves, a failed save says so, and the table, its CSV, its copy and
// the plot show the checks of the chosen instrument.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#endif

#include "colours/readable_ink.h"
#include "history/check_store.h"
#include "history/drift_plot.h"
#include "history/history_window.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace {

using namespace window_test;

// Every file and folder under dir.
QStringList Everything(const QString& dir) {
    // Hidden and system entries count too, so a stray dot file or a leftover journal makes an
    // "empty folder" comparison fail. The entries are full paths, and folders are listed beside
    // the files in them.
    QStringList found;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next();
    return found;
}

// Opens the context menu by sending the label a right-click event, then reads the menu that the
// form holds under its object name. sendEvent returns only after the event is handled, so the menu
// exists when it is looked up. A greyed entry gets the suffix " (disabled)", which lets one list
// comparison cover the texts, their order and their state.
QStringList MenuEntries(QWidget& form) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), form.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Child<QLabel>(form, "Label9"), &click);
    auto* menu = form.findChild<QMenu*>(QStringLiteral("checkSheetMenu"));
    QStringList entries;
    for (QAction* a : menu->actions()) entries << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    // Closed here so that the open popup does not take the key presses and clicks a test sends
    // next.
    menu->close();
    return entries;
}

// Builds a saved check without going through the window. Only the serial, angle, time and limit
// vary; the readings stay the same, so they do not work out to the given angle.
history::StoredCheck Check(const QString& serial, float iAngle, const QDateTime& at, int limit = 20) {
    history::StoredCheck c;
    c.checkedAt = at;
    // The 1486 and 1470 before the last two values are what the table shows as a2' and b2'.
    c.record = {5, 45, 40000, 50000, 1455, 1488, 1440, 1470, 1486, 1470, 1.5f, iAngle};
    c.heightDiffs = {15, 18};
    // The limit itself counts as over, on both sides of zero: with limit 15, -16.2 and -15 are
    // over and 14.9 is not.
    c.overLimit = iAngle >= float(limit) || iAngle <= -float(limit);
    // The observer's name holds a comma, a space and double quotes on purpose: the CSV must quote
    // it and the HTML copy must escape it.
    c.details = {"DSZ2", serial.toStdString(), "张, \"三\"", "李四", "王五", "晴", "清晰", limit};
    return c;
}

// Local time, as the table shows it. Tests add days to it, so addDays(30) gives 2026-07-01 08:00.
const QDateTime kStart(QDate(2026, 6, 1), QTime(8, 0));

}  // namespace

// Qt Test runs init() before and cleanup() after every test slot, so each test starts with an
// empty data folder and no database. A test that needs saved checks writes them itself, and tests
// do not depend on one another's order.
class HistoryWindowTest : public QObject {
    Q_OBJECT

private:
    // Owns the folder that holds the test's database and exports. Destroying it deletes the folder
    // with its contents, so windows and stores are locals of the tests and are gone before
    // cleanup() runs.
    std::unique_ptr<QTemporaryDir> data_;
    // Asked afresh at each call, so it follows the folder that init() has just set up.
    QString DatabasePath() const { return history::DefaultDatabasePath(); }

    // Calculates the worked example on a new window and answers the verdict box.
    std::unique_ptr<ui::Form1> CheckedWindow(const QStringList& fields = kWorked) {
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // window. Trouble with activation is therefore only a warning here, and the test's own
        // checks decide.
        auto form = std::make_unique<ui::Form1>();
        if (!ShowActive(*form)) qWarning("the window did not come to the front");
        TypeFields(*form, fields);
        PressCalculate(*form);
        // The verdict box took the activation. Shortcuts such as Ctrl+S reach only the active
        // window, so the form is brought back before the test goes on.
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not come back to the front");
        return form;
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
#if defined(_WIN32)
        // Windows finds the per-user folder through the shell, not the environment: each
        // test's is a fresh folder under Qt's test location, named as the application.
        QStandardPaths::setTestModeEnabled(true);
        // The last part of the location is the application name, which the previous test has
        // changed. Its parent is the same folder each time.
        const QString tests = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absolutePath();
        // QTemporaryDir creates only its own last folder, so the parent has to be there first.
        QVERIFY(QDir().mkpath(tests));
        data_ = std::make_unique<QTemporaryDir>(tests + QStringLiteral("/quorvel-XXXXXX"));
        // With the folder's name as the application name, the application data location becomes
        // the temporary folder itself.
        QCoreApplication::setApplicationName(QFileInfo(data_->path()).fileName());
#else
        data_ = std::make_unique<QTemporaryDir>();
        // Set before DatabasePath() is first asked in the test, because the data location is
        // worked out from this variable.
        qputenv("XDG_DATA_HOME", data_->path().toLocal8Bit());
#endif
        // A guard for the user's own data: if the path lay outside the temporary folder, the tests
        // would write to and delete from the real database. When this fails in init(), Qt Test
        // does not run the test slot.
        QVERIFY(DatabasePath().startsWith(data_->path()));
    }
    void cleanup() { data_.reset(); }

    void aSessionThatNeverSavesLeavesNoFile() {
        {
            // The inner scope destroys the form and its history window before the folder is
            // listed, so anything written on closing would be found as well.
            auto form = CheckedWindow();
            QCOMPARE(MenuEntries(*form), (QStringList{"复制检校记录", "打印检校记录...", "检校信息...", "保存检校记录", "检校历史"}));
            Child<QAction>(*form, "showHistory")->trigger();
            auto* window = form->findChild<history::HistoryWindow*>();
            QVERIFY(window && window->isVisible());
            // The history window is a child of the form, which owns it and through which it is
            // found, yet it must still be a top-level window.
            QVERIFY(window->isWindow());
            QCOMPARE(window->windowTitle(), QStringLiteral("检校历史"));
            // There is no database yet. Opening the history must show an empty list and must not
            // create the file, which the listing below confirms.
            QVERIFY(window->ShownChecks().empty());
            window->close();
        }
        QCOMPARE(Everything(data_->path()), QStringList());
    }

    // The program itself, started in a home of its own and ended: the start-up's look for
    // saved details leaves nothing there.
    void theProgramStartsAndEndsWritingNothing() {
#if !defined(QUORVEL_PROGRAM)
        QSKIP("the program is tested where it is built for this system");
#else
        QTemporaryDir home;
        // Starts empty, so only the variables inserted below reach the program. XDG_DATA_HOME from
        // init() is not passed on, and the program's folders follow from HOME.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        // The runtime folder must belong to the user alone. It is made beforehand and is the one
        // entry allowed to remain at the end.
        QVERIFY(QDir().mkdir(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVEL_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        QTest::qWait(1500);  // the window is up and its clock has ticked
        // A program that had crashed at start-up would leave nothing behind either, so it must
        // still be running for the empty home to mean anything.
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        // The listing goes into subfolders, so this also shows that nothing was left inside the
        // run folder.
        QCOMPARE(Everything(home.path()), QStringList{home.filePath(QStringLiteral("run"))});
#endif
    }

    void saveIsGreyedUntilACheckAndOnceItIsSaved() {
        ui::Form1 form;
        QVERIFY(ShowActive(form));
        QCOMPARE(MenuEntries(form), (QStringList{"复制检校记录 (disabled)", "打印检校记录... (disabled)", "检校信息...",
                                                 "保存检校记录 (disabled)", "检校历史"}));
        // The shortcut belongs to the greyed action, so pressing it before any check has been
        // calculated must not even create the database.
        QTest::keyClick(Child<QLineEdit>(form, "Text5"), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!QFileInfo::exists(DatabasePath()));

        auto checked = CheckedWindow();
        QTest::keyClick(Child<QLineEdit>(*checked, "Text3"), Qt::Key_S, Qt::ControlModifier);  // from a field
        QVERIFY(QFileInfo::exists(DatabasePath()));
        QVERIFY(!Child<QAction>(*checked, "saveCheck")->isEnabled());
        std::vector<history::StoredCheck> checks;
        // No details were entered in this session, so the check is filed under an empty serial.
        QVERIFY(history::CheckStore(DatabasePath()).ChecksOf("", checks));
        QCOMPARE(checks.size(), std::size_t(1));
        // QCOMPARE compares floats with a small relative tolerance, so the calculated angle need
        // not match 6.9f bit for bit.
        QCOMPARE(checks[0].record.iAngle, 6.9f);
        QCOMPARE(checks[0].record.a2Prime, 1486.0f);
        QCOMPARE(checks[0].heightDiffs.heightDiff2, 18.0f);
        QVERIFY(!checks[0].overLimit);
        QVERIFY(qAbs(checks[0].checkedAt.secsTo(QDateTime::currentDateTime())) < 60);

        // The next check may be saved again, and the history shows both, newest first.
        TypeFields(*checked, {"1", "41", "1455", "1440", "1493", "1470"});
        PressCalculate(*checked);
        // Saving greyed the action; a new calculation must enable it again.
        QVERIFY(Child<QAction>(*checked, "saveCheck")->isEnabled());
        Child<QAction>(*checked, "saveCheck")->trigger();
        Child<QAction>(*checked, "showHistory")->trigger();
        auto* window = checked->findChild<history::HistoryWindow*>();
        auto* table = Child<QTableWidget>(*window, "checks");
        QCOMPARE(table->rowCount(), 2);
        // Row 0 is the later check, shown as 20 and marked over the limit. Row 1 is the first one,
        // 6.9, with the limit of 20 it was saved under.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("20"));
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("超限"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("6.9"));
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("±20"));
    }

    // The details a check was saved with, its limit among them, start the next session.
    void theNextSessionStartsWithTheLastSavedDetails() {
        const record::CheckDetails details{"DSZ2", "S-1024", "王芳", "李明", "赵强", "阴", "稍有抖动", 15};
        {
            ui::Form1 first;
            // With nothing saved yet, a window starts with default details.
            QCOMPARE(first.SessionDetails(), record::CheckDetails{});
            first.SetSessionDetails(details);
            auto checked = CheckedWindow({"1", "41", "1455", "1440", "1492", "1470"});  // 17.4″: over 15, not 20
            checked->SetSessionDetails(details);
            // CheckedWindow calculated before the details were set. Calculating again judges 17.4
            // by the limit of 15, and the overLimit check below would fail if the default of 20
            // were still used.
            PressCalculate(*checked);
            Child<QAction>(*checked, "saveCheck")->trigger();
        }
        std::vector<history::StoredCheck> checks;
        QVERIFY(history::CheckStore(DatabasePath()).ChecksOf("S-1024", checks));
        QCOMPARE(checks.size(), std::size_t(1));
        QVERIFY(checks[0].details == details);
        QVERIFY(checks[0].overLimit);
        ui::Form1 next;
        next.show();  // read after the first paint
        // Polls until the details arrive, since the window reads them only after its first paint.
        QTRY_VERIFY(next.SessionDetails() == details);
    }

    void aFailedSaveSaysWhatHappenedAndKeepsTheFile() {
        // SQLite creates a missing file but not the folders above it.
        QVERIFY(QDir().mkpath(QFileInfo(DatabasePath()).absolutePath()));
        {
            // A named connection stays apart from the others in the process. The braces end the
            // life of db and its query first, because removeDatabase must not be called while they
            // still use the connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(DatabasePath());
            QVERIFY(db.open());
            // Writes a schema version higher than the store knows into the file, which makes it
            // look like the work of a newer program. This write also brings the file into being.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 9"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        QFile file(DatabasePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        auto form = CheckedWindow();
        // The failed save opens a message box while trigger() is still running, so the trigger is
        // handed over as a function and the box is answered from within that call.
        const SeenBox box = AnswerTheBox(*form, [&] { Child<QAction>(*form, "saveCheck")->trigger(); });
        QVERIFY(box.shown);
        QCOMPARE(box.title, QStringLiteral("保存检校记录"));
        QVERIFY2(box.prompt.startsWith(QStringLiteral("无法保存：数据库由较新版本")), qPrintable(box.prompt));
        QVERIFY(box.icon == QMessageBox::Critical);
        QVERIFY(Child<QAction>(*form, "saveCheck")->isEnabled());  // still to be saved
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reopening starts at the first byte again, so the whole file is compared: a refused save
        // must not change a single one.
        QCOMPARE(file.readAll(), before);
    }

    void theTableTheCsvAndTheCopyShowTheChosenInstrument() {
        {
            history::CheckStore store(DatabasePath());
            QVERIFY(store.Save(Check("1024", 6.9f, kStart)));
            QVERIFY(store.Save(Check("1024", -16.2f, kStart.addDays(30), 15)));
            // Saved last but listed first below, so the list of instruments does not follow the
            // order of saving.
            QVERIFY(store.Save(Check("0777", 1.0f, kStart.addDays(1))));
        }
        history::CheckStore store(DatabasePath());
        // The store is declared before the window and so is destroyed after it, which keeps it
        // valid for as long as the window may use it.
        history::HistoryWindow window(store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* instruments = Child<QListWidget>(window, "instruments");
        QCOMPARE(instruments->count(), 2);
        QCOMPARE(instruments->item(0)->text(), QStringLiteral("0777（DSZ2），1次"));
        // Choosing the instrument fills the table; everything below, the export and the copy
        // included, is about serial 1024.
        instruments->setCurrentRow(1);

        const QStringList header = {"日期", "i角(秒)", "检校值a2'(mm)", "检校值b2'(mm)", "限差(秒)", "结论", "观测者"};
        // The newest check comes first. Its -16.2 is over because it is judged by its own limit of
        // 15; by 20 it would have passed.
        const QStringList newest = {"2026-07-01 08:00:00", "-16.2", "1486", "1470", "±15", "超限", "张, \"三\""};
        auto* table = Child<QTableWidget>(window, "checks");
        QCOMPARE(table->rowCount(), 2);
        QStringList shown;
        for (int c = 0; c < table->columnCount(); ++c) shown << table->horizontalHeaderItem(c)->text();
        QCOMPARE(shown, header);
        shown.clear();
        for (int c = 0; c < table->columnCount(); ++c) shown << table->item(0, c)->text();
        QCOMPARE(shown, newest);

        // What a screen reader is told of the table.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table);
        QVERIFY(access && access->tableInterface());
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("检校记录"));
        QCOMPARE(access->tableInterface()->rowCount(), 2);
        QCOMPARE(access->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("-16.2"));

        const QString csv = data_->filePath(QStringLiteral("检校历史.csv"));
        // ExportTo returns an empty string on success and otherwise the reason, in words for the
        // user.
        QCOMPARE(window.ExportTo(csv), QString());
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The three-byte UTF-8 mark lets spreadsheet programs recognise the encoding of the
        // Chinese text. It is cut off before the text is split into lines.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4);  // the header, two checks and the end of the last line
        QCOMPARE(lines[0], header.join(u','));
        // A field with a comma or quotes is wrapped in quotes and each quote inside is doubled, so
        // 张, "三" stays one column.
        QCOMPARE(lines[1], QStringLiteral("2026-07-01 08:00:00,-16.2,1486,1470,±15,超限,\"张, \"\"三\"\"\""));
        QCOMPARE(lines[2].section(u',', 0, 1), QStringLiteral("2026-06-01 08:00:00,6.9"));

        QTest::mouseClick(Child<QPushButton>(window, "copyChecks"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->mimeData()->text();
        QCOMPARE(copied.split(u'\n')[1], newest.join(u'\t'));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(QStringLiteral("<td>张, &quot;三&quot;</td>")));
    }

    // The proposed export name never makes a subfolder nor a name Windows refuses.
    void theExportNameKeepsTheSerialToOneName_data() {
        // Qt Test runs the slot of the same name without _data once for each row added here.
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("name");
        // Without a serial the dash before it is dropped too.
        QTest::newRow("none") << "" << "检校历史.csv";
        QTest::newRow("plain") << "DS-1024" << "检校历史-DS-1024.csv";
        QTest::newRow("folder and drive") << "A/B:1" << "检校历史-A-B-1.csv";
        // Each refused character becomes one dash, so the eight digits come out joined by seven
        // dashes.
        QTest::newRow("each refused one") << "1\\2*3?4\"5<6>7|8" << "检校历史-1-2-3-4-5-6-7-8.csv";
        // Tab, newline and DEL (0x7f) are replaced too, even at the end: the C followed by DEL
        // gives "C-".
        QTest::newRow("control characters") << "A\tB\nC\x7f" << "检校历史-A-B-C-.csv";
    }
    void theExportNameKeepsTheSerialToOneName() {
        QFETCH(QString, serial);
        QFETCH(QString, name);
        QCOMPARE(history::ExportFileName(serial), name);
    }

    void aCheckIsDeletedOnlyWhenConfirmed() {
        {
            history::CheckStore store(DatabasePath());
            QVERIFY(store.Save(Check("1024", 6.9f, kStart)));
            QVERIFY(store.Save(Check("1024", 8.1f, kStart.addDays(7))));
        }
        history::CheckStore store(DatabasePath());
        history::HistoryWindow window(store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* table = Child<QTableWidget>(window, "checks");
        QString asked;
        // Cancel comes first. The second round must ask about the same date, 2026-06-08, which
        // shows that cancelling left the newest check in place.
        for (const char* answer : {"取消", "删除"}) {
            // Selected anew in each round, so the button has a row to act on whatever the last
            // round did to the selection.
            table->selectRow(0);
            // The click does not return until the box is closed, so the second function answers it
            // while the click is still being handled.
            WhileModal<QMessageBox>([&] { QTest::mouseClick(Child<QPushButton>(window, "deleteCheck"), Qt::LeftButton); },
                                    [&](QMessageBox& box) {
                                        asked = box.text();
                                        for (QAbstractButton* b : box.buttons())
                                            if (b->text() == QString::fromUtf8(answer)) b->click();
                                    });
            QVERIFY2(asked.contains(QStringLiteral("2026-06-08 08:00:00")), qPrintable(asked));
        }
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("6.9"));
        std::vector<history::StoredCheck> checks;
        // Read from the store, not the table, to show that the row is gone from the database and
        // not just from view.
        QVERIFY(store.ChecksOf("1024", checks));
        QCOMPARE(checks.size(), std::size_t(1));
    }

    // Export never opens a pipe (which would block until a reader comes) and never spoils
    // the file it replaces.
    void aFailedExportKeepsTheOldFile() {
#if !defined(Q_OS_UNIX)
        QSKIP("needs POSIX pipes and file size limits");
#else
        {
            history::CheckStore store(DatabasePath());
            // The date and the two readings alone take about 30 bytes a row, so fifty rows are
            // well past the 1024-byte limit set below.
            for (int i = 0; i < 50; ++i) QVERIFY(store.Save(Check("1024", float(i), kStart.addDays(i))));
        }
        history::CheckStore store(DatabasePath());
        history::HistoryWindow window(store);

        const QString pipe = data_->filePath(QStringLiteral("pipe.csv"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(window.ExportTo(pipe).contains(QStringLiteral("不是普通文件")));
        // The pipe must still be a pipe: a refused export must not put an ordinary file in its
        // place.
        QVERIFY(!QFileInfo(pipe).isFile());

        const QString old = data_->filePath(QStringLiteral("old.csv"));
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the old export\n");
        file.close();
        // By default this signal ends the process, and the test run with it.
        std::signal(SIGXFSZ, SIG_IGN);  // as the program does: a write past the limit fails instead
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard limit stays as it was, since an ordinary
        // process could not raise it again.
        const rlimit small{1024, before.rlim_max};  // the export is larger
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QString why = window.ExportTo(old);
        // Restored before the result is checked: a failing QVERIFY2 returns at once and would
        // leave the limit on for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &before);
        QVERIFY2(why.contains(QStringLiteral("原文件保持不变")), qPrintable(why));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the old export\n"));
        // The pattern also matches a temporary file named after the target with a suffix, so a
        // half-written one left behind fails the test.
        QCOMPARE(QDir(data_->path()).entryList({QStringLiteral("old.csv*")}, QDir::Files | QDir::Hidden), QStringList{"old.csv"});
#endif
    }

    // Rendered at twice the pixels: inside the band its tint, on a check over its limit the
    // over-limit ink, on one within it the within ink.
    void thePlotDrawsTheBandAndMarksTheChecksOverTheLimit() {
        // With a limit of 20 only the middle point, 23.5, is over. The flags are given here and
        // not worked out from the angles.
        const std::vector<history::DriftPoint> points = {
            {kStart, 4.0f, false}, {kStart.addDays(10), 23.5f, true}, {kStart.addDays(20), -8.0f, false}};
        const history::DriftInks inks = history::DriftInksOf(QApplication::palette());
        const QRectF area(0, 0, 400, 200);
        QImage image(800, 400, QImage::Format_ARGB32);
        // The painter works in 400 by 200 logical units while the image has 800 by 400 pixels.
        image.setDevicePixelRatio(2);
        QPainter painter(&image);
        painter.setFont(QApplication::font());
        history::PaintDrift(painter, area, points, 20, inks);
        // Gives the positions PaintDrift used only if the area, points, limit and font height are
        // the same as in that call. The font is read from the painter before it ends.
        const history::DriftLayout layout(area, points, 20, QFontMetricsF(painter.font()).height());
        painter.end();

        // Turns a logical position into a pixel of the doubled image: (10, 20) is read at (20,
        // 40).
        const auto pixel = [&](QPointF at) { return image.pixelColor((at * 2).toPoint()); };
        const QPointF inBand(layout.Plot().left() + 3, layout.YOf(10));
        QCOMPARE(pixel(inBand), inks.band);
        QCOMPARE(pixel(QPointF(layout.Plot().left() + 3, layout.YOf(22))), inks.ground);  // above the band
        QCOMPARE(pixel(layout.Place(points[1])), inks.over);
        QCOMPARE(pixel(layout.Place(points[2])), inks.within);
        // y grows downwards, so a larger angle has a smaller y; below, a later check lies further
        // right.
        QVERIFY(layout.Place(points[1]).y() < layout.YOf(20));
        QVERIFY(layout.Place(points[0]).x() < layout.Place(points[1]).x());
        // Every mark reads at 3:1 on the ground.
        for (const QColor& ink : {inks.over, inks.within, inks.bandEdge, inks.text})
            QVERIFY2(colours::ContrastRatio(ink, inks.ground) >= 3.0, qPrintable(ink.name()));
    }

    // A year of monthly checks of one level that drifts until it is adjusted, as the window
    // paints it on the screen (at the screen's pixel ratio). QUORVEL_HISTORY_PNG names a file
    // to keep the window's picture in (tools/artwork/render-history-window.sh).
    void aYearOfDriftOnTheScreen() {
        // One angle a month from January. Only November's 20.4 passes the limit of 20, and
        // December's 2.1 is the level after its adjustment.
        const float drift[] = {3.2f, 4.1f, 5.0f, 6.3f, 7.7f, 9.0f, 10.8f, 12.5f, 14.9f, 17.2f, 20.4f, 2.1f};
        {
            history::CheckStore store(DatabasePath());
            for (int month = 0; month < 12; ++month) {
                history::StoredCheck c = Check("S-1024", drift[month], QDateTime(QDate(2026, month + 1, 10), QTime(9, 30)));
                c.details.observer = month % 2 ? "李明" : "王芳";
                QVERIFY(store.Save(c));
            }
            // One serial sorts before S-1024 and one after it, which puts the drifting level at
            // row 1 of the list.
            QVERIFY(store.Save(Check("S-0831", -4.5f, kStart)));
            QVERIFY(store.Save(Check("T-2207", 8.8f, kStart)));
        }
        history::CheckStore store(DatabasePath());
        history::HistoryWindow window(store);
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Child<QListWidget>(window, "instruments")->setCurrentRow(1);
        QCOMPARE(window.ShownChecks().size(), std::size_t(12));
        QTest::qWait(50);

        auto* plot = window.findChild<history::DriftPlot*>();
        // The grabbed image has the screen's pixel ratio, so layout positions are multiplied by
        // that ratio before a pixel is read.
        const QImage image = plot->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        std::vector<history::DriftPoint> points;
        // ShownChecks is newest first, so points[0] is December (2.1) and points[1] is November
        // (20.4).
        for (const history::StoredCheck& c : window.ShownChecks()) points.push_back({c.checkedAt, c.record.iAngle, c.overLimit});
        // Built from the plot's own rectangle and font, so that the positions agree with what the
        // widget painted.
        const history::DriftLayout layout(QRectF(plot->rect()), points, 20, QFontMetricsF(plot->font()).height());
        const history::DriftInks inks = history::DriftInksOf(plot->palette());
        QCOMPARE(image.pixelColor((layout.Place(points[1]) * ratio).toPoint()), inks.over);  // November, 20.4
        QCOMPARE(image.pixelColor((layout.Place(points[0]) * ratio).toPoint()), inks.within);

        // The picture is kept only when the variable is set; an ordinary run writes none.
        if (const QString png = qEnvironmentVariable("QUORVEL_HISTORY_PNG"); !png.isEmpty())
            QVERIFY(window.grab().save(png));
    }
};

// Creates the QApplication that the widgets need and runs the slots. The .moc file is included
// after it because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
