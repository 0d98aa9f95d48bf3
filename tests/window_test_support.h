// What the window tests share: finding controls, typing the fields, pressing Calculate and
// answering the box it raises.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace window_test {

inline const char* const kFields[] = {"Text5", "Text6", "Text1", "Text2", "Text3", "Text4"};
inline const char* const kResultLabels[] = {"Label10", "Label11", "Label6", "Label9", "Label13", "Label14"};
inline const QStringList kWorked = {"5", "45", "1455", "1440", "1488", "1470"};

template <typename T>
T* Child(QWidget& form, const char* name) {
    T* child = form.findChild<T*>(QString::fromUtf8(name));
    if (!child) qFatal("no control %s", name);
    return child;
}

// Shows the window and waits until it is on screen and active, as a user finds it.
[[nodiscard]] inline bool ShowActive(QWidget& form) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return false;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

inline QStringList ResultCaptions(QWidget& form) {
    QStringList captions;
    for (const char* name : kResultLabels) captions << Child<QLabel>(form, name)->text();
    return captions;
}

// The fields in reading order, cleared and typed key by key.
inline void TypeFields(QWidget& form, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) {
        auto* field = Child<QLineEdit>(form, kFields[i]);
        field->clear();
        bool ascii = true;
        for (QChar c : texts[i]) ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            QTest::keyClicks(field, texts[i]);
        } else {  // what an input method commits, full-width digits for one
            QInputMethodEvent commit;
            commit.setCommitString(texts[i]);
            QApplication::sendEvent(field, &commit);
        }
    }
}

struct SeenBox {
    bool shown = false;
    QString prompt, title, okText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
    QStringList labelsBehind;  // the six result labels while the box was up
};

// Runs press and, once a modal dialog of type Dialog is up, hands it to answer, which closes it.
template <typename Dialog, typename Press, typename Answer>
void WhileModal(Press press, Answer answer) {
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll.stop();
        answer(*dialog);
    });
    poll.start();
    press();
}

// While it lives, closes every modal dialog that comes up and counts them: a key that should
// raise nothing fails the test at once when it does, rather than waiting in the box for a
// hand that never comes.
class BoxCloser {
public:
    BoxCloser() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            ++closed_;
            dialog->reject();
        });
        poll_.start();
    }
    int closed() const { return closed_; }

private:
    QTimer poll_;
    int closed_ = 0;
};

// Runs press and answers the box it raises with OK, noting what the box showed.
template <typename Press>
SeenBox AnswerTheBox(QWidget& form, Press press) {
    SeenBox seen;
    WhileModal<QMessageBox>(press, [&](QMessageBox& box) {
        seen.shown = true;
        seen.prompt = box.text();
        seen.title = box.windowTitle();
        seen.icon = box.icon();
        seen.modal = box.isModal() || box.windowModality() != Qt::NonModal;
        seen.okText = box.button(QMessageBox::Ok)->text();
        seen.labelsBehind = ResultCaptions(form);
        box.button(QMessageBox::Ok)->click();
    });
    return seen;
}

// Presses Calculate with the mouse.
inline SeenBox PressCalculate(QWidget& form) {
    return AnswerTheBox(form, [&] { QTest::mouseClick(Child<QPushButton>(form, "Command1"), Qt::LeftButton); });
}

}  // namespace window_test
