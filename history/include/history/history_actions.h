#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "history/check_store.h"

class QAction;
class QWidget;

namespace history {

class HistoryWindow;

// The window's "保存检校记录" (Ctrl+S) and "检校历史": saving the last completed check into
// the database at databasePath, and the history window over the same database. Save is
// greyed until a check is completed and again once that check is saved, so that a check is
// filed once. A failed save is told through tell, as a prompt for the window's error box.
// The window puts both on its menu, which makes Ctrl+S work wherever the focus is.
class HistoryActions : public QObject {
    Q_OBJECT

public:
    using Tell = std::function<void(const QString& prompt, const QString& title)>;
    HistoryActions(QWidget& window, const QString& databasePath, Tell tell);

    QAction* SaveAction() const { return save_; }
    QAction* HistoryAction() const { return history_; }

    // The details of the last saved check, for the session to start with.
    std::optional<record::CheckDetails> LastDetails() { return store_.LastDetails(); }

    // Replaces the check Save would store, and enables Save.
    void Keep(StoredCheck check);

    void Save();
    void ShowHistory();

private:
    QWidget& window_;
    Tell tell_;
    CheckStore store_;
    QAction* save_ = nullptr;
    QAction* history_ = nullptr;
    std::optional<StoredCheck> kept_;
    HistoryWindow* historyWindow_ = nullptr;
};

}  // namespace history
