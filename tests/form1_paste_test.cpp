// Ten megabytes set into or pasted into a field: the field keeps the first 32,767 characters,
// and Calculate reads them as it would have read the whole text.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <array>
#include <memory>
#include <string>

#include "calc/check_record.h"
#include "command/calculate_command.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace {

// Each row gets a new window, puts ordinary readings in five fields and gives a2 a text about 320
// times the cap, either through setText or through the clipboard. The window's prompt and captions
// are then compared with what CalculateCommand returns for the uncut text. No expected reading is
// written down here: the command called directly is the yardstick, so a failure means that the cut
// changed the outcome.
constexpr int kCap = 32767;
constexpr int kTenMegabytes = 10 * 1024 * 1024;

using namespace window_test;

}  // namespace

class Form1PasteTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::Form1> form_;

private slots:
    // QtTest runs this before each data row. The locale is set first because the command below is
    // given "." as its decimal point, which is the zh_CN one.
    void init() {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(ShowActive(*form_));
    }
    void cleanup() { form_.reset(); }

    void aHugeTextIsCutAndReadAsTheWholeText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        // Each text meets the cut differently: in the filler after a complete reading, within the
        // zeros of a decimal whose last 7 is lost, and within a number far too large either way.
        const struct { const char* name; QString text; } texts[] = {
            {"a reading, then a document", QStringLiteral("1492 mm\n") + QString(kTenMegabytes, u'x')},
            {"decimals running past the cut", QStringLiteral("1492.") + QString(kTenMegabytes, u'0') + u'7'},
            {"digits only, out of range", QString(kTenMegabytes, u'9')},
        };
        for (const auto& t : texts) {
            QTest::newRow(qPrintable(QStringLiteral("%1, set").arg(QString::fromUtf8(t.name)))) << t.text << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, pasted").arg(QString::fromUtf8(t.name)))) << t.text << true;
        }
    }
    void aHugeTextIsCutAndReadAsTheWholeText() {
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        // The order is D1, D2, a1, b1, a2, b2. Index 4 stays out of the loop below because a2 gets
        // its text by the route under test.
        std::array<std::string, 6> whole = {"5", "41", "1455", "1440", "", "1470"};
        whole[4] = text.toStdString();
        for (int i = 0; i < 6; ++i)
            if (i != 4) Child<QLineEdit>(*form_, kFields[i])->setText(QString::fromStdString(whole[static_cast<std::size_t>(i)]));

        auto* a2 = Child<QLineEdit>(*form_, "Text3");
        if (pasted) {
            QGuiApplication::clipboard()->setText(text);
            a2->setFocus();
            QTest::keyClick(a2, Qt::Key_V, Qt::ControlModifier);
        } else {
            a2->setText(text);
        }
        QCOMPARE(a2->text().size(), kCap);
        // A paste loses its line ends (control characters); text set by the program keeps them.
        QVERIFY(a2->text() == (pasted ? QString(text).remove(u'\n') : text).left(kCap));
        a2->setFocus();
        // Moving to the end without selecting matters: with a selection, the typed 1 would replace
        // text instead of meeting the full field.
        a2->end(false);
        QTest::keyClick(a2, Qt::Key_1);  // a full field takes no more
        QCOMPARE(a2->text().size(), kCap);

        calc::CheckRecord record{};
        const command::CalculateResult expected = command::CalculateCommand(record, whole, ".");
        QCOMPARE(PressCalculate(*form_).prompt, QString::fromStdString(expected.message.prompt));
        if (expected.texts) {
            const command::ResultTexts& t = *expected.texts;
            const QStringList captions = {QString::fromStdString(t.label10), QString::fromStdString(t.label11),
                                          QString::fromStdString(t.label6),  QString::fromStdString(t.label9),
                                          QString::fromStdString(t.label13), QString::fromStdString(t.label14)};
            QCOMPARE(ResultCaptions(*form_), captions);
        } else {
            // The window is new, so a refused input must leave the result labels as empty as they
            // began.
            for (const QString& caption : ResultCaptions(*form_)) QVERIFY(caption.isEmpty());
        }
    }
};

QTEST_MAIN(Form1PasteTest)
#include "form1_paste_test.moc"
