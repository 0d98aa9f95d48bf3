#include "files/atomic_write.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);  // a stat, which no pipe blocks
    const bool existed = target.exists();
    if (existed && !target.isFile()) return {WriteOutcome::NotAFile, true};
    QSaveFile file(path);
    // Unbuffered, so that a write cut short shows here: a buffered one reports every byte and
    // the commit then flushes, loses the rest and still succeeds over a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {WriteOutcome::CannotOpen, existed};
    if (file.write(bytes) != bytes.size()) return {WriteOutcome::Incomplete, existed};
    // The new file is discarded unless the commit renames it over the old one.
    if (!file.commit())
        return {file.error() == QFileDevice::RenameError ? WriteOutcome::CannotReplace : WriteOutcome::Incomplete, existed};
    return {WriteOutcome::Written, existed};
}

QString WriteFailureReason(const WriteResult& result, const QString& path) {
    const QString where = QDir::toNativeSeparators(path);
    QString reason;
    switch (result.outcome) {
        case WriteOutcome::Written: return {};
        case WriteOutcome::NotAFile: return QStringLiteral("%1 不是普通文件，未写入").arg(where);
        case WriteOutcome::CannotOpen: reason = QStringLiteral("无法写入文件 %1").arg(where); break;
        case WriteOutcome::Incomplete: reason = QStringLiteral("文件 %1 未能写完（磁盘可能已满）").arg(where); break;
        case WriteOutcome::CannotReplace: reason = QStringLiteral("无法替换 %1（文件可能正被其他程序打开）").arg(where); break;
    }
    if (result.hadOldFile) reason += QStringLiteral("，原文件保持不变");
    return reason;
}

}  // namespace files
