#include "record/print_dialog.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <optional>

#include "files/atomic_write.h"
#include "record/check_sheet_page.h"
#include "record/record_texts.h"

namespace record {

namespace {

PrintResult Failed(QString reason) { return {PrintOutcome::Failed, std::move(reason)}; }

// Qt's PDF writer reports no failed write (a full disk or a file size limit leaves a short
// file, and the painter ends as if all was well), and it opens its file itself, where a pipe
// would block. So the page is made in memory, where nothing fails, and the file is then
// written whole or not at all.
std::optional<QByteArray> PdfOf(const QPrinter& printer, const CheckSheet& sheet) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    QPainter painter;
    if (!painter.begin(&writer)) return std::nullopt;
    DrawCheckSheet(painter, writer, sheet);
    if (!painter.end()) return std::nullopt;
    return bytes;
}

}  // namespace

PrintResult PrintOn(QPrinter& printer, const CheckSheet& sheet) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString file = printer.outputFileName();
        const std::optional<QByteArray> pdf = PdfOf(printer, sheet);
        if (!pdf) return Failed(QStringLiteral("无法生成文件 %1").arg(QDir::toNativeSeparators(file)));
        const files::WriteResult written = files::WriteFileAtomically(file, *pdf);
        if (written.outcome != files::WriteOutcome::Written) return Failed(files::WriteFailureReason(written, file));
        return {};
    }
    const QString where = printer.printerName();
    QPainter painter;
    if (!painter.begin(&printer)) return Failed(QStringLiteral("打印机 %1 无法开始打印").arg(where));
    DrawCheckSheet(painter, printer, sheet);
    if (!painter.end()) return Failed(QStringLiteral("打印机 %1 出错").arg(where));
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
