#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "history/check_store.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace history {

class DriftPlot;

// The name proposed for an export of the checks of the instrument with this serial (none
// when empty). Each character that a file name cannot hold on Windows, or that would make a
// subfolder, becomes "-".
QString ExportFileName(const QString& serial);

// The window "检校历史": the instruments by serial, the chosen one's checks newest first in
// a table a screen reader reads, the plot of its i-angle over time, and Delete, Export and
// Copy for the shown checks. It reads the store when shown and when told that it changed;
// it writes only when the user deletes.
class HistoryWindow : public QWidget {
    Q_OBJECT

public:
    explicit HistoryWindow(CheckStore& store, QWidget* parent = nullptr);

    // Reads the store again, keeping the chosen instrument where it is still there.
    void Reload();

    // Writes the shown checks to path as CSV; empty on success, else why.
    QString ExportTo(const QString& path) const;

    const std::vector<StoredCheck>& ShownChecks() const { return checks_; }

private:
    void ShowInstrument(int row);
    void DeleteChosen();
    void Export();
    void Copy() const;
    void Tell(const QString& prompt, const QString& title);
    std::string DecimalSeparator() const;

    CheckStore& store_;
    std::vector<Instrument> instruments_;
    std::vector<StoredCheck> checks_;
    QListWidget* instrumentList_ = nullptr;
    QTableWidget* table_ = nullptr;
    DriftPlot* plot_ = nullptr;
    QLabel* notice_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* copy_ = nullptr;
};

}  // namespace history
