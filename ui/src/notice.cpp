#include "ui/notice.h"

#include <QToolTip>
#include <QWindow>

#include "accessibility/accessible_caption.h"

namespace ui {

Notice::Notice(const QWidget& owner) : QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget), owner_(owner) {
    setTextFormat(Qt::PlainText);
    setPalette(QToolTip::palette());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    setFont(owner.font());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    hide_.setSingleShot(true);
    connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
    accessibility::ExposeAsNotification(*this);
}

void Notice::Show(const QString& text, QPoint centre, std::chrono::milliseconds shown) {
    hide();  // shown afresh, so that a second copy is told again
    setText(text);
    adjustSize();
    move(owner_.mapToGlobal(centre) - QPoint(width() / 2, height() / 2));
    // No child of the owner, but placed as one: Wayland puts a tool tip relative to its parent.
    create();
    if (QWindow* above = owner_.window()->windowHandle()) windowHandle()->setTransientParent(above);
    show();
    accessibility::AnnounceNotification(*this);
    hide_.start(shown);
}

}  // namespace ui
