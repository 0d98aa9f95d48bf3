#include "record/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "record/check_sheet_page.h"

namespace record {

void PrintWithDialog(QWidget& parent, const CheckSheet& sheet) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpCheckSheetPrinter(printer);
    QPrintDialog dialog(&printer, &parent);
    dialog.setWindowTitle(QStringLiteral("打印检校记录"));
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintCheckSheet(printer, sheet);
}

}  // namespace record
