#pragma once

// The window's boxes are the program's own (boxes/), under the window's name as before.
#include "boxes/message_box.h"

namespace ui {
using boxes::ShowMessageBox;
}  // namespace ui
