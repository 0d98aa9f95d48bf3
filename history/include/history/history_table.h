#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "history/stored_check.h"

class QMimeData;

namespace history {

// The history's columns: the same in the window's table, the copied table and the CSV file.
QStringList HistoryHeader();

// One check as its row: the date and time, the i-angle, a2′ and b2′ as the window writes them,
// the limit, the verdict and the observer.
QStringList HistoryRow(const StoredCheck& check, std::string_view decimalSeparator);

// The header, then a row for every check.
QList<QStringList> HistoryCells(const std::vector<StoredCheck>& checks, std::string_view decimalSeparator);

// The verdict's word in the table; the plot marks the same checks.
QString VerdictText(bool overLimit);

// Tab-separated and HTML, as the check record copies, for the clipboard (which takes ownership).
QMimeData* HistoryMimeData(const QList<QStringList>& cells);

}  // namespace history
