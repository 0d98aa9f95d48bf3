#pragma once

#include "controls/control_table.h"

class QLabel;
class QWidget;

namespace colours {

using controls::Ground;
using controls::Ink;

// Gives the window the scheme's 3D-face background, and paints it and its labels afresh after
// every palette or style change of the application, so that the layout's fixed colours stay
// and the scheme's follow the new scheme.
void FollowScheme(QWidget& window);

// Paints the label (a child of a window that follows the scheme) and remembers its colours.
// A caption in a scheme colour that does not reach 3:1 against its ground is drawn in the
// nearest colour of the same hue that does.
void PaintLabel(QLabel& label, Ink ink, Ground ground);

}  // namespace colours
