#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "record/check_sheet.h"

class QMimeData;

namespace record {

// The record as lines of cells: the title alone, then item, value and unit where it has one.
QList<QStringList> CheckSheetCells(const CheckSheet& sheet);

// Tab-separated cells, "\n" after every line: pastes into a spreadsheet as a table.
QString CheckSheetPlainText(const CheckSheet& sheet);

// The same cells as an HTML table: pastes into a word processor as a table.
QString CheckSheetHtml(const CheckSheet& sheet);

// Both forms at once, for the clipboard (which takes ownership).
QMimeData* CheckSheetMimeData(const CheckSheet& sheet);

}  // namespace record
