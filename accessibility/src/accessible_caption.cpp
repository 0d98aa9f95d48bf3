/*
 * Replaces Qt's accessibility interfaces for windows and labels with ones built here, and sends
 * the events that tell screen readers of a change. Each Expose function hands detail::Expose a
 * builder, which runs when Qt asks for the object's interface, so it may run again long after the
 * call. The label interface keeps no copy of the caption but reads it from the label at each
 * question, so answers follow the text on screen.
 */
#include "accessibility/accessible_caption.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "accessibility/accessible_field.h"
#include "exposure.h"

namespace accessibility {

namespace {

using detail::Ours;

// The Ours base lets detail::Expose recognise the interface by dynamic_cast and keep it; without
// it each further call would drop and rebuild it.
class AccessibleFrame : public QAccessibleWidget, public Ours {
public:
    explicit AccessibleFrame(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

class AccessibleCaption : public QAccessibleWidget, public QAccessibleTextInterface, public Ours {
public:
    explicit AccessibleCaption(QLabel* label, QAccessible::Role role = QAccessible::StaticText)
        : QAccessibleWidget(label, role) {}

    // The caption is the value in either role. A notification also gives it as its name; other
    // labels keep the name they were given, and the remaining kinds of text come from Qt.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Caption();
        if (t == QAccessible::Name && role() == QAccessible::Notification) return Caption();
        return QAccessibleWidget::text(t);
    }

    // Qt reaches the text methods only through this cast. The static_cast matters: the text base
    // lies at another address than the object's start, and a void pointer cannot correct that
    // later.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The caption is read-only text with no selection and no cursor.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString caption = Caption();
        // A negative or too large end means the end of the caption. It is settled first because
        // the clamp below needs an upper bound of at least 0. For "6.9秒", text(2, -1) gives "9秒"
        // and text(3, 2) gives an empty text.
        if (endOffset < 0 || endOffset > caption.size()) endOffset = int(caption.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return caption.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Caption().size()); }
    QRect characterRect(int offset) const override {
        const QString caption = Caption();
        if (offset < 0 || offset >= caption.size()) return {};
        const QFontMetrics metrics(Label().font());
        const QRect contents = Label().contentsRect();
        // A character starts where the text before it ends: offset 2 of "6.9秒" lies one advance of
        // "6." from the left.
        const int x = contents.left() + metrics.horizontalAdvance(caption.left(offset));
        const QRect local(x, contents.top(), metrics.horizontalAdvance(caption.at(offset)), metrics.height());
        // Accessibility works in screen coordinates, and offsetAtPoint compares screen points with
        // this rectangle.
        return QRect(Label().mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point)) return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The cast holds because the constructor takes nothing but a QLabel.
    const QLabel& Label() const { return *static_cast<const QLabel*>(object()); }
    QString Caption() const { return Label().text(); }
};

}  // namespace

void ExposeAsFrame(QWidget& window) {
    // The lambda captures nothing, so it converts to the plain function pointer that Build is.
    detail::Expose(window, [](QObject& o) -> QAccessibleInterface* { return new AccessibleFrame(static_cast<QWidget*>(&o)); });
}

void ExposeCaptionAsText(QLabel& label) {
    detail::Expose(label, [](QObject& o) -> QAccessibleInterface* { return new AccessibleCaption(static_cast<QLabel*>(&o)); });
}

void ExposeAsNotification(QLabel& label) {
    // Asked for again while the top-level label is destroyed, when it is a label no more.
    detail::Expose(label, [](QObject& o) -> QAccessibleInterface* {
        auto* notice = qobject_cast<QLabel*>(&o);
        // With nullptr this builder declines the object.
        return notice ? new AccessibleCaption(notice, QAccessible::Notification) : nullptr;
    });
}

void AnnounceNotification(QLabel& label) {
    QAccessibleEvent event(&label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void ExposeControl(QWidget& widget, const controls::Control& control) {
    widget.setAccessibleName(QString::fromUtf8(control.accessibleName.data(), qsizetype(control.accessibleName.size())));
    widget.setAccessibleDescription(
        QString::fromUtf8(control.accessibleDescription.data(), qsizetype(control.accessibleDescription.size())));
    // An empty caption in the table marks a label the program fills in; one with a fixed caption
    // keeps Qt's interface. The casts below rely on the control's kind matching the widget's
    // class.
    const bool written = control.kind == controls::Kind::Label && control.caption.empty();
    if (written) ExposeCaptionAsText(static_cast<QLabel&>(widget));
    if (control.kind == controls::Kind::Field) ExposeFieldText(static_cast<QLineEdit&>(widget));
}

// Call it after the label has its new text, with the text it had before. The event reports the
// whole caption as replaced from offset 0, even if one digit changed.
void AnnounceCaptionChange(QLabel& label, const QString& oldText) {
    if (!detail::Exposed(label) || label.text() == oldText) return;
    QAccessibleTextUpdateEvent event(&label, 0, oldText, label.text());
    QAccessible::updateAccessibility(&event);
}

}  // namespace accessibility
