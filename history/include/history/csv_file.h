#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace history {

// The cells as CSV (RFC 4180: commas, CRLF, fields with a comma, a quote or a line break
// quoted), UTF-8 with a byte-order mark, so that spreadsheets read the Chinese as Chinese.
QByteArray CsvBytes(const QList<QStringList>& cells);

// Writes the bytes to path through a new file in the same folder that replaces the old one
// only once it is whole; never opens what is not a regular file (a pipe would block the
// window). Empty on success, else why, for the user.
QString WriteFileWhole(const QString& path, const QByteArray& bytes);

}  // namespace history
