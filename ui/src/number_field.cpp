#include "ui/number_field.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "calc/number_text.h"

namespace ui {

namespace {

bool IsControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

}  // namespace

QString AsRead(const QString& text) {
    QString read;
    read.reserve(text.size());
    for (QChar c : text) {
        if (const std::optional<char> ascii = calc::AsciiFormOf(c.unicode())) read += QLatin1Char(*ascii);
        else if (!IsControl(c)) read += c;
    }
    return read;
}

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {}

// Each way text comes in is taken before QLineEdit inserts it, so that the field's own undo
// step holds the text as read.
void NumberField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteAsRead();
        event->accept();
        return;
    }
    const QString read = AsRead(event->text());
    if (read == event->text() || read.isEmpty()) {  // a key with a control text is a command
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent asRead(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                     event->nativeVirtualKey(), event->nativeModifiers(), read, event->isAutoRepeat(),
                     static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&asRead);
    event->setAccepted(asRead.isAccepted());
}

void NumberField::inputMethodEvent(QInputMethodEvent* event) {
    const QString read = AsRead(event->commitString());
    if (read == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent asRead(event->preeditString(), event->attributes());
    asRead.setCommitString(read, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&asRead);
    event->setAccepted(asRead.isAccepted());
}

void NumberField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    // Qt 6.4 names none of the menu's actions: Paste is known by its caption, in whatever
    // language Qt's translation gives it.
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
            disconnect(action, nullptr, this, nullptr);  // QLineEdit::paste, however Qt connected it
            connect(action, &QAction::triggered, this, &NumberField::PasteAsRead);
        }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// X11's middle-button paste of the selection.
void NumberField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        insert(AsRead(QGuiApplication::clipboard()->text(QClipboard::Selection)));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberField::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData asRead;
    asRead.setText(AsRead(event->mimeData()->text()));
    QDropEvent drop(event->position(), event->possibleActions(), &asRead, event->buttons(), event->modifiers(),
                    event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void NumberField::PasteAsRead() {
    if (!isReadOnly()) insert(AsRead(QGuiApplication::clipboard()->text(QClipboard::Clipboard)));
}

}  // namespace ui
