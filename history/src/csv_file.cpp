#include "history/csv_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <csignal>

namespace history {

namespace {

QString Field(const QString& value) {
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') && !value.contains(u'\r')) return value;
    return u'"' + QString(value).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QByteArray CsvBytes(const QList<QStringList>& cells) {
    QString text;
    for (const QStringList& row : cells) {
        QStringList fields;
        for (const QString& value : row) fields << Field(value);
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

namespace {

#if defined(SIGXFSZ)
// Under a file-size limit a write past it raises SIGXFSZ, which ends the program; ignored,
// the write fails with EFBIG and is told like any other.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() : previous_(std::signal(SIGXFSZ, SIG_IGN)) {}
    ~FileSizeSignalIgnored() { std::signal(SIGXFSZ, previous_); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    void (*previous_)(int);
};
#else
struct FileSizeSignalIgnored {};
#endif

}  // namespace

QString WriteFileWhole(const QString& path, const QByteArray& bytes) {
    const FileSizeSignalIgnored sizeLimitTold;
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("%1不是普通文件").arg(QDir::toNativeSeparators(path));
    QSaveFile file(path);
    file.setDirectWriteFallback(false);  // never write into the old file itself
    // Unbuffered, so that a write cut short (a full disk, a size limit) shows here and not
    // as a commit that reports success over a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return QStringLiteral("未能写完%1（磁盘已满，或文件超过了大小限制）").arg(QDir::toNativeSeparators(path));
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace history
