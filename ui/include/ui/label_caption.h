#pragma once

class QLabel;
class QString;

namespace ui {

// Marks a label as auto-sized (it takes the size of each new caption) or fixed.
void SetAutoSize(QLabel& label, bool autoSize);

// Replaces the caption; an auto-sized label then takes the size of its text, keeping its
// left and top edges, while a fixed one keeps its size and cuts the text off. Screen readers
// are told of the change.
void SetCaption(QLabel& label, const QString& text);

}  // namespace ui
