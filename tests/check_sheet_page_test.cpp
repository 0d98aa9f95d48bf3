// The printed record, printed to a PDF file through QPrinter and read back with poppler's
// tools: one A4 portrait page, every value on it, nothing beyond the margins, real glyphs;
// and a print that cannot be written whole fails and leaves no partial file.
// With QUORVEL_PAGE_PDF set, the worked example's page is kept there (for the README).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#if !defined(Q_OS_WIN)
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include "command/calculate_command.h"
#include "files/atomic_write.h"
#include "record/check_sheet.h"
#include "record/check_sheet_page.h"
#include "record/print_dialog.h"
#include "fonts/song_font.h"

namespace {

constexpr double kA4WidthPt = 595.276, kA4HeightPt = 841.89, kMarginPt = 20 / 25.4 * 72;

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

record::CheckSheet SheetFor(const std::array<std::string, 6>& fields, const record::CheckDetails& details = {}) {
    calc::CheckRecord record;
    const command::CalculateResult result = command::CalculateCommand(record, fields, ".", details.limitSeconds);
    if (!result.texts) qFatal("the check was refused");
    return record::MakeCheckSheet(record, result.heightDiffs, result.message.prompt, "2026/12/22 09:41:07",
                                  "2026-12-22-094107", ".", details);
}

// The seven detail texts in the dialog's order; none at all for a session that gave none.
record::CheckDetails DetailsOf(const QStringList& texts, int limit) {
    record::CheckDetails details;
    for (int i = 0; i < texts.size(); ++i) details.*record::kDetailTexts[std::size_t(i)].member = texts[i].toStdString();
    details.limitSeconds = limit;
    return details;
}

}  // namespace

class CheckSheetPageTest : public QObject {
    Q_OBJECT

private slots:
    void printsOneA4PageWithEveryValue_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<int>("limit");
        const QStringList worked = {"5", "45", "1455", "1440", "1488", "1470"};
        QTest::newRow("worked example") << worked << QStringList{} << 20;
        QTest::newRow("long values") << QStringList{"0.0001", "45000", "-1455.123", "1440.777", "99999.99", "-0.0007"}
                                     << QStringList{} << 20;
        QTest::newRow("details") << QStringList{"1", "40.5", "1455", "1440", "1491", "1470"}
                                 << QStringList{"DS3", "SN-0815", "王工", "李明", "张强", "晴", "清晰"} << 15;
        QTest::newRow("some details") << worked << QStringList{"", "", "", "", "", "多云", ""} << 20;
        const QString longest = QString(20, QChar(0x6D4B));  // 测, as many as a field holds
        QTest::newRow("longest details") << worked << QStringList(7, longest) << 60;
    }
    void printsOneA4PageWithEveryValue() {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, details);
        QFETCH(int, limit);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdftotext.isEmpty() || pdfinfo.isEmpty()) QSKIP("needs poppler-utils");
        std::array<std::string, 6> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = fields[int(i)].toStdString();
        const record::CheckSheet sheet = SheetFor(texts, DetailsOf(details, limit));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("record.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        record::SetUpCheckSheetPrinter(printer, sheet);
        QCOMPARE(printer.docName(), QStringLiteral("水准仪i角检校记录-2026-12-22-094107"));  // the proposed file name
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const record::PrintResult printed = record::PrintOn(printer, sheet);
        QCOMPARE(printed.outcome, record::PrintOutcome::Printed);
        QVERIFY(printed.reason.isEmpty());
        const QByteArray keep = qgetenv("QUORVEL_PAGE_PDF");
        if (!keep.isEmpty() && QByteArray(QTest::currentDataTag()) == "worked example") {
            QFile::remove(QString::fromLocal8Bit(keep));
            QVERIFY(QFile::copy(pdf, QString::fromLocal8Bit(keep)));
        }

        const QString info = Run(pdfinfo, {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts \\(A4\\)")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        const double pageWidth = size.captured(1).toDouble(), pageHeight = size.captured(2).toDouble();
        QVERIFY(qAbs(pageWidth - kA4WidthPt) < 1 && qAbs(pageHeight - kA4HeightPt) < 1);  // portrait

        const QString text = Run(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QStringList expected = {QString::fromStdString(sheet.title), QString::fromStdString(sheet.pressedAt),
                                QString::fromStdString(sheet.verdict), QString::fromStdString(sheet.formula)};
        // Every detail's label, with its value where one was given; without details, none of
        // the lines they add.
        for (std::size_t i = 0; i < record::kDetailTexts.size(); ++i) {
            const QString label = QString::fromUtf8(record::kDetailTexts[i].label) + u'：';
            if (details.isEmpty()) {
                if (i < 5) expected << label;
                else QVERIFY2(!text.contains(label), qPrintable(text));
            } else {
                expected << label + QStringLiteral(" *") + QRegularExpression::escape(details[int(i)]);
            }
        }
        expected << QStringLiteral("日期：");
        const QString limitLine = QStringLiteral("i角限差：±%1秒").arg(limit);
        if (details.isEmpty()) QVERIFY2(!text.contains(QStringLiteral("i角限差")), qPrintable(text));
        else expected << limitLine;
        for (const record::CheckSheetRow& row : sheet.values) {
            const auto cell = [](const std::string& t) { return QRegularExpression::escape(QString::fromStdString(t)); };
            expected << cell(row.item) + QStringLiteral(" +") + cell(row.value) + QStringLiteral(" +") + cell(row.unit);
        }
        for (int i = 0; i < 4; ++i) expected[i] = QRegularExpression::escape(expected[i]);
        for (const QString& pattern : expected)
            QVERIFY2(text.contains(QRegularExpression(pattern)), qPrintable(pattern + QStringLiteral(" not in\n") + text));

        // Every word's box lies within the margins.
        const QString boxes = Run(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        int words = 0;
        for (const auto& w : word.globalMatch(boxes)) {
            ++words;
            const double left = w.captured(1).toDouble(), top = w.captured(2).toDouble();
            const double right = w.captured(3).toDouble(), bottom = w.captured(4).toDouble();
            QVERIFY2(left >= kMarginPt - 1 && right <= pageWidth - kMarginPt + 1 && top >= kMarginPt - 1 &&
                         bottom <= pageHeight - kMarginPt + 1,
                     qPrintable(w.captured(0)));
        }
        QVERIFY(words > 40);

        // Every character is drawn from the Song face itself, none from a stand-in face.
        const QFontMetricsF song(fonts::SongFont(11));
        for (const uint c : text.toUcs4())
            if (!QChar::isSpace(c)) QVERIFY2(song.inFontUcs4(c), qPrintable(QString::number(c, 16)));
    }

    // A file that cannot be opened, a pipe or device that is no file, and a disk that fills
    // up part way (a file size limit stands in for it), with and without an old file of that
    // name: each print fails with its reason at once, leaves no partial file, never opens the
    // pipe (which would block) and keeps the old file as it was.
    void aPrintThatCannotBeWrittenFails_data() {
        QTest::addColumn<QString>("file");  // "<dir>" stands for a fresh folder
        QTest::addColumn<QString>("before");  // what is there: "", "pipe" or "old file"
        QTest::addColumn<bool>("sizeLimit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such folder") << "<dir>/missing/record.pdf" << "" << false << "无法写入文件 <dir>/missing/record.pdf";
        QTest::newRow("device") << "/dev/full" << "" << false << "/dev/full 不是普通文件，未写入";
        QTest::newRow("named pipe") << "<dir>/record.pdf" << "pipe" << false << "<dir>/record.pdf 不是普通文件，未写入";
        QTest::newRow("disk full") << "<dir>/record.pdf" << "" << true << "文件 <dir>/record.pdf 未能写完（磁盘可能已满）";
        QTest::newRow("disk full, old file") << "<dir>/record.pdf" << "old file" << true
                                             << "文件 <dir>/record.pdf 未能写完（磁盘可能已满），原文件保持不变";
    }
    void aPrintThatCannotBeWrittenFails() {
        QFETCH(QString, file);
        QFETCH(QString, before);
        QFETCH(bool, sizeLimit);
        QFETCH(QString, reason);
        if (file == QLatin1String("/dev/full") && !QFileInfo::exists(file)) QSKIP("no /dev/full");
        QTemporaryDir dir;
        file.replace(QLatin1String("<dir>"), dir.path());
        reason.replace(QLatin1String("<dir>"), dir.path());
        reason = QDir::toNativeSeparators(reason);  // files are named as the system writes them
        const QByteArray old = "an earlier record, not to be lost";
        if (before == QLatin1String("old file")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        }
#if defined(Q_OS_WIN)
        if (sizeLimit || before == QLatin1String("pipe")) QSKIP("Windows has no file size limit and no named pipe in a folder");
#else
        if (before == QLatin1String("pipe")) QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
#endif
        const record::CheckSheet sheet = SheetFor({"5", "45", "1455", "1440", "1488", "1470"});
        QPrinter printer(QPrinter::HighResolution);
        record::SetUpCheckSheetPrinter(printer, sheet);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);

#if defined(Q_OS_WIN)
        const record::PrintResult result = record::PrintOn(printer, sheet);
#else
        rlimit previous{};
        if (sizeLimit) {  // writes past 2 KB fail with EFBIG, as the program ignores SIGXFSZ
            std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
            rlimit small = previous;
            small.rlim_cur = 2048;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        const record::PrintResult result = record::PrintOn(printer, sheet);
        if (sizeLimit) setrlimit(RLIMIT_FSIZE, &previous);
#endif

        QCOMPARE(result.outcome, record::PrintOutcome::Failed);
        QCOMPARE(result.reason, reason);
        const QFileInfo left(file);
        if (file == QLatin1String("/dev/full")) {
            QVERIFY(left.exists());  // a device is never removed
        } else if (before == QLatin1String("pipe")) {
            QVERIFY(left.exists() && !left.isFile());  // still the pipe, not replaced by a file
        } else if (before == QLatin1String("old file")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), old);
        } else {
            QVERIFY(!left.exists());
        }
        const QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
        QCOMPARE(names, before.isEmpty() ? QStringList{} : QStringList{QStringLiteral("record.pdf")});  // no partial file
    }

    // A replace the system refuses (on Windows, a file another program holds open) is told as
    // such, not as a full disk. Nothing here can make a rename fail on demand, so only the words.
    void aRefusedReplaceSaysTheFileMayBeOpen_data() {
        QTest::addColumn<bool>("hadOldFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("new file") << false << "无法替换 <file>（文件可能正被其他程序打开）";
        QTest::newRow("old file") << true << "无法替换 <file>（文件可能正被其他程序打开），原文件保持不变";
    }
    void aRefusedReplaceSaysTheFileMayBeOpen() {
        QFETCH(bool, hadOldFile);
        QFETCH(QString, reason);
        const QString file = QDir::tempPath() + QStringLiteral("/record.pdf");
        reason.replace(QLatin1String("<file>"), QDir::toNativeSeparators(file));
        QCOMPARE(files::WriteFailureReason({files::WriteOutcome::CannotReplace, hadOldFile}, file), reason);
    }

    // An old file of the name is replaced by the whole new record, and nothing else is left.
    void aPrintReplacesAnOldFileWhole() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("record.pdf"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
        }
        const record::CheckSheet sheet = SheetFor({"5", "45", "1455", "1440", "1488", "1470"});
        QPrinter printer(QPrinter::HighResolution);
        record::SetUpCheckSheetPrinter(printer, sheet);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        QCOMPARE(record::PrintOn(printer, sheet).outcome, record::PrintOutcome::Printed);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"record.pdf"});
    }
};

QTEST_MAIN(CheckSheetPageTest)
#include "check_sheet_page_test.moc"
