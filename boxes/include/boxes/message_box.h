#pragma once

#include <QString>
#include <string>

class QWidget;

namespace command {
struct CheckMessage;
}

namespace boxes {

// Shows the box modal to owner (the error or the information icon, OK only) and returns
// once the user has closed it. The spoken words are the box's accessible description, which
// a screen reader says after the prompt; the box shows only the prompt.
void ShowMessageBox(QWidget& owner, const command::CheckMessage& message, const std::string& spoken = {});

// Asks prompt in a box modal to owner (the question icon) with the buttons confirm and
// "取消", which is the default and what Escape gives; true only when confirm was pressed.
bool Confirm(QWidget& owner, const QString& title, const QString& prompt, const QString& confirm);

}  // namespace boxes
