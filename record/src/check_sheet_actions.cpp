/*
 * Keeps the last completed check's sheet and offers it for copying and printing through shortcuts
 * and a context menu. An event filter on the window and its fields decides which requests open
 * that menu, and Keep supplies the sheet that Copy and Print work on. The menu is built on first
 * use, so entries added earlier wait in a list.
 */
#include "record/check_sheet_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "record/check_sheet_clipboard.h"
#include "record/print_dialog.h"
#include "record/record_texts.h"

namespace record {

namespace {

// F10 counts with Shift alone, so Ctrl+Shift+F10 is not taken; the Menu key counts with any
// modifiers.
bool IsMenuKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

CheckSheetActions::CheckSheetActions(QWidget& window, const QList<QWidget*>& fields, Tell tell)
    : QObject(&window), window_(window), tell_(std::move(tell)) {
    window.installEventFilter(this);
    // The fields need the filter too: they receive their events first and would open their own
    // edit menu.
    for (QWidget* field : fields) field->installEventFilter(this);
    const auto action = [&](const char* name, const QString& text, QKeySequence shortcut, void (CheckSheetActions::*run)()) {
        auto* a = new QAction(text, &window_);
        a->setObjectName(QString::fromUtf8(name));
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);  // the fields included
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, run);
        // Adding the action to the window makes its shortcut work before the menu has ever been
        // built.
        window_.addAction(a);
        return a;
    };
    copy_ = action("copyCheckSheet", QStringLiteral("复制检校记录"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &CheckSheetActions::Copy);
    print_ = action("printCheckSheet", QString::fromUtf8(texts::kPrint) + QStringLiteral("..."), QKeySequence(Qt::CTRL | Qt::Key_P), &CheckSheetActions::Print);
}

void CheckSheetActions::Keep(CheckSheet sheet) {
    sheet_ = std::move(sheet);
    copy_->setEnabled(true);
    print_->setEnabled(true);
}

void CheckSheetActions::AddToMenu(QAction* action) {
    action->setShortcutContext(Qt::WindowShortcut);
    window_.addAction(action);
    added_.append(action);
    // A menu already built is not filled again, so a late entry has to be added here; otherwise
    // ShowMenu takes it from added_.
    if (menu_) menu_->addAction(action);
}

// Returning true ends the event here; false lets the widget handle it as usual.
bool CheckSheetActions::eventFilter(QObject* watched, QEvent* event) {
    const bool field = watched != &window_;
    if (event->type() == QEvent::ContextMenu) {
        auto* request = static_cast<QContextMenuEvent*>(event);
        // A right click on a field is the field's own; the keyboard and the rest of the
        // window ask for this menu. A platform may follow the Menu key with its own request.
        if (field && request->reason() == QContextMenuEvent::Mouse) return false;
        if (menu_ && menu_->isVisible()) return true;
        ShowMenu(request->reason() == QContextMenuEvent::Mouse ? std::optional(request->globalPos()) : std::nullopt);
        return true;
    }
    if (event->type() == QEvent::KeyPress && IsMenuKey(*static_cast<QKeyEvent*>(event))) {
        if (!(menu_ && menu_->isVisible())) ShowMenu(std::nullopt);
        return true;
    }
    return false;
}

void CheckSheetActions::ShowMenu(std::optional<QPoint> globalPosition) {
    if (!menu_) {
        menu_ = new QMenu(&window_);
        menu_->setObjectName(QStringLiteral("checkSheetMenu"));
        menu_->setAccessibleName(QStringLiteral("检校记录"));
        menu_->addAction(copy_);
        menu_->addAction(print_);
        menu_->addActions(added_);
    }
    if (!globalPosition) {  // from the keyboard: below the focused control
        const QWidget* focus = QApplication::focusWidget();
        // The focus may be in another window of the application, or nowhere; the menu then opens
        // at this window's lower edge.
        if (!focus || focus->window() != &window_) focus = &window_;
        globalPosition = focus->mapToGlobal(QPoint(0, focus->height()));
    }
    // popup() returns at once, unlike exec(), so the filter is not held up while the menu is open.
    menu_->popup(*globalPosition);
}

void CheckSheetActions::Copy() {
    if (!sheet_) return;
    QGuiApplication::clipboard()->setMimeData(CheckSheetMimeData(*sheet_));
    emit Copied();
}

void CheckSheetActions::Print() {
    if (!sheet_) return;
    const PrintResult result = PrintWithDialog(window_, *sheet_);
    // Cancelling is the user's own choice and is passed over in silence, as is success.
    if (result.outcome == PrintOutcome::Failed) tell_(QStringLiteral("无法打印：") + result.reason, QString::fromUtf8(texts::kPrint));
}

}  // namespace record
