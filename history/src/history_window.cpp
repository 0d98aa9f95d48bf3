/*
 * Shows the stored checks of one instrument at a time: a list of instruments beside a table and a
 * drift plot that are both filled from the same vector. Reload reads the instruments and settles
 * on a row, ShowInstrument reads that row's checks, and Export and Copy then format what was last
 * read without asking the store again. Row numbers tie the parts together: list row i is
 * instruments_[i] and table row i is checks_[i], so a vector and its widget have to be refilled
 * together.
 */
#include "history/history_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "boxes/message_box.h"
#include "command/calculate_command.h"
#include "controls/control_table.h"
#include "files/atomic_write.h"
#include "fonts/song_font.h"
#include "history/csv_file.h"
#include "history/drift_plot.h"
#include "history/history_captions.h"
#include "history/history_table.h"

namespace history {

namespace {

QString DeleteTitle() { return QStringLiteral("删除检校"); }
QString ExportTitle() { return QStringLiteral("导出") + QString::fromUtf8(kHistoryCaption); }

// The list entry for an instrument. Serial "123", model "DS3" and 4 checks give "123（DS3），4次";
// without a model the parentheses go too, and without a serial a placeholder stands in its place.
QString InstrumentText(const Instrument& i) {
    const QString serial = i.serial.empty() ? QStringLiteral("未填编号") : QString::fromStdString(i.serial);
    const QString model = i.model.empty() ? QString() : QStringLiteral("（%1）").arg(QString::fromStdString(i.model));
    return QStringLiteral("%1%2，%3次").arg(serial, model).arg(i.checks);
}

}  // namespace

HistoryWindow::HistoryWindow(CheckStore& store, QWidget* parent) : QWidget(parent, Qt::Window), store_(store) {
    setObjectName(QStringLiteral("historyWindow"));
    setWindowTitle(QString::fromUtf8(kHistoryCaption));
    setFont(fonts::SongFont(controls::kWindowPoints, false, fonts::Coverage::EveryLocale));
    resize(860, 560);

    instrumentList_ = new QListWidget;
    instrumentList_->setObjectName(QStringLiteral("instruments"));
    instrumentList_->setAccessibleName(QStringLiteral("仪器"));
    connect(instrumentList_, &QListWidget::currentRowChanged, this, &HistoryWindow::ShowInstrument);

    table_ = new QTableWidget;
    table_->setObjectName(QStringLiteral("checks"));
    table_->setAccessibleName(QStringLiteral("检校记录"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnCount(int(HistoryHeader().size()));
    table_->setHorizontalHeaderLabels(HistoryHeader());

    plot_ = new DriftPlot;
    plot_->setObjectName(QStringLiteral("driftPlot"));

    notice_ = new QLabel;
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setWordWrap(true);
    notice_->setTextFormat(Qt::PlainText);

    delete_ = new QPushButton(DeleteTitle() + QStringLiteral("(&D)"));
    delete_->setObjectName(QStringLiteral("deleteCheck"));
    export_ = new QPushButton(QStringLiteral("导出CSV(&E)..."));
    export_->setObjectName(QStringLiteral("exportChecks"));
    copy_ = new QPushButton(QStringLiteral("复制表格(&C)"));
    copy_->setObjectName(QStringLiteral("copyChecks"));
    connect(delete_, &QPushButton::clicked, this, &HistoryWindow::DeleteChosen);
    connect(export_, &QPushButton::clicked, this, &HistoryWindow::Export);
    connect(copy_, &QPushButton::clicked, this, &HistoryWindow::Copy);
    // The table's own keys: Delete deletes the chosen check, Ctrl+C copies the table.
    auto* deleteKey = new QAction(table_);
    deleteKey->setShortcut(QKeySequence::Delete);
    // With WidgetShortcut the key acts only while the table itself has the focus, so Delete and
    // Ctrl+C pressed in another control of the window are left to that control.
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteKey, &QAction::triggered, this, &HistoryWindow::DeleteChosen);
    table_->addAction(deleteKey);
    auto* copyKey = new QAction(table_);
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WidgetShortcut);
    connect(copyKey, &QAction::triggered, this, &HistoryWindow::Copy);
    table_->addAction(copyKey);

    auto* closeKey = new QAction(this);  // a window of its own: Escape closes it, as a dialog
    closeKey->setShortcut(QKeySequence::Cancel);
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
    addAction(closeKey);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(delete_);
    buttons->addStretch();
    buttons->addWidget(copy_);
    buttons->addWidget(export_);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(table_, 3);
    rightLayout->addWidget(plot_, 2);
    rightLayout->addLayout(buttons);
    auto* splitter = new QSplitter;
    splitter->addWidget(instrumentList_);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 640});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice_);
    layout->addWidget(splitter, 1);
    setTabOrder(instrumentList_, table_);

    // Last, because it writes to the list, the notice, the table, the plot and the buttons, which
    // must all exist by then.
    Reload();
}

// Asked anew at each call, from the application's default locale, so the table, the export and the
// copy write numbers by the same rule.
std::string HistoryWindow::DecimalSeparator() const { return QLocale().decimalPoint().toStdString(); }

// Runs at construction and after a deletion. The chosen instrument is remembered by its serial,
// not its row, because rows can shift between two reads; the text is copied out here since clear()
// below destroys the items.
void HistoryWindow::Reload() {
    const QString chosen = instrumentList_->currentItem() ? instrumentList_->currentItem()->data(Qt::UserRole).toString() : QString();
    const StoreResult read = store_.Instruments(instruments_);
    notice_->setText(read ? QString() : QStringLiteral("无法读取检校历史：") + read.reason);
    // Only a read that succeeded and found nothing gets the hint; after a failed one the reason
    // set above must stay.
    if (read && instruments_.empty())
        notice_->setText(QStringLiteral("还没有保存过检校记录。检校完成后，在主窗口的右键菜单中选择“%1”。").arg(QString::fromUtf8(kSaveCheckCaption)));
    notice_->setVisible(!notice_->text().isEmpty());

    // clear() and setCurrentRow() would otherwise emit currentRowChanged and run ShowInstrument
    // while the list is half built. With the signal blocked to the end of the method, the direct
    // call below runs it once, even where the row number has not changed.
    const QSignalBlocker quiet(instrumentList_);
    instrumentList_->clear();
    // The first row is the fallback, and -1 means no row. With A, B and C listed and B chosen
    // before, the loop sets row to 1; if B is no longer listed, row stays 0 and A is shown.
    int row = instruments_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < instruments_.size(); ++i) {
        auto* item = new QListWidgetItem(InstrumentText(instruments_[i]), instrumentList_);
        const QString serial = QString::fromStdString(instruments_[i].serial);
        // The bare serial is kept beside the visible text, which also holds the model and the
        // count and so would not match after a deletion.
        item->setData(Qt::UserRole, serial);
        if (serial == chosen) row = int(i);
    }
    instrumentList_->setCurrentRow(row);
    ShowInstrument(row);
}

// Fills the right-hand side for a list row. Any row outside the list, such as -1 for an empty one,
// is accepted: checks_ then stays empty, which empties the table and the plot and disables the
// buttons.
void HistoryWindow::ShowInstrument(int row) {
    checks_.clear();
    if (row >= 0 && row < int(instruments_.size())) {
        const StoreResult read = store_.ChecksOf(instruments_[std::size_t(row)].serial, checks_);
        if (!read) {
            notice_->setText(QStringLiteral("无法读取检校历史：") + read.reason);
            notice_->setVisible(true);
        }
    }
    const QList<QStringList> cells = HistoryCells(checks_, DecimalSeparator());
    // The first line of cells is the header, which the table shows by its own labels. Two checks
    // make three lines: cells[1] goes to table row 0 and cells[2] to row 1.
    table_->setRowCount(int(cells.size()) - 1);
    for (int r = 1; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c) {
            auto* item = new QTableWidgetItem(cells[r][c]);
            // Columns 1 to 4 are set to the right; column 0 and those from 5 on keep the default
            // alignment.
            if (c > 0 && c < 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            table_->setItem(r - 1, c, item);
        }
    table_->resizeColumnsToContents();
    // DeleteChosen goes by the table's current row, so a fresh list starts with one.
    if (!checks_.empty()) table_->selectRow(0);

    std::vector<DriftPoint> points;
    points.reserve(checks_.size());
    for (const StoredCheck& c : checks_) points.push_back({c.checkedAt, c.record.iAngle, c.overLimit});
    // The band is the limit the latest check was held to; every point is marked by its own.
    plot_->Show(std::move(points), checks_.empty() ? calc::kDefaultLimitSeconds : checks_.front().details.limitSeconds);
    // The table's key actions do not pass through these buttons and stay enabled, which is why
    // DeleteChosen checks its row itself.
    for (QPushButton* b : {delete_, export_, copy_}) b->setEnabled(!checks_.empty());
}

void HistoryWindow::Tell(const QString& prompt, const QString& title) {
    boxes::ShowMessageBox(*this, {prompt.toStdString(), title.toStdString(), command::IconStyle::Error});
}

void HistoryWindow::DeleteChosen() {
    const int row = table_->currentRow();
    if (row < 0 || row >= int(checks_.size())) return;
    // A reference into checks_, which Reload refills: it must not be used after that call.
    const StoredCheck& check = checks_[std::size_t(row)];
    // The date and the angle are taken from the table's cells, so the question names the check
    // exactly as the user sees it.
    const QString prompt = QStringLiteral("删除%1的这次检校（i角 %2）？删除后不能恢复。")
                               .arg(table_->item(row, 0)->text(), table_->item(row, 1)->text());
    if (!boxes::Confirm(*this, DeleteTitle(), prompt, QStringLiteral("删除"))) return;
    if (const StoreResult deleted = store_.Delete(check.id); !deleted) {
        Tell(QStringLiteral("无法删除：") + deleted.reason, DeleteTitle());
        // Nothing was deleted, so the list and the table are left as they are.
        return;
    }
    // The whole window is read again, not just the table, because the instrument's count in the
    // list has changed too.
    Reload();
}

// Replaces control characters and those Windows forbids in file names, so that a serial cannot be
// read as a path. Serial "A/12" ends the name in "-A-12.csv"; an empty serial adds neither text
// nor dash.
QString ExportFileName(const QString& serial) {
    QString name = serial;
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c)) c = u'-';
    return QStringLiteral("%1%2.csv").arg(QString::fromUtf8(kHistoryCaption), name.isEmpty() ? QString() : u'-' + name);
}

// Returns the reason for a failure, or an empty text on success, which is what Export tests for.
// It opens no dialog.
QString HistoryWindow::ExportTo(const QString& path) const {
    return files::WriteFailureReason(files::WriteFileAtomically(path, CsvBytes(HistoryCells(checks_, DecimalSeparator()))), path);
}

void HistoryWindow::Export() {
    const int row = instrumentList_->currentRow();
    // Without a current row there is no serial to look up: -1 cast to size_t would index far past
    // the end.
    const QString serial = row >= 0 ? QString::fromStdString(instruments_[std::size_t(row)].serial) : QString();
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(ExportFileName(serial));
    const QString path = QFileDialog::getSaveFileName(this, ExportTitle(), proposed,
                                                      QStringLiteral("CSV文件 (*.csv)"));
    // An empty path means the dialog was cancelled, which is no error.
    if (path.isEmpty()) return;
    if (const QString why = ExportTo(path); !why.isEmpty())
        Tell(QStringLiteral("无法导出：") + why, ExportTitle());
}

// Copies the same cells that ExportTo writes, header line included. The clipboard takes ownership
// of the mime data.
void HistoryWindow::Copy() const { QGuiApplication::clipboard()->setMimeData(HistoryMimeData(HistoryCells(checks_, DecimalSeparator()))); }

}  // namespace history
