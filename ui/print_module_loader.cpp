#include "ui/print_module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "ui/check_sheet.h"

namespace ui {

namespace {

using PrintFunction = bool (*)(QWidget*, const CheckSheet*);

// Found from the program's own folder, so that neither the installed program nor the build
// tree needs a run path: QUORVEL_PRINT_MODULE_DIR leads from the program's folder to the
// module's both when installed and in the build tree.
PrintFunction LoadPrintFunction(QString& error) {
    static PrintFunction print = nullptr;
    if (print) return print;
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& dir : {programDir.filePath(QStringLiteral(QUORVEL_PRINT_MODULE_DIR)), programDir.path()}) {
        QLibrary module(QDir(dir).filePath(QStringLiteral("quorvel_print")));
        print = reinterpret_cast<PrintFunction>(module.resolve("quorvel_print_check_sheet"));
        if (print) return print;  // QLibrary keeps the module loaded
        error = module.errorString();
    }
    return nullptr;
}

}  // namespace

bool PrintWithDialog(QWidget& parent, const CheckSheet& sheet, QString& error) {
    const PrintFunction print = LoadPrintFunction(error);
    if (!print) return false;
    print(&parent, &sheet);
    return true;
}

}  // namespace ui
