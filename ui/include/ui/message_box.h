#pragma once

class QWidget;

namespace command {
struct CheckMessage;
}

namespace ui {

// Shows the box modal to owner (the error or the information icon, OK only) and returns
// once the user has closed it.
void ShowMessageBox(QWidget& owner, const command::CheckMessage& message);

}  // namespace ui
