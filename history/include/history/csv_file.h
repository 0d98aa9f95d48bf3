#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace history {

// The cells as CSV (RFC 4180: commas, CRLF, fields with a comma, a quote or a line break
// quoted), UTF-8 with a byte-order mark, so that spreadsheets read the Chinese as Chinese.
QByteArray CsvBytes(const QList<QStringList>& cells);

}  // namespace history
