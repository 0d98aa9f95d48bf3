/*
 * Ties the two menu actions to one store. Keep holds the newest completed check and enables the
 * save action, Save files it and disables the action again, and the history window reads through
 * the same store.
 */
#include "history/history_actions.h"

#include <QAction>
#include <QWidget>

#include "history/history_captions.h"
#include "history/history_window.h"

namespace history {

HistoryActions::HistoryActions(QWidget& window, const QString& databasePath, Tell tell)
    : QObject(&window), window_(window), tell_(std::move(tell)), store_(databasePath) {
    save_ = new QAction(QString::fromUtf8(kSaveCheckCaption), &window);
    save_->setObjectName(QStringLiteral("saveCheck"));
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save_->setEnabled(false);
    connect(save_, &QAction::triggered, this, &HistoryActions::Save);

    history_ = new QAction(QString::fromUtf8(kHistoryCaption), &window);
    history_->setObjectName(QStringLiteral("showHistory"));
    connect(history_, &QAction::triggered, this, &HistoryActions::ShowHistory);
}

void HistoryActions::Keep(StoredCheck check) {
    kept_ = std::move(check);
    save_->setEnabled(true);
}

void HistoryActions::Save() {
    // kept_ stays set after a save, so the action's enabled state is what stops a second filing.
    if (!kept_ || !save_->isEnabled()) return;
    if (const StoreResult saved = store_.Save(*kept_); !saved) {
        tell_(QStringLiteral("无法保存：%1。数据库中已有的检校记录没有改动。").arg(saved.reason), QString::fromUtf8(kSaveCheckCaption));
        // The action stays enabled, so the user can try the same check again.
        return;
    }
    save_->setEnabled(false);
    if (historyWindow_ && historyWindow_->isVisible()) historyWindow_->Reload();
}

void HistoryActions::ShowHistory() {
    // The window is made once and reused; later calls only refresh it.
    if (!historyWindow_) {
        historyWindow_ = new HistoryWindow(store_, &window_);
    } else {
        historyWindow_->Reload();
    }
    historyWindow_->show();
    historyWindow_->raise();
    historyWindow_->activateWindow();
}

}  // namespace history
