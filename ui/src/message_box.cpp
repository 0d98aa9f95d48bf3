#include "ui/message_box.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLayout>
#include <QFontMetrics>
#include <QMessageBox>

#include "command/calculate_command.h"

namespace ui {

namespace {

// A window manager draws the title between the window's icon and its buttons, and leaves
// out no button for a box that asks for no minimise and maximise (openbox draws all three).
// QMessageBox makes room for the title alone and 50 pixels, and openbox then shows "…" for
// "提示" or "请…" for "请检校". The box is made wide enough for the title in bold, as title
// bars write it, and for six squares of twice its line height: the icon, the three buttons
// and room on either side.
int TitleBarWidth(const QWidget& box) {
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    constexpr int kSquares = 6;
    return metrics.horizontalAdvance(box.windowTitle()) + kSquares * 2 * metrics.height();
}

}  // namespace

void ShowMessageBox(QWidget& owner, const command::CheckMessage& message, const std::string& spoken) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.iconStyle) {
        case command::IconStyle::Error: icon = QMessageBox::Critical; break;
        case command::IconStyle::Information: icon = QMessageBox::Information; break;
    }
    QMessageBox box(icon, QString::fromStdString(message.title), QString::fromStdString(message.prompt),
                    QMessageBox::Ok, &owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::WindowModal);
    box.setFont(owner.font());        // the window's Song face, not the platform's UI font
    // QMessageBox sizes itself from its layout whenever it is shown or laid out again: a
    // button row as wide as the title bar needs widens it before it is ever mapped, and the
    // OK button stays at its right.
    if (auto* buttons = box.findChild<QDialogButtonBox*>()) {
        const QMargins margins = box.layout()->contentsMargins();
        buttons->setMinimumWidth(TitleBarWidth(box) - margins.left() - margins.right());
    }
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("确定"));  // Chinese in every locale
    ok->setIcon(QIcon());                 // a plain OK, as on every platform
    // Orca says a box's description after its title and prompt as the box appears.
    if (!spoken.empty()) box.setAccessibleDescription(QString::fromStdString(spoken));
    box.exec();
}

}  // namespace ui
