#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace record {

struct CheckSheet;

enum class PrintOutcome { Printed, Cancelled, Failed };

struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Printed;
    QString reason;  // why it failed, for the user; empty otherwise
};

// Opens the print dialog for the record and prints it when the user accepts.
PrintResult PrintWithDialog(QWidget& parent, const CheckSheet& sheet);

// Prints the record on a printer set up for it. A PDF file is written whole or not at all
// (WriteFileAtomically): a failure leaves no partial file and an old file of that name as it was.
PrintResult PrintOn(QPrinter& printer, const CheckSheet& sheet);

}  // namespace record
