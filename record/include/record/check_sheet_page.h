#pragma once

#include "record/check_sheet.h"

class QPrinter;

namespace record {

// A4 portrait with the record's margins; done before the print dialog, so that the dialog
// offers it and the user may still change it.
void SetUpCheckSheetPrinter(QPrinter& printer);

// Draws the record on one page of the printer in the window's Song face; false when the
// printer could not be started.
bool PrintCheckSheet(QPrinter& printer, const CheckSheet& sheet);

}  // namespace record
