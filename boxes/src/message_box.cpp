#include "boxes/message_box.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLayout>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include "command/calculate_command.h"

namespace boxes {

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

// What every box of the program shares: plain text, modal to its owner, in the owner's face.
void SetUp(QMessageBox& box, const QWidget& owner) {
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::WindowModal);
    box.setFont(owner.font());        // the window's Song face, not the platform's UI font
    // QMessageBox sizes itself from its layout whenever it is shown or laid out again: a
    // button row as wide as the title bar needs widens it before it is ever mapped, and the
    // buttons stay at its right.
    if (auto* buttons = box.findChild<QDialogButtonBox*>()) {
        const QMargins margins = box.layout()->contentsMargins();
        buttons->setMinimumWidth(TitleBarWidth(box) - margins.left() - margins.right());
    }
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
    SetUp(box, owner);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("确定"));  // Chinese in every locale
    ok->setIcon(QIcon());                 // a plain OK, as on every platform
    // Orca says a box's description after its title and prompt as the box appears.
    if (!spoken.empty()) box.setAccessibleDescription(QString::fromStdString(spoken));
    box.exec();
}

bool Confirm(QWidget& owner, const QString& title, const QString& prompt, const QString& confirm) {
    QMessageBox box(QMessageBox::Question, title, prompt, QMessageBox::NoButton, &owner);
    QPushButton* yes = box.addButton(confirm, QMessageBox::DestructiveRole);
    QPushButton* no = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    SetUp(box, owner);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace boxes
