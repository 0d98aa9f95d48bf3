// What a screen reader finds in the window through Qt's accessibility interfaces: the
// results, the date and the clock with what each is, the events that announce their
// changes, the window as a frame, the fields' selected text and what the verdict box says.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "ui/form1.h"
#include "window_test_support.h"

namespace {

struct Announced {
    QObject* object;
    QString text;
};
std::vector<Announced> announced;
std::vector<QObject*> shown;

void Record(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextUpdated)
        announced.push_back({event->object(), static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted()});
    if (event->type() == QAccessible::ObjectShow) shown.push_back(event->object());
}

using window_test::Child;

// Reads the whole text through the text interface, from 0 to the character count. Without such an
// interface it returns a marker, so that the comparison fails and prints the cause instead of
// following a null pointer.
QString AccessibleText(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

// Types the worked example and presses Calculate, answering the verdict box.
void PressWorkedExample(QWidget& form) {
    window_test::TypeFields(form, window_test::kWorked);
    window_test::PressCalculate(form);
}

}  // namespace

class Form1AccessTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::Form1> form_;

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QAccessible::installUpdateHandler(Record);
        // As a screen reader would: Qt sends accessibility events only while one listens.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() {
        announced.clear();
        shown.clear();
        form_ = std::make_unique<ui::Form1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void theWindowIsAFrame() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quorvel程序"));
        QVERIFY(window->childCount() > 0);
    }

    // The figures follow from the formulas in the window's captions and the example values beside
    // its fields. With a1 1455, b1 1440, a2 1488, b2 1470, D1 5 and D2 45 the differences are 15
    // and 18, and △ is (18-15)/2 = 1.5. Then a2' is 1488-1.5×45/40 = 1486.31, shown as 1486, and
    // b2' is 1470-1.5×5/40 = 1469.81, shown as 1470.
    void resultsAreReadWithWhatTheyAre_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("a1-b1") << "Label10" << "高差(a1-b1)" << "15";
        QTest::newRow("a2-b2") << "Label11" << "高差(a2-b2)" << "18";
        QTest::newRow("delta") << "Label6" << "△" << "1.5mm";
        QTest::newRow("i-angle") << "Label9" << "i角" << "6.9秒";
        QTest::newRow("a2'") << "Label13" << "检校值a2'" << "1486";
        QTest::newRow("b2'") << "Label14" << "检校值b2'" << "1470";
    }
    void resultsAreReadWithWhatTheyAre() {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto* widget = Child<QLabel>(*form_, label.toUtf8().constData());
        QAccessibleInterface* before = QAccessible::queryAccessibleInterface(widget);
        // Empty before the calculation, so the text read further down can only come from pressing
        // the button.
        QCOMPARE(AccessibleText(before), QString());

        PressWorkedExample(*form_);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(AccessibleText(iface), text);
        QCOMPARE(iface->text(QAccessible::Value), text);
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());  // the unit
        QCOMPARE(iface->parent()->object(), form_.get());            // reached from the window

        // Finds the earliest announcement from this label, so the result itself has to be the
        // first text announced; an interim text before it would fail the comparison.
        const auto change = std::find_if(announced.begin(), announced.end(), [&](const Announced& a) { return a.object == widget; });
        QVERIFY2(change != announced.end(), "no text change announced");
        QCOMPARE(change->text, text);
    }

    void theDateAndTheClockAreRead() {
        QAccessibleInterface* date = QAccessible::queryAccessibleInterface(Child<QLabel>(*form_, "Label15"));
        QCOMPARE(date->text(QAccessible::Name), QStringLiteral("日期"));
        // The date changes from day to day, so it is compared with the label's own text; the next
        // check keeps two empty strings from passing as equal.
        QCOMPARE(AccessibleText(date), Child<QLabel>(*form_, "Label15")->text());
        QVERIFY(!AccessibleText(date).isEmpty());

        auto* clock = Child<QLabel>(*form_, "Label12");
        // Emits the timer's signal at once and on this thread, so the clock is written before the
        // next line runs and the test need not wait out an interval.
        QVERIFY(QMetaObject::invokeMethod(Child<QTimer>(*form_, "Timer1"), "timeout", Qt::DirectConnection));
        QAccessibleInterface* time = QAccessible::queryAccessibleInterface(clock);
        QCOMPARE(time->text(QAccessible::Name), QStringLiteral("时间"));
        QVERIFY(!clock->text().isEmpty());
        QCOMPARE(AccessibleText(time), clock->text());
        QVERIFY(std::any_of(announced.begin(), announced.end(),
                            [&](const Announced& a) { return a.object == clock && a.text == clock->text(); }));
        // The text interface places each character where it is drawn.
        const QRect first = time->textInterface()->characterRect(0);
        // characterRect answers in screen coordinates, so the label's rectangle is mapped to the
        // screen before the two are compared.
        QVERIFY(QRect(clock->mapToGlobal(QPoint(0, 0)), clock->size()).intersects(first));
    }

    // After a completed check the box describes the results to a screen reader, which says
    // the description after the prompt; the box shows its prompt alone.
    void theVerdictBoxSaysTheResults_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("described");  // %1 the i-angle as its label shows it
        QTest::newRow("within") << window_test::kWorked << "符合要求,可以使用" << "i角 %1, 检校值a2' 1486, 检校值b2' 1470";
        QStringList over = window_test::kWorked;
        over[4] = "1500";
        QTest::newRow("over") << over << "i角>20,超限!" << "i角 %1, 检校值a2' 1492, 检校值b2' 1469";
        QStringList refused = window_test::kWorked;
        refused[0] = "";
        QTest::newRow("refused") << refused << "请输入距离!" << "";
    }
    void theVerdictBoxSaysTheResults() {
        QFETCH(QStringList, fields);
        QFETCH(QString, prompt);
        QFETCH(QString, described);
        window_test::TypeFields(*form_, fields);
        QString shown, description;
        window_test::WhileModal<QMessageBox>(
            [&] { QTest::mouseClick(Child<QPushButton>(*form_, "Command1"), Qt::LeftButton); },
            [&](QMessageBox& box) {
                shown = box.text();
                description = QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Description);
                box.button(QMessageBox::Ok)->click();
            });
        QCOMPARE(shown, prompt);
        if (!described.isEmpty()) described = described.arg(Child<QLabel>(*form_, "Label9")->text());
        QCOMPARE(description, described);
    }

    // The whole text of a field, selected as a Tab into it selects it, is reported selected
    // and as one run, which a screen reader speaks as the line.
    void aSelectedReadingIsReportedWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("one digit") << "5";
        QTest::newRow("two") << "45";
        QTest::newRow("four") << "1455";
    }
    void aSelectedReadingIsReportedWhole() {
        QFETCH(QString, text);
        auto* field = Child<QLineEdit>(*form_, "Text1");
        field->setText(text);
        field->selectAll();
        QAccessibleTextInterface* iface = QAccessible::queryAccessibleInterface(field)->textInterface();
        QVERIFY(iface);
        QCOMPARE(iface->selectionCount(), 1);
        int start = -1, end = -1;
        iface->selection(0, &start, &end);
        QCOMPARE(iface->text(start, end), text);
        // Asked at any offset, the attributes must span the whole text: for "1455" the offsets 0
        // to 3 each give a run from 0 to 4.
        for (int offset = 0; offset < text.size(); ++offset) {
            iface->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, text.size());
        }
        // The rest of the text interface still follows the field.
        QCOMPARE(iface->characterCount(), text.size());
        QCOMPARE(iface->cursorPosition(), field->cursorPosition());
        const QRect last = iface->characterRect(text.size() - 1);
        QVERIFY(QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(last.center()));
        // The way back: the point at the middle of the last character must lead to that
        // character's offset, 3 for "1455".
        QCOMPARE(iface->offsetAtPoint(last.center()), text.size() - 1);
    }

    // The copy's confirmation is shown as a notification, which a screen reader says
    // wherever the focus is, and again at a second copy.
    void aCopyIsToldAsANotification() {
        PressWorkedExample(*form_);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        auto* field = Child<QLineEdit>(*form_, "Text3");
        for (int copy = 1; copy <= 2; ++copy) {
            shown.clear();
            QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            const auto notice = std::find_if(shown.begin(), shown.end(), [](QObject* o) {
                return QAccessible::queryAccessibleInterface(o)->role() == QAccessible::Notification;
            });
            QVERIFY2(notice != shown.end(), "no notification shown");
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(*notice);
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("已复制检校记录"));
            QCOMPARE(AccessibleText(iface), QStringLiteral("已复制检校记录"));
        }
    }

    void fieldsKeepTheirNamesAndDescriptions() {
        QAccessibleInterface* d1 = QAccessible::queryAccessibleInterface(Child<QLineEdit>(*form_, "Text5"));
        QCOMPARE(d1->role(), QAccessible::EditableText);
        QCOMPARE(d1->text(QAccessible::Name), QStringLiteral("仪器距近标尺距离D1"));
        QCOMPARE(d1->text(QAccessible::Description), QStringLiteral("单位：米，例如：5"));
    }
};

// Supplies main with the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(Form1AccessTest)
#include "form1_access_test.moc"
