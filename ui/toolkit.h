#pragma once

#include <QString>
#include <string>

class QLabel;
class QLineEdit;
class QWidget;

namespace ui {

struct CheckMessage;

// The few services the window asks of Qt, each with the behaviour its callers rely on.

// The field's text exactly as the user left it, as UTF-8.
std::string ReadField(const QLineEdit& field);

// Marks a label as auto-sized (it takes the size of each new caption) or fixed.
void SetAutoSize(QLabel& label, bool autoSize);

// Replaces the caption; an auto-sized label then takes the size of its text, keeping its
// left and top edges, while a fixed one keeps its size and cuts the text off.
void SetCaption(QLabel& label, const QString& text);

// Shows the box modal to owner (the error or the information icon, OK only) and returns
// once the user has closed it.
void ShowMessageBox(QWidget& owner, const CheckMessage& message);

// Ends the program at once: the event loop stops and the window goes with it.
void EndProgram();

}  // namespace ui
