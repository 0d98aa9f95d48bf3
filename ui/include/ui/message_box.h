#pragma once

#include <string>

class QWidget;

namespace command {
struct CheckMessage;
}

namespace ui {

// Shows the box modal to owner (the error or the information icon, OK only) and returns
// once the user has closed it. A screen reader says the spoken words after the prompt; the box
// shows only the prompt.
void ShowMessageBox(QWidget& owner, const command::CheckMessage& message, const std::string& spoken = {});

}  // namespace ui
