#include "ui/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "command/calculate_command.h"

namespace ui {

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
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("确定"));  // Chinese in every locale
    ok->setIcon(QIcon());                 // a plain OK, as on every platform
    // Orca says a box's description after its title and prompt as the box appears.
    if (!spoken.empty()) box.setAccessibleDescription(QString::fromStdString(spoken));
    box.exec();
}

}  // namespace ui
