#pragma once

class QWidget;

namespace record {

struct CheckSheet;

// Opens the print dialog for the record and prints it when the user accepts.
void PrintWithDialog(QWidget& parent, const CheckSheet& sheet);

}  // namespace record
