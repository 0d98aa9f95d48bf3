// What a screen reader finds in the window through Qt's accessibility interfaces: the
// results, the date and the clock with what each is, the events that announce their
// changes, and the window as a frame.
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
#include <memory>

#include "ui/form1.h"
#include "window_test_support.h"

namespace {

struct Announced {
    QObject* object;
    QString text;
};
std::vector<Announced> announced;

void Record(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextUpdated)
        announced.push_back({event->object(), static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted()});
}

using window_test::Child;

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
        QCOMPARE(AccessibleText(before), QString());

        PressWorkedExample(*form_);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(AccessibleText(iface), text);
        QCOMPARE(iface->text(QAccessible::Value), text);
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());  // the unit
        QCOMPARE(iface->parent()->object(), form_.get());            // reached from the window

        const auto change = std::find_if(announced.begin(), announced.end(), [&](const Announced& a) { return a.object == widget; });
        QVERIFY2(change != announced.end(), "no text change announced");
        QCOMPARE(change->text, text);
    }

    void theDateAndTheClockAreRead() {
        QAccessibleInterface* date = QAccessible::queryAccessibleInterface(Child<QLabel>(*form_, "Label15"));
        QCOMPARE(date->text(QAccessible::Name), QStringLiteral("日期"));
        QCOMPARE(AccessibleText(date), Child<QLabel>(*form_, "Label15")->text());
        QVERIFY(!AccessibleText(date).isEmpty());

        auto* clock = Child<QLabel>(*form_, "Label12");
        QVERIFY(QMetaObject::invokeMethod(Child<QTimer>(*form_, "Timer1"), "timeout", Qt::DirectConnection));
        QAccessibleInterface* time = QAccessible::queryAccessibleInterface(clock);
        QCOMPARE(time->text(QAccessible::Name), QStringLiteral("时间"));
        QVERIFY(!clock->text().isEmpty());
        QCOMPARE(AccessibleText(time), clock->text());
        QVERIFY(std::any_of(announced.begin(), announced.end(),
                            [&](const Announced& a) { return a.object == clock && a.text == clock->text(); }));
        // The text interface places each character where it is drawn.
        const QRect first = time->textInterface()->characterRect(0);
        QVERIFY(QRect(clock->mapToGlobal(QPoint(0, 0)), clock->size()).intersects(first));
    }

    void fieldsKeepTheirNamesAndDescriptions() {
        QAccessibleInterface* d1 = QAccessible::queryAccessibleInterface(Child<QLineEdit>(*form_, "Text5"));
        QCOMPARE(d1->role(), QAccessible::EditableText);
        QCOMPARE(d1->text(QAccessible::Name), QStringLiteral("仪器距近标尺距离D1"));
        QCOMPARE(d1->text(QAccessible::Description), QStringLiteral("单位：米，例如：5"));
    }
};

QTEST_MAIN(Form1AccessTest)
#include "form1_access_test.moc"
