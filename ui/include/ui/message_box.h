#pragma once

#include <string>

class QWidget;

namespace command {
struct CheckMessage;
}

namespace ui {

// Shows the box modal to owner (the error or the information icon, OK only) and returns
// once the user has closed it. The spoken words are the box's accessible description, which
// a screen reader says after the prompt; the box shows only the prompt.
void ShowMessageBox(QWidget& owner, const command::CheckMessage& message, const std::string& spoken = {});

}  // namespace ui
