#pragma once

#include "record/check_sheet.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace record {

// A4 portrait with the record's margins, and the record's document name, which the print
// dialog proposes as the file name (with ".pdf"); done before the dialog, so that it offers
// them and the user may still change them.
void SetUpCheckSheetPrinter(QPrinter& printer, const CheckSheet& sheet);

// Draws the record in the window's Song face on the one page painter has begun on device (a
// printer, or a PDF writer set up as one).
void DrawCheckSheet(QPainter& painter, const QPagedPaintDevice& device, const CheckSheet& sheet);

}  // namespace record
