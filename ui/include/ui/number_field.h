#pragma once

#include <QLineEdit>

class QString;

namespace ui {

// The text as the field keeps it: each character that is read as an ASCII one (the
// full-width forms, "。", "｡", the ideographic space) replaced by it, and control characters
// (U+0000–U+001F, U+007F) removed; everything else, letters, "，" and blanks, kept.
QString AsRead(const QString& text);

// An input field that shows what is read: what is typed, pasted, dropped or committed by an
// input method enters it as AsRead makes it, as one edit (one Ctrl+Z takes it back) with
// the cursor after it. An input method's pre-edit text is its own and is left as it is.
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberField(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PasteAsRead();
};

}  // namespace ui
