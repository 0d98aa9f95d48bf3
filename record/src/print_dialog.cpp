#include "record/print_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "record/check_sheet_page.h"
#include "record/record_texts.h"

namespace record {

namespace {

// Qt's PDF output reports no failed write (a full disk leaves a short or empty file), so the
// file is read back for the end mark every PDF closes with.
bool EndsAsPdf(const QString& path) {
    QFile file(path);
    constexpr qint64 kTail = 64;
    if (!file.open(QIODevice::ReadOnly) || file.size() < kTail / 8) return false;
    file.seek(qMax<qint64>(0, file.size() - kTail));
    return file.read(kTail).contains("%%EOF");
}

PrintResult Failed(QString reason) { return {PrintOutcome::Failed, std::move(reason)}; }

}  // namespace

PrintResult PrintOn(QPrinter& printer, const CheckSheet& sheet) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString where = toFile ? QDir::toNativeSeparators(printer.outputFileName()) : printer.printerName();
    QPainter painter;
    if (!painter.begin(&printer))
        return Failed(toFile ? QStringLiteral("无法写入文件 %1").arg(where) : QStringLiteral("打印机 %1 无法开始打印").arg(where));
    DrawCheckSheet(painter, printer, sheet);
    const bool ended = painter.end();
    if (toFile && !(ended && EndsAsPdf(printer.outputFileName()))) {
        // Only a file this print started: never a device such as /dev/full.
        if (QFileInfo(printer.outputFileName()).isFile()) QFile::remove(printer.outputFileName());
        return Failed(QStringLiteral("文件 %1 未能写完（磁盘可能已满）").arg(where));
    }
    if (!ended) return Failed(QStringLiteral("打印机 %1 出错").arg(where));
    return {};
}

PrintResult PrintWithDialog(QWidget& parent, const CheckSheet& sheet) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpCheckSheetPrinter(printer, sheet);
    QPrintDialog dialog(&printer, &parent);
    dialog.setWindowTitle(QString::fromUtf8(texts::kPrint));
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted) return {PrintOutcome::Cancelled, {}};
    return PrintOn(printer, sheet);
}

}  // namespace record
