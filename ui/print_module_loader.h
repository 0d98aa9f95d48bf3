#pragma once

#include <QString>

class QWidget;

namespace ui {

struct CheckSheet;

// Opens the print dialog for the record and prints it when the user accepts; the print
// module is loaded on the first call. Returns false with a reason in error when the module
// could not be loaded; a cancelled dialog is not an error.
bool PrintWithDialog(QWidget& parent, const CheckSheet& sheet, QString& error);

}  // namespace ui
