// The real window, driven as a person would: typing, Tab, clicks, and the real message box.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ui/clock_text.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace {

using namespace window_test;

}  // namespace

// Tests the whole path from typed fields through Calculate to the labels and the message box, and
// also focus, keyboard, clock, date, closing and accessibility texts. Each test function, and each
// row of a data-driven one, starts with a new active window under the zh_CN locale, so no captions
// or focus carry over. Most tests fill the fields with TypeFields and press with PressCalculate,
// which reports the box it saw; ResultCaptions then reads the labels. Tests that need their own
// way of pressing use AnswerTheBox or WhileModal instead.
class Form1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::Form1> form_;

    // A failing QVERIFY returns only from this helper, but the failure is recorded, and QtTest
    // then skips the test function that init was preparing.
    void ShowFreshForm() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(ShowActive(*form_));
    }

private slots:
    void init() {
        // This comes before the window is built because the constructor already writes the date in
        // the default locale. It also undoes the German default that one test sets.
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        ShowFreshForm();
    }
    void cleanup() { form_.reset(); }

    void startsEmptyWithTheFocusInD1() {
        // QApplication::focusWidget() is null while no window of the program is active, so this
        // check depends on ShowActive having succeeded in init.
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(*form_, "Text5"));
        for (const char* name : kFields) QVERIFY(Child<QLineEdit>(*form_, name)->text().isEmpty());
        for (const char* name : kResultLabels) QVERIFY(Child<QLabel>(*form_, name)->text().isEmpty());
        QVERIFY(Child<QLabel>(*form_, "Label12")->text().isEmpty());  // until the first tick
        QCOMPARE(form_->windowTitle(), QStringLiteral("Quorvel程序"));
        QVERIFY(!form_->windowIcon().isNull());
    }

    void calculates_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        // The icon column is declared as int, and QtTest requires the streamed type to match the
        // column, so the enum values are converted here and cast again when compared.
        const int information = QMessageBox::Information, critical = QMessageBox::Critical;
        // With 5, 45, 1455, 1440, 1488 and 1470, as the full-width row spells them out, the
        // differences are 1455-1440=15 and 1488-1470=18, and half their change is (18-15)/2=1.5mm.
        QTest::newRow("worked example") << kWorked << QStringList{"15", "18", "1.5mm", "6.9秒", "1486", "1470"}
                                        << "符合要求,可以使用" << "合格" << information;
        // The limit itself counts as exceeded: an angle written as 20秒 gets the critical box.
        QTest::newRow("exactly 20") << QStringList{"1", "41", "1455", "1440", "1493", "1470"}
                                    << QStringList{"15", "23", "4mm", "20秒", "1489", "1470"} << "i角>20,超限!"
                                    << "请检校" << critical;
        // The captions show single-precision results: 1455.3-1440.1 appears as 15.20007, not 15.2,
        // and 1488.2-1470.4 as 17.79993. Computing in double would change these texts.
        QTest::newRow("decimals") << QStringList{"5", "45", "1455.3", "1440.1", "1488.2", "1470.4"}
                                  << QStringList{"15.20007", "17.79993", "1.299927mm", "5.9秒", "1487", "1470"}
                                  << "符合要求,可以使用" << "合格" << information;
        // Zero is a valid reading, although a distance of zero is refused. With no height
        // difference at all the angle is still -0.8秒, so part of it does not come from the
        // readings.
        QTest::newRow("readings of zero") << QStringList{"5", "45", "0", "0", "0", "0"}
                                          << QStringList{"0", "0", "0mm", "-0.8秒", "0", "0"} << "符合要求,可以使用"
                                          << "合格" << information;
        QTest::newRow("full-width digits") << QStringList{"５", "４５", "１４５５", "１４４０", "１４８８", "１４７０"}
                                           << QStringList{"15", "18", "1.5mm", "6.9秒", "1486", "1470"}
                                           << "符合要求,可以使用" << "合格" << information;
        QTest::newRow("ideographic full stops") << QStringList{"５", "４５", "１４５５。３", "１４４０｡１", "１４８８。２", "１４７０。４"}
                                                << QStringList{"15.20007", "17.79993", "1.299927mm", "5.9秒", "1487", "1470"}
                                                << "符合要求,可以使用" << "合格" << information;
    }
    void calculates() {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, captions);
        TypeFields(*form_, fields);
        const SeenBox box = PressCalculate(*form_);
        QVERIFY(box.shown);
        QTEST(box.prompt, "prompt");
        QTEST(box.title, "title");
        QTEST(static_cast<int>(box.icon), "icon");
        QVERIFY(box.modal);
        QCOMPARE(box.okText, QStringLiteral("确定"));
        // These captions were taken while the box was open; the next check reads them again after
        // it closed.
        QCOMPARE(box.labelsBehind, captions);  // written before the box appeared
        QCOMPARE(ResultCaptions(*form_), captions);
        // The fields show what was read: an input method's forms as ASCII.
        const QString wide = QStringLiteral("０１２３４５６７８９。｡"), ascii = QStringLiteral("0123456789..");
        for (int i = 0; i < fields.size(); ++i) {
            QString shown = fields[i];
            // Characters at the same index correspond, and both full stops map to a point, so
            // "１４５５。３" becomes "1455.3". Rows typed in ASCII pass through unchanged and must be
            // shown exactly as typed.
            for (int k = 0; k < wide.size(); ++k) shown.replace(wide[k], ascii[k]);
            QCOMPARE(Child<QLineEdit>(*form_, kFields[i])->text(), shown);
        }
    }

    // Each row replaces one field of the worked example, by index in the order D1, D2, a1, b1, a2,
    // b2, so the prompt can only come from that change. The last row uses 1e39 because a float
    // ends near 3.4e38.
    void refusedPressesLeaveTheLabels_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("D1 empty") << 0 << "" << "请输入距离!";
        QTest::newRow("D1 zero") << 0 << "0" << "请输入距离!";
        QTest::newRow("D1 text") << 0 << "abc" << "请输入距离!";
        QTest::newRow("D2 empty") << 1 << "" << "请输入距离!";
        QTest::newRow("a1 empty") << 2 << "" << "请输入标尺读数!";
        QTest::newRow("b1 blanks") << 3 << "   " << "请输入标尺读数!";
        QTest::newRow("a2 a letter l") << 4 << "l488" << "请输入标尺读数!";
        QTest::newRow("b2 a sign only") << 5 << "-" << "请输入标尺读数!";
        QTest::newRow("D1 negative") << 0 << "-5" << "请输入距离!";
        QTest::newRow("equal distances") << 0 << "45" << "D1与D2不能相等!";
        QTest::newRow("D1 greater than D2") << 0 << "45。5" << "D1应小于D2!";
        QTest::newRow("out of range") << 2 << "1e39" << "数值超出范围!";
    }
    void refusedPressesLeaveTheLabels() {
        QFETCH(int, field);
        QFETCH(QString, text);
        TypeFields(*form_, kWorked);
        // A successful press fills the labels first. On a new window they would be empty, and the
        // final comparison could not tell labels left alone from labels cleared.
        QVERIFY(PressCalculate(*form_).shown);
        const QStringList before = ResultCaptions(*form_);

        QStringList changed = kWorked;
        changed[field] = text;
        TypeFields(*form_, changed);
        const SeenBox box = PressCalculate(*form_);
        QVERIFY(box.shown);
        QTEST(box.prompt, "prompt");
        QCOMPARE(box.title, QStringLiteral("提示"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(ResultCaptions(*form_), before);
    }

    // After a refusal the field at fault has the focus with its whole text selected; after a
    // result out of range or a completed check the focus is where it was.
    void aRefusalPointsAtTheField_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("focus");
        // Copies the worked example and overwrites the listed indexes, so a row can hold several
        // faults and show which one wins.
        const auto with = [](std::initializer_list<std::pair<int, const char*>> changes) {
            QStringList f = kWorked;
            for (const auto& [i, text] : changes) f[i] = QString::fromUtf8(text);
            return f;
        };
        QTest::newRow("D1 empty") << with({{0, ""}}) << "Text5";
        QTest::newRow("both distances missing") << with({{0, "0"}, {1, ""}}) << "Text5";
        // A bad distance comes before a missing reading, so D2 gets the focus even though b1 is
        // empty too.
        QTest::newRow("D2 negative") << with({{1, "-45"}, {3, ""}}) << "Text6";
        QTest::newRow("b1 and b2 missing") << with({{3, "mm"}, {5, ""}}) << "Text2";
        QTest::newRow("b2 missing") << with({{5, "-"}}) << "Text4";
        QTest::newRow("a2 and b2 out of range") << with({{4, "1e39"}, {5, "-1e39"}}) << "Text3";
        QTest::newRow("D2 and a1 out of range") << with({{1, "1e39"}, {2, "1e39"}}) << "Text6";
        QTest::newRow("equal distances") << with({{1, "5"}}) << "Text5";
        QTest::newRow("D1 greater than D2") << with({{0, "45"}, {1, "5"}}) << "Text5";
        // Both readings fit in a float, but 3e38-(-3e38)=6e38 does not. No single field is at
        // fault, so the focus must stay in Text1, where the test puts it.
        QTest::newRow("a result out of range") << with({{2, "3e38"}, {3, "-3e38"}}) << "Text1";
    }
    void aRefusalPointsAtTheField() {
        QFETCH(QStringList, fields);
        QFETCH(QString, focus);
        TypeFields(*form_, fields);
        auto* before = Child<QLineEdit>(*form_, "Text1");
        before->setFocus();
        // Position 1 is a marker: selecting the text or moving the cursor would change it, which
        // is how the last branch recognises an untouched field.
        before->setCursorPosition(1);
        // Pressed without taking the focus, as a screen reader's press action does.
        QVERIFY(AnswerTheBox(*form_, [&] { Child<QPushButton>(*form_, "Command1")->click(); }).shown);
        // The window may become active again only some time after the box closes. Until then
        // QApplication::focusWidget() can be null, and the next line dereferences it.
        QTRY_VERIFY(form_->isActiveWindow());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        auto* field = Child<QLineEdit>(*form_, focus.toUtf8().constData());
        if (field == before) {  // untouched
            QVERIFY(!field->hasSelectedText());
            QCOMPARE(field->cursorPosition(), 1);
        } else {
            // For a field that was left empty both sides are empty, so there the focus check above
            // carries the test.
            QCOMPARE(field->selectedText(), field->text());
        }
    }

    void commaLocaleWritesCommasInThePlainLabelsOnly() {
        // The window was built under zh_CN, so commas in the first two captions show that the
        // locale is not fixed at construction. The captions with units keep the point: 1.299927mm.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TypeFields(*form_, {"5", "45", "1455.3", "1440.1", "1488.2", "1470.4"});
        QVERIFY(PressCalculate(*form_).shown);
        QCOMPARE(ResultCaptions(*form_), (QStringList{"15,20007", "17,79993", "1.299927mm", "5.9秒", "1487", "1470"}));
    }

    // Starts from D1, which has the focus in a new window. Eight Tabs come back to it, and one
    // Backtab from there must wrap round to Command2.
    void tabWalksFieldsAndButtonsRoundToD1() {
        const QStringList expected = {"Text6", "Text1", "Text2", "Text3", "Text4", "Command1", "Command2", "Text5"};
        QStringList forward;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
    }

    void enterAndEscapePressNoButton() {
        TypeFields(*form_, kWorked);
        // Closes and counts any box that appears, so a wrongly pressed Calculate fails the count
        // instead of leaving a box open.
        const BoxCloser boxes;
        QTest::keyClick(Child<QLineEdit>(*form_, "Text4"), Qt::Key_Return);
        QTest::keyClick(Child<QLineEdit>(*form_, "Text4"), Qt::Key_Escape);
        // Lets pending events run, so that a box opened with a delay is counted as well.
        QTest::qWait(20);
        QCOMPARE(boxes.closed(), 0);
        QVERIFY(form_->isVisible());
        for (const char* name : kResultLabels) QVERIFY(Child<QLabel>(*form_, name)->text().isEmpty());
    }

    void spaceAndEnterPressTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void spaceAndEnterPressTheFocusedButton() {
        QFETCH(int, key);
        TypeFields(*form_, kWorked);
        auto* command1 = Child<QPushButton>(*form_, "Command1");
        command1->setFocus();
        QVERIFY(AnswerTheBox(*form_, [&] { QTest::keyClick(command1, Qt::Key(key)); }).shown);
        // The angle caption shows that the key ran the calculation and did more than open a box.
        QCOMPARE(Child<QLabel>(*form_, "Label9")->text(), QStringLiteral("6.9秒"));
    }

    // Press after press, with the clock ticking behind it, the verdict box holds the keyboard
    // and Return answers it.
    void theBoxAnswersReturnPressAfterPress() {
        TypeFields(*form_, kWorked);
        auto* command1 = Child<QPushButton>(*form_, "Command1");
        auto* timer = Child<QTimer>(*form_, "Timer1");
        for (int press = 1; press <= 40; ++press) {
            // This text survives if the second callback never runs. Faults are collected in a
            // string because a QVERIFY2 inside the callback would return only from the callback,
            // not from the test.
            QString fault = QStringLiteral("no box");
            WhileModal<QMessageBox>([&] { QTest::mouseClick(command1, Qt::LeftButton); }, [&](QMessageBox& box) {
                // Emits the clock's tick at once while the box is open, so a tick that takes the
                // focus away from the box is caught on every press.
                QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
                const auto inTheBox = [&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == &box; };
                if (!QTest::qWaitFor(inTheBox, 2000)) fault = QStringLiteral("the keyboard is not in the box");
                else QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                // If the box is still open, the fault is either that the focus never arrived,
                // already noted, or that Return did not work. Rejecting it here keeps a failed
                // press from leaving the box open.
                if (box.isVisible()) {
                    if (inTheBox()) fault = QStringLiteral("Return left the box open");
                    box.reject();
                } else {
                    fault.clear();
                }
            });
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("press %1: %2").arg(press).arg(fault)));
        }
        QCOMPARE(Child<QLabel>(*form_, "Label9")->text(), QStringLiteral("6.9秒"));
    }

    void aClickGivesTheButtonTheFocus() {
        TypeFields(*form_, kWorked);
        QVERIFY(PressCalculate(*form_).shown);
        // Asks the window for its own focus child, which holds even if the window has not become
        // active again since the box closed.
        QCOMPARE(form_->focusWidget(), Child<QWidget>(*form_, "Command1"));
    }

    void label11KeepsItsSizeWhileLabel10Grows() {
        TypeFields(*form_, {"5", "45", "1455.3", "1440.1", "1488.2", "1470.4"});
        QVERIFY(PressCalculate(*form_).shown);
        auto* label10 = Child<QLabel>(*form_, "Label10");
        auto* label11 = Child<QLabel>(*form_, "Label11");
        QCOMPARE(label11->geometry(), QRect(536, 304, 54, 20));
        QCOMPARE(label10->pos(), QPoint(200, 304));
        // Label10 must fit its text exactly from a fixed top-left corner, while Label11 keeps its
        // rectangle and cuts a text of the same length, 17.79993.
        QCOMPARE(label10->size(), label10->sizeHint());
        QVERIFY(label10->width() > 44);
        QVERIFY(label11->sizeHint().width() > label11->width());  // its text is cut
    }

    void aClockTickWritesTheTimeOfDay() {
        auto* timer = Child<QTimer>(*form_, "Timer1");
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(timer->isActive());
        const QTime before = QTime::currentTime();
        // A direct call runs the slot before returning, without waiting a second for the timer.
        // The times taken on both sides allow for the second changing in between: the label must
        // match one of them.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
        const QTime after = QTime::currentTime();
        const QString shown = Child<QLabel>(*form_, "Label12")->text();
        QVERIFY2(shown == ui::ClockText(QLocale(), before) || shown == ui::ClockText(QLocale(), after), qPrintable(shown));
        auto* label12 = Child<QLabel>(*form_, "Label12");
        QCOMPARE(label12->pos(), QPoint(544, 480));
        QCOMPARE(label12->size(), label12->sizeHint());
    }

    void theDateIsSetBeforeTheWindowIsShown() {
        const QDate before = QDate::currentDate();
        // A second window that is not shown and gets no event loop, so its date can only have been
        // written by the constructor. The dates on both sides cover a run across midnight.
        ui::Form1 unshown;
        const QDate after = QDate::currentDate();
        QVERIFY(!unshown.isVisible());
        // zh_CN's short date: year/month/day, no leading zeros.
        const auto written = [](QDate d) { return QStringLiteral("%1/%2/%3").arg(d.year()).arg(d.month()).arg(d.day()); };
        const QString shown = Child<QLabel>(unshown, "Label15")->text();
        QVERIFY2(shown == written(before) || shown == written(after), qPrintable(shown));
    }

    void closeEndsTheProgram() {
        int code = -1;
        // Queued before exec() because exec() blocks; the click happens once the loop is running.
        // If Close fails to end the loop, the timer below does so with 99, and the comparison with
        // 0 fails instead of the test hanging.
        QTimer::singleShot(0, [&] { QTest::mouseClick(Child<QPushButton>(*form_, "Command2"), Qt::LeftButton); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // only if Close did nothing
        code = QCoreApplication::exec();
        QCOMPARE(code, 0);
        // form_ owns the window, so it still exists after the loop has ended and can be asked for
        // its focus.
        QCOMPARE(form_->focusWidget(), Child<QWidget>(*form_, "Command2"));  // the click focused it
    }

    // What a screen reader announces for every control that has a value or an action.
    void controlsAreAnnouncedByNameAndDescription() {
        // An empty description is also a requirement: the date, the clock and the buttons must
        // have none.
        const struct { const char* control; const char* name; const char* description; } announced[] = {
            {"Text5", "仪器距近标尺距离D1", "单位：米，例如：5"},
            {"Text6", "仪器距远标尺距离D2", "单位：米，例如：45"},
            {"Text1", "标尺读数a1", "单位：毫米，例如：1455"},
            {"Text2", "标尺读数b1", "单位：毫米，例如：1440"},
            {"Text3", "标尺读数a2", "单位：毫米，例如：1488"},
            {"Text4", "标尺读数b2", "单位：毫米，例如：1470"},
            {"Label10", "高差(a1-b1)", "单位：毫米"},
            {"Label11", "高差(a2-b2)", "单位：毫米"},
            {"Label6", "△", "高差变化的一半"},
            {"Label9", "i角", "单位：秒"},
            {"Label13", "检校值a2'", "单位：毫米"},
            {"Label14", "检校值b2'", "单位：毫米"},
            {"Label15", "日期", ""},
            {"Label12", "时间", ""},
            {"Command1", "计算", ""},
            {"Command2", "关闭", ""},
        };
        for (const auto& a : announced) {
            // Looking the control up as a plain QWidget lets one table cover fields, labels and
            // buttons.
            const QWidget* control = Child<QWidget>(*form_, a.control);
            QCOMPARE(control->accessibleName(), QString::fromUtf8(a.name));
            QCOMPARE(control->accessibleDescription(), QString::fromUtf8(a.description));
        }
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
