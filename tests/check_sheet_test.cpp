// Copy and Print of the check record on the real window: the context menu, the shortcuts
// and what lands on the clipboard.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "ui/clock_text.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace {

using namespace window_test;

// ExpectedText pairs this list by index with its units and with the values a test passes in, so
// the order is fixed. The first six entries stand in the order in which the tests fill the fields.
const QStringList kItems = {"D1", "D2", "a1", "b1", "a2", "b2", "高差(a1-b1)", "高差(a2-b2)", "△", "i角", "检校值a2'", "检校值b2'"};

// The plain form the user gets, for the given values (item order) and verdict.
QString ExpectedText(const QString& pressedAt, const QStringList& values, const QString& verdict) {
    // A tab parts the cells and a newline ends each line, the last one too. VerifyClipboard
    // compares the whole string, so a missing final newline counts as a difference.
    QString text = QStringLiteral("水准仪i角检校记录\n日期\t") + pressedAt + u'\n';
    // Matched to kItems by position: only i角, at index 9, is in seconds. values is indexed without
    // a check, so a caller has to pass as many entries as kItems has.
    const QStringList units = {"m", "m", "mm", "mm", "mm", "mm", "mm", "mm", "mm", "秒", "mm", "mm"};
    for (int i = 0; i < kItems.size(); ++i) text += kItems[i] + u'\t' + values[i] + u'\t' + units[i] + u'\n';
    text += QStringLiteral("结论\t") + verdict + u'\n';
    text += QStringLiteral("公式\ti=△×ρ/(D2-D1)-(1.61E-5)×(D1+D2), ρ=206265\n");
    return text;
}

QString PressedAt(const QDateTime& at) {
    // QLocale() is the default locale at the moment of the call, so a test that changes the
    // default has to do so before CheckAndCopy works out its two times.
    return ui::DateText(QLocale(), at.date()) + u' ' + ui::ClockText(QLocale(), at.time());
}

// The cells of every row of the HTML table, entities decoded. A cell holding a bare "<", ">"
// or "&", which a word processor would take for markup, comes back marked as such.
QList<QStringList> HtmlCells(const QString& html) {
    QList<QStringList> rows;
    // The dot does not match a line break here, so a table row has to stand on one line to be
    // found. The lazy match stops at the first closing tag instead of swallowing the rows after
    // it.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"));
    // An ampersand passes only at the start of one of the four entities: "i角&gt;20" is accepted,
    // while "i角>20" is marked as not escaped.
    static const QRegularExpression bare(QStringLiteral("[<>]|&(?!(lt|gt|quot|amp);)"));
    for (const auto& r : row.globalMatch(html)) {
        QStringList cells;
        for (const auto& c : cell.globalMatch(r.captured(1))) {
            QString text = c.captured(1);
            // This has to look at the raw cell, because the decoding below produces bare signs of
            // its own.
            if (text.contains(bare)) text.prepend(QStringLiteral("(not escaped) "));
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            // &amp; is decoded last. Decoded first, "&amp;lt;" would become "&lt;" and then "<",
            // although the cell's text is really "&lt;".
            text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            cells << text;
        }
        rows << cells;
    }
    return rows;
}

// Gives the plain text the shape HtmlCells returns, so the two can be compared directly: the title
// is a row of one cell, the date a row of two, an item a row of three. The empty part after the
// final newline is dropped, but an empty cell between tabs is kept.
QList<QStringList> PlainCells(const QString& text) {
    QList<QStringList> rows;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) rows << line.split(u'\t');
    return rows;
}

// The menu's entries as a screen reader gets them: name and whether it is disabled.
QStringList AnnouncedEntries(QMenu& menu) {
    QStringList entries;
    // Without an accessible interface the loop does not run and the list stays empty, so the
    // caller's comparison fails instead of the test crashing.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&menu);
    for (int i = 0; list && i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        entries << item->text(QAccessible::Name) + (item->state().disabled ? QStringLiteral(" (disabled)") : QString());
    }
    return entries;
}

}  // namespace

class CheckSheetTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::Form1> form_;

    QAction* Copy() { return Child<QAction>(*form_, "copyCheckSheet"); }
    QAction* Print() { return Child<QAction>(*form_, "printCheckSheet"); }
    // Returns null while the window has no menu of this name, so the tests check the pointer
    // before they use it.
    QMenu* OpenMenu() { return form_->findChild<QMenu*>(QStringLiteral("checkSheetMenu")); }
    // The confirmation is a window of its own, not one of the window's controls.
    static QLabel* Notice() {
        // Searches the application's top-level windows by object name. The result is null when
        // there is no such window or when it is not a label, which NoticeShown takes as not shown.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("copyNotice")) return qobject_cast<QLabel*>(w);
        return nullptr;
    }
    static bool NoticeShown() { return Notice() && Notice()->isVisible(); }

    // Runs a check and copies its record with Ctrl+Shift+C from a field; returns the press's
    // time text (the clock may tick during the press, so either second is accepted).
    QStringList CheckAndCopy(const QStringList& fields) {
        // The two times bracket the press: one from 09:41:07.9 to 09:41:08.1 returns both seconds,
        // and one within a single second returns the same text twice. After a refused press the
        // returned times belong to no record.
        TypeFields(*form_, fields);
        const QDateTime before = QDateTime::currentDateTime();
        PressCalculate(*form_);
        const QDateTime after = QDateTime::currentDateTime();
        form_->activateWindow();  // offscreen gives the focus back to no window when the box closes
        // A window's shortcuts work by default only while it is active, so the key press has to
        // wait for that. A timeout only warns here; a copy that did not happen shows up in the
        // caller's comparison.
        if (!QTest::qWaitForWindowActive(form_.get())) qWarning("the window did not come back to the front");
        auto* field = Child<QLineEdit>(*form_, "Text3");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        return {PressedAt(before), PressedAt(after)};
    }

    // A failed QVERIFY or QCOMPARE in here records the failure but leaves only this helper, so the
    // calling test runs on.
    static void VerifyClipboard(const QStringList& pressedAt, const QStringList& values, const QString& verdict) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QString text = data->text();
        QVERIFY2(text == ExpectedText(pressedAt[0], values, verdict) || text == ExpectedText(pressedAt[1], values, verdict),
                 qPrintable(text));
        QVERIFY(data->hasHtml());
        // The HTML is held against the clipboard's own text, so whichever of the two seconds
        // matched above has to appear in the table as well.
        QCOMPARE(HtmlCells(data->html()), PlainCells(text));
    }

private slots:
    void init() {
        // Runs before each test and each data row, so the German locale of one row does not reach
        // the next. The clipboard gets a known text so that a copy that should not happen can be
        // noticed.
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(ShowActive(*form_));
    }
    void cleanup() { form_.reset(); }

    void bothEntriesAreDisabledBeforeACheck() {
        QTest::keyClick(Child<QLineEdit>(*form_, "Text5"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        // The event goes to a label, not to a field, which would open its own edit menu. Sending
        // returns with the menu still open, so its entries can be read while it is visible.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), form_->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Child<QLabel>(*form_, "Label9"), &click);
        QMenu* menu = OpenMenu();
        QVERIFY(menu && menu->isVisible());
        QVERIFY(!Copy()->isEnabled());
        QVERIFY(!Print()->isEnabled());
        // Copying, printing and saving need a check; the check's details and the history can be
        // opened without one.
        QCOMPARE(AnnouncedEntries(*menu),
                 (QStringList{"复制检校记录 (disabled)", "打印检校记录... (disabled)", "检校信息...", "保存检校记录 (disabled)", "检校历史"}));
        menu->close();
        QTest::keyClick(Child<QLineEdit>(*form_, "Text5"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!NoticeShown());
    }

    // For about two seconds the window says the record was copied, over no control and
    // without taking the focus, whether the shortcut or the menu copied it.
    void aCopyIsConfirmed_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Ctrl+Shift+C") << false;
        QTest::newRow("the menu") << true;
    }
    void aCopyIsConfirmed() {
        QFETCH(bool, fromMenu);
        CheckAndCopy(kWorked);
        if (fromMenu) {
            // CheckAndCopy has already shown a notice through the shortcut. It has to be gone
            // first, or it could pass for the one the menu entry should bring.
            QTRY_VERIFY_WITH_TIMEOUT(!NoticeShown(), 3000);
            QTest::keyClick(Child<QLineEdit>(*form_, "Text3"), Qt::Key_Menu);
            QMenu* menu = OpenMenu();
            QVERIFY(menu && menu->isVisible());
            Copy()->trigger();
            menu->close();
        }
        QLabel* notice = Notice();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("已复制检校记录"));
        // Retried, because the focus may come back to the field only some time after the menu has
        // closed.
        QTRY_COMPARE(QApplication::focusWidget(), Child<QWidget>(*form_, "Text3"));
        // A window's position is in screen coordinates, so the form and its controls are mapped to
        // the screen before the rectangles are compared.
        const QRect shown(notice->pos(), notice->size());
        QVERIFY(QRect(form_->mapToGlobal(QPoint(0, 0)), form_->size()).contains(shown));
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isWindow() || !control->isVisible()) continue;  // the menu
            const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(!place.intersects(shown), qPrintable(control->objectName()));
        }
        // Together with the next two steps this bounds the notice's life: still there after 1.2
        // seconds, gone at most 1.5 seconds later.
        QTest::qWait(1200);
        QVERIFY(notice->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 1500);
    }

    void copiesTheRecordOfTheCheck_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("verdict");
        const QLocale zh(QLocale::Chinese, QLocale::China), de(QLocale::German, QLocale::Germany);
        // Here △ = (18-15)/2 = 1.5. With the distances in millimetres, i = 1.5×206265/40000 -
        // 0.0000161×50000, about 6.93, which the record gives as 6.9.
        QTest::newRow("worked example")
            << zh << kWorked << QStringList{"5", "45", "1455", "1440", "1488", "1470", "15", "18", "1.5", "6.9", "1486", "1470"}
            << "符合要求,可以使用";
        // Label11 cuts "17.79993" on screen; the record has it whole.
        QTest::newRow("decimals, de_DE")
            << de << QStringList{"5", "45", "1455.3", "1440.1", "1488.2", "1470.4"}
            << QStringList{"5", "45", "1455,3", "1440,1", "1488,2", "1470,4", "15,20007", "17,79993", "1.299927", "5.9", "1487", "1470"}
            << "符合要求,可以使用";
        // Here △ = (23-15)/2 = 4 and i = 4×206265/40000 - 0.0000161×42000, about 19.95. The record
        // shows 20 and the verdict is over the limit, so a value that rounds to 20 already counts
        // as over.
        QTest::newRow("over the limit")
            << zh << QStringList{"1", "41", "1455", "1440", "1493", "1470"}
            << QStringList{"1", "41", "1455", "1440", "1493", "1470", "15", "23", "4", "20", "1489", "1470"} << "i角>20,超限!";
    }
    void copiesTheRecordOfTheCheck() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, values);
        QFETCH(QString, verdict);
        // The window was built under the Chinese locale in init, so the German row also covers a
        // change of locale while the window is open.
        QLocale::setDefault(locale);
        QFETCH(QStringList, fields);
        const QStringList pressedAt = CheckAndCopy(fields);
        QVERIFY(Copy()->isEnabled());
        QVERIFY(Print()->isEnabled());
        VerifyClipboard(pressedAt, values, verdict);
    }

    void theRecordIsTakenBeforeTheBox() {
        TypeFields(*form_, kWorked);
        QString duringBox;
        // The state is noted while the box is open and compared only after it has closed. A
        // failing QCOMPARE inside the callback would leave it before the click on OK. If no box
        // appears, the text stays empty and the test fails.
        WhileModal<QMessageBox>([&] { QTest::mouseClick(Child<QPushButton>(*form_, "Command1"), Qt::LeftButton); },
                                [&](QMessageBox& box) {
                                    duringBox = Copy()->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled");
                                    box.button(QMessageBox::Ok)->click();
                                });
        QCOMPARE(duringBox, QStringLiteral("enabled"));
    }

    void aRefusedPressKeepsTheRecordAndTheNextCheckReplacesIt() {
        CheckAndCopy(kWorked);
        const QString record = QGuiApplication::clipboard()->text();
        const QString html = QGuiApplication::clipboard()->mimeData()->html();

        QGuiApplication::clipboard()->setText(QStringLiteral("between"));
        // Indexes 0 and 5 are D1 and b2. The copy after each refused press has to bring back the
        // first record with its own time, since the whole text and HTML are compared.
        for (int field : {0, 5}) {  // a missing distance, a reading with no number
            QStringList refused = kWorked;
            refused[field] = QStringLiteral("mm");
            CheckAndCopy(refused);
            QCOMPARE(QGuiApplication::clipboard()->text(), record);
            QCOMPARE(QGuiApplication::clipboard()->mimeData()->html(), html);
        }

        const QStringList second = CheckAndCopy({"1", "41", "1455", "1440", "1493", "1470"});
        VerifyClipboard(second, {"1", "41", "1455", "1440", "1493", "1470", "15", "23", "4", "20", "1489", "1470"},
                        "i角>20,超限!");
    }

    void ctrlCInAFieldStillCopiesTheField() {
        CheckAndCopy(kWorked);
        auto* field = Child<QLineEdit>(*form_, "Text1");
        field->setFocus();
        // A line edit copies only its selection, so the text is selected first. 1455 is the value
        // the worked example puts in this field.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1455"));
    }

    void theKeyboardOpensTheMenuAnywhereAndTheMouseLeavesTheFieldsTheirOwn() {
        CheckAndCopy(kWorked);
        auto* field = Child<QLineEdit>(*form_, "Text2");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Menu);
        QMenu* menu = OpenMenu();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(AnnouncedEntries(*menu), (QStringList{"复制检校记录", "打印检校记录...", "检校信息...", "保存检校记录", "检校历史"}));
        menu->close();

        auto* button = Child<QPushButton>(*form_, "Command2");
        button->setFocus();
        QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
        // The pointer from the first opening is used again, so the window has to show the same
        // menu object each time rather than build a new one.
        QVERIFY(menu->isVisible());
        menu->close();

        // A right click on a field opens the field's edit menu, not this one.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &click);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QVERIFY(popup != menu);
        QVERIFY(!menu->isVisible());
        popup->close();
    }

    void ctrlPOpensThePrintDialog() {
#if defined(Q_OS_WIN)
        QSKIP("Windows' print dialog is the system's own (PrintDlgEx), which a test cannot answer");
#endif
        CheckAndCopy(kWorked);
        QString dialogSeen;
        // The dialog's class name is noted before it is rejected, so nothing is printed. If no
        // dialog opens, the name stays empty and the check below fails.
        WhileModal<QDialog>([&] { QTest::keyClick(Child<QLineEdit>(*form_, "Text4"), Qt::Key_P, Qt::ControlModifier); },
                            [&](QDialog& dialog) {
                                dialogSeen = QString::fromLatin1(dialog.metaObject()->className());
                                dialog.reject();
                            });
        QVERIFY2(dialogSeen.contains(QStringLiteral("PrintDialog")), qPrintable(dialogSeen));
    }
};

// The generated main creates the QApplication that the widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(CheckSheetTest)
#include "check_sheet_test.moc"
