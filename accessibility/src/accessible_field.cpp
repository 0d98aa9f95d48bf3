/*
 * Puts an accessibility interface of our own in front of a line edit, covering its value,
 * selection, caret, character positions and edits. Nothing is cached: queries read the QLineEdit
 * and changes go straight to it, so the widget stays the single source of state. Offsets come in
 * as start and end pairs, while QLineEdit and QString mostly want a start and a length, hence the
 * subtractions throughout.
 */
#include "accessibility/accessible_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include "exposure.h"

namespace accessibility {

namespace {

class AccessibleField : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface,
                        public detail::Ours {
public:
    explicit AccessibleField(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Field().text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            Field().setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Decided at each query, so a later change of the field's read-only setting is reflected
        // without exposing it again.
        if (Field().isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so only index 0 can name it. Any other index, or
        // no selection, leaves both offsets at 0; a fully selected "1455" gives 0 and 4.
        if (index != 0 || !Field().hasSelectedText()) return;
        *startOffset = Field().selectionStart();
        *endOffset = Field().selectionEnd();
    }
    int selectionCount() const override { return Field().hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override {
        if (index == 0) Field().deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        // QLineEdit takes a length, not an end: offsets 1 to 3 become setSelection(1, 2).
        if (index == 0) Field().setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Field().cursorPosition(); }
    void setCursorPosition(int position) override { Field().setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // A reversed range would give mid a negative length, which it takes as the rest of the
        // text.
        if (startOffset > endOffset) return {};
        return Field().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Field().text().size()); }
    // Measured from the caret, whose place already has the field's alignment and scrolling.
    QRect characterRect(int offset) const override {
        const QString text = Field().text();
        if (offset < 0 || offset >= text.size()) return {};
        const QFontMetrics metrics(Field().font());
        const QRect caret = Field().inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Steps from the caret by the difference of two text widths. With "1455", the caret at 4
        // and digits 8 pixels wide, offset 1 lies 8 - 32 = -24, so 24 pixels left of the caret.
        const int x = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(Field().cursorPosition()));
        const QRect local(x, caret.top(), metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(Field().mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Field().cursorPositionAt(Field().mapFromGlobal(point));
    }
    // Moving the caret to the end of the range makes the field scroll there, so the caret does not
    // stay where it was.
    void scrollToSubstring(int, int endIndex) override { Field().setCursorPosition(endIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void deleteText(int startOffset, int endOffset) override {
        // The edits here build the new text and set it whole, which leaves the caret at the end
        // and clears the selection and undo history. Deleting 1 to 3 from "1455" removes two
        // characters and leaves "15".
        Field().setText(Field().text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { Field().setText(Field().text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Field().setText(Field().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because ExposeFieldText accepts only a QLineEdit. The reference is not const,
    // so the const queries and the editing methods can share it.
    QLineEdit& Field() const { return *static_cast<QLineEdit*>(object()); }
};

}  // namespace

void ExposeFieldText(QLineEdit& field) {
    detail::Expose(field, [](QObject& o) -> QAccessibleInterface* { return new AccessibleField(static_cast<QLineEdit*>(&o)); });
}

}  // namespace accessibility
