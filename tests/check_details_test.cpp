// The dialog "检校信息" alone and on the real window: what it asks for and how, how it is
// answered, and what the details it gives do to the next check and its copied record.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QtTest>
#include <memory>
#include <utility>

#include "details/check_details_dialog.h"
#include "record/check_details.h"
#include "ui/form1.h"
#include "window_test_support.h"

namespace {

using namespace window_test;

const record::CheckDetails kSome{"DS3", "SN-0815", "王工", "李明", "张强", "晴", "清晰", 15};

// Runs the dialog through the window's menu entry and has answer fill and close it.
template <typename Answer>
void InDialog(ui::Form1& form, Answer answer) {
    WhileModal<details::CheckDetailsDialog>([&] { Child<QAction>(form, "editCheckDetails")->trigger(); },
                                            [&](details::CheckDetailsDialog& dialog) { answer(dialog); });
}

// Types text into the dialog's field named name, replacing what it held.
void Retype(QWidget& dialog, const char* name, const QString& text) {
    auto* field = Child<QWidget>(dialog, name);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(field, text);
    } else {  // what an input method commits
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
    }
}

}  // namespace

class CheckDetailsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::Form1> form_;

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(ShowActive(*form_));
    }
    void cleanup() { form_.reset(); }

    // Each detail has a labelled field a screen reader names, in the record's order, then
    // the limit; Tab walks them in that order from the first, which has the focus.
    void theDialogAsksForEachDetailInOrder() {
        form_->SetSessionDetails(kSome);  // as start-up may offer the last used
        QString title;
        QStringList focusOrder, names, labels, values;
        InDialog(*form_, [&](details::CheckDetailsDialog& dialog) {
            title = dialog.windowTitle();
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (label->buddy()) labels << label->text() + u'>' + label->buddy()->objectName();
            for (int i = 0; i < 9; ++i) {
                QWidget* focus = dialog.focusWidget();
                focusOrder << (focus ? focus->objectName() : QString());
                if (auto* spin = qobject_cast<QSpinBox*>(focus)) {
                    values << spin->text() + QStringLiteral(" %1-%2").arg(spin->minimum()).arg(spin->maximum());
                } else if (auto* field = qobject_cast<QLineEdit*>(focus)) {
                    values << field->text() + QStringLiteral(" %1").arg(field->maxLength());
                }
                if (focus) names << QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            dialog.reject();
        });
        QCOMPARE(title, QStringLiteral("检校信息"));
        QCOMPARE(focusOrder.mid(0, 8), (QStringList{"model", "serial", "observer", "recorder", "checker", "weather", "imaging",
                                                    "limitSeconds"}));
        QCOMPARE(names.mid(0, 8), (QStringList{"仪器型号", "仪器编号", "观测者", "记录者", "检查者", "天气", "成像", "i角限差"}));
        QCOMPARE(labels, (QStringList{"仪器型号：>model", "仪器编号：>serial", "观测者：>observer", "记录者：>recorder",
                                      "检查者：>checker", "天气：>weather", "成像：>imaging", "i角限差：>limitSeconds"}));
        QCOMPARE(values, (QStringList{"DS3 20", "SN-0815 20", "王工 20", "李明 20", "张强 20", "晴 20", "清晰 20", "±15秒 1-60"}));

        // A limit from elsewhere is kept in range.
        for (const auto& [given, kept] : {std::pair{0, 1}, std::pair{61, 60}, std::pair{-5, 1}}) {
            record::CheckDetails odd = kSome;
            odd.limitSeconds = given;
            form_->SetSessionDetails(odd);
            QCOMPARE(form_->SessionDetails().limitSeconds, kept);
        }
    }

    // Enter accepts from a field and from the limit, with the blanks around a text dropped;
    // Escape and Cancel leave the session's details as they were; the limit stays in range.
    void enterAcceptsAndEscapeCancels_data() {
        QTest::addColumn<QString>("key");  // in which control, which key
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Enter in a field") << "observer Return" << true;
        QTest::newRow("keypad Enter in the limit") << "limitSeconds Enter" << true;
        QTest::newRow("Escape in a field") << "serial Escape" << false;
        QTest::newRow("Escape in the limit") << "limitSeconds Escape" << false;
        QTest::newRow("Cancel") << "Cancel" << false;
    }
    void enterAcceptsAndEscapeCancels() {
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        InDialog(*form_, [&](details::CheckDetailsDialog& dialog) {
            Retype(dialog, "serial", QStringLiteral("  SN-0815 "));
            Retype(dialog, "weather", QStringLiteral("晴"));
            Retype(dialog, "limitSeconds", QStringLiteral("99"));  // the second 9 would pass 60: refused
            const QStringList where = key.split(u' ');
            if (where[0] == QLatin1String("Cancel")) {
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
                return;
            }
            QWidget* control = Child<QWidget>(dialog, where[0].toLatin1().constData());
            control->setFocus();
            const Qt::Key k = where[1] == QLatin1String("Return") ? Qt::Key_Return
                              : where[1] == QLatin1String("Enter") ? Qt::Key_Enter
                                                                   : Qt::Key_Escape;
            QTest::keyClick(control, k, k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        });
        QVERIFY(!QApplication::activeModalWidget());
        record::CheckDetails expected;
        if (accepted) {
            expected.serial = "SN-0815";
            expected.weather = "晴";
            expected.limitSeconds = 9;
        }
        QCOMPARE(form_->SessionDetails().limitSeconds, expected.limitSeconds);
        QCOMPARE(form_->SessionDetails() == expected, true);
    }

    // Given details hold every following check to their limit and go into its record, text
    // and HTML alike; an empty detail keeps its line, blank.
    void theNextCheckIsHeldToTheLimitAndItsRecordCarriesTheDetails() {
        InDialog(*form_, [&](details::CheckDetailsDialog& dialog) {
            Retype(dialog, "model", QStringLiteral("DS3"));
            Retype(dialog, "observer", QStringLiteral("王工"));
            Retype(dialog, "imaging", QStringLiteral("清晰"));
            Retype(dialog, "limitSeconds", QStringLiteral("15"));
            QTest::keyClick(Child<QWidget>(dialog, "limitSeconds"), Qt::Key_Return);
        });
        const QStringList fifteen = {"1", "40.5", "1455", "1440", "1491", "1470"};
        TypeFields(*form_, fifteen);
        const SeenBox over = PressCalculate(*form_);
        QCOMPARE(over.prompt, QStringLiteral("i角>15,超限!"));
        QCOMPARE(over.title, QStringLiteral("请检校"));

        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(Child<QLineEdit>(*form_, "Text1"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasHtml());
        QStringList lines = data->text().split(u'\n');
        QCOMPARE(lines.size(), 1 + 1 + 5 + 12 + 2 + 3 + 1);  // title, date, 5 details, values, verdict, formula, 3 people, ""
        lines.removeAt(1);  // the date and time of the press
        QCOMPARE(lines.mid(0, 6), (QStringList{"水准仪i角检校记录", "仪器型号\tDS3", "仪器编号\t", "天气\t", "成像\t清晰", "i角限差\t±15\t秒"}));
        QCOMPARE(lines[15], QStringLiteral("i角\t15\t秒"));
        QCOMPARE(lines.mid(18, 5), (QStringList{"结论\ti角>15,超限!", "公式\ti=△×ρ/(D2-D1)-(1.61E-5)×(D1+D2), ρ=206265",
                                               "观测者\t王工", "记录者\t", "检查者\t"}));
        for (const QString& cell : {QStringLiteral("<td>i角限差</td><td>±15</td><td>秒</td>"),
                                    QStringLiteral("<td>观测者</td><td colspan=\"2\">王工</td>"),
                                    QStringLiteral("<td>记录者</td><td colspan=\"2\"></td>")})
            QVERIFY2(data->html().contains(cell), qPrintable(data->html()));

        // The dialog offers them again; at 20 the same check passes.
        QString offered;
        InDialog(*form_, [&](details::CheckDetailsDialog& dialog) {
            offered = Child<QLineEdit>(dialog, "model")->text();
            Retype(dialog, "limitSeconds", QStringLiteral("20"));
            dialog.accept();
        });
        QCOMPARE(offered, QStringLiteral("DS3"));
        QCOMPARE(PressCalculate(*form_).prompt, QStringLiteral("符合要求,可以使用"));
    }
};

QTEST_MAIN(CheckDetailsTest)
#include "check_details_test.moc"
