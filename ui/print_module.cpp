// The print module: Qt's print support and what it pulls in (CUPS and more) load with this
// library when the user first prints, not when the program starts.
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "ui/check_sheet_page.h"

extern "C" Q_DECL_EXPORT bool quorvel_print_check_sheet(QWidget* parent, const ui::CheckSheet* sheet) {
    QPrinter printer(QPrinter::HighResolution);
    ui::SetUpCheckSheetPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印检校记录"));
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted) return false;
    return ui::PrintCheckSheet(printer, *sheet);
}
