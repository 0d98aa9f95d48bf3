// What enters a field, typed, pasted, dropped or committed by an input method, is shown as
// it is read: the forms read as ASCII become ASCII, control characters go, and the edit
// stays one step of the field's undo with the cursor after it.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "ui/form1.h"
#include "window_test_support.h"

namespace {

using window_test::Child;

// A key whose text is the character, as an X keyboard mapping or xdotool types it.
void TypeKeys(QLineEdit& field, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&field, &release);
    }
}

void Commit(QLineEdit& field, const QString& commit, const QString& preedit = {}) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(&field, &event);
}

}  // namespace

class Form1FieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::Form1> form_;
    QLineEdit* field_ = nullptr;

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(window_test::ShowActive(*form_));
        field_ = Child<QLineEdit>(*form_, "Text6");
        field_->setFocus();
    }
    void cleanup() { form_.reset(); }

    // Every way in, from an empty field.
    void showsWhatIsRead_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const struct { const char* name; const char* text; const char* shown; } texts[] = {
            {"full-width", "５０．５", "50.5"},
            {"ideographic full stop", "２０。５", "20.5"},
            {"halfwidth full stop", "２０｡５", "20.5"},
            {"signs and exponent", "－１．５Ｅ＋３ｅ", "-1.5E+3e"},
            {"ideographic space", "４\u3000５", "4 5"},
            {"commas, letters and blanks stay", "１，５、ａ b", "1，5、ａ b"},
        };
        for (const char* way : {"typed", "committed", "pasted", "menu", "dropped"})
            for (const auto& t : texts)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(way, t.name)))
                    << way << QString::fromUtf8(t.text) << QString::fromUtf8(t.shown);
        // A paste may hold what no key types.
        for (const char* way : {"pasted", "menu", "dropped"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, a NUL").arg(way))) << way << QStringLiteral("5\u00009") << "59";
            QTest::newRow(qPrintable(QStringLiteral("%1, line ends and a tab").arg(way)))
                << way << QStringLiteral("1455\r\n\t\u007F") << "1455";
        }
    }
    void showsWhatIsRead() {
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        if (way == "typed") {
            TypeKeys(*field_, text);
        } else if (way == "committed") {
            Commit(*field_, text);
        } else if (way == "pasted") {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
        } else if (way == "menu") {
            QGuiApplication::clipboard()->setText(text);
            QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2), field_->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(field_, &request);
            QMenu* menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
            const QList<QAction*> actions = menu->actions();
            const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
                return a->text().startsWith(QLineEdit::tr("&Paste"));
            });
            QVERIFY(paste != actions.end());
            (*paste)->trigger();
            menu->close();
        } else {
            QMimeData data;
            data.setText(text);
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field_, &enter);
            QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field_, &drop);
        }
        QCOMPARE(field_->text(), shown);
        QCOMPARE(field_->cursorPosition(), shown.size());
    }

    // Pasted into the middle of a text: the cursor stays after the paste and one Ctrl+Z
    // takes the paste back, the text around it untouched.
    void aPasteIsOneEditWithTheCursorAfterIt() {
        TypeKeys(*field_, QStringLiteral("１４"));
        QCOMPARE(field_->text(), QStringLiteral("14"));
        QTest::keyClick(field_, Qt::Key_Home);  // an undo step of its own ends the typing
        QTest::keyClicks(field_, "9");
        field_->setCursorPosition(2);
        QGuiApplication::clipboard()->setText(QStringLiteral("５。\u00005"));
        QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field_->text(), QStringLiteral("915.54"));
        QCOMPARE(field_->cursorPosition(), 5);
        QTest::keyClick(field_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field_->text(), QStringLiteral("914"));
        QCOMPARE(field_->cursorPosition(), 2);
        field_->redo();  // and redo brings it again
        QCOMPARE(field_->text(), QStringLiteral("915.54"));
    }

    // Typed over a selection, the characters replace it as a plain key would.
    void aKeyReplacesTheSelection() {
        field_->setText(QStringLiteral("1455"));
        field_->setSelection(1, 2);
        TypeKeys(*field_, QStringLiteral("。"));
        QCOMPARE(field_->text(), QStringLiteral("1.5"));
        QCOMPARE(field_->cursorPosition(), 2);
        QTest::keyClick(field_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field_->text(), QStringLiteral("1455"));
    }

    // An input method's text still being composed is its own; only what it commits is read.
    void thePreeditIsLeftAlone() {
        Commit(*field_, QString(), QStringLiteral("２０。"));
        QCOMPARE(field_->text(), QString());
        QCOMPARE(field_->inputMethodQuery(Qt::ImSurroundingText).toString(), QString());
        Commit(*field_, QStringLiteral("２０。"), QStringLiteral("５"));
        QCOMPARE(field_->text(), QStringLiteral("20."));
        Commit(*field_, QStringLiteral("５"));
        QCOMPARE(field_->text(), QStringLiteral("20.5"));
        QCOMPARE(field_->cursorPosition(), 4);
    }

    // X11's middle-button paste of the selection.
    void theSelectionPastesAsRead() {
        if (!QGuiApplication::clipboard()->supportsSelection()) QSKIP("no selection on this platform");
        QGuiApplication::clipboard()->setText(QStringLiteral("２０。５\n"), QClipboard::Selection);
        QTest::mouseClick(field_, Qt::MiddleButton);
        QCOMPARE(field_->text(), QStringLiteral("20.5"));
    }

    // Text the program sets is not an edit: nothing of it changes.
    void setTextIsKept() {
        field_->setText(QStringLiteral("５\t"));
        QCOMPARE(field_->text(), QStringLiteral("５\t"));
    }
};

QTEST_MAIN(Form1FieldTest)
#include "form1_field_test.moc"
