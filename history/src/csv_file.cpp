/*
 * Turns a table of cells into CSV bytes, led by a UTF-8 byte order mark from which spreadsheet
 * programs can tell the encoding.
 */
#include "history/csv_file.h"

namespace history {

namespace {

// Quotes only where needed: a"b becomes "a""b", while plain text passes unchanged.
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

}  // namespace history
