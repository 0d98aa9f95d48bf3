#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

#include "record/check_sheet.h"

class QAction;
class QMenu;
class QWidget;

namespace record {

// Copy and Print of the last completed check, offered on the window's context menu and by
// their shortcuts with the focus anywhere in the window. Both stay disabled until a record
// is kept. The fields keep their own edit menu for the mouse; the Menu key and Shift+F10
// open this one wherever the focus is. A print that fails is told through tell, as a prompt
// for the window's own error box.
class CheckSheetActions : public QObject {
    Q_OBJECT

public:
    using Tell = std::function<void(const QString& prompt, const QString& title)>;
    CheckSheetActions(QWidget& window, const QList<QWidget*>& fields, Tell tell);

    // Replaces the record and enables Copy and Print.
    void Keep(CheckSheet sheet);

    // Adds an entry of the window's own to the menu, after Copy and Print and those added
    // before it; its shortcut, if any, works with the focus anywhere in the window.
    void AddToMenu(QAction* action);

signals:
    // The record is on the clipboard, for the window to confirm.
    void Copied();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMenu(std::optional<QPoint> globalPosition);  // none: from the keyboard
    void Copy();
    void Print();

    QWidget& window_;
    Tell tell_;
    QAction* copy_ = nullptr;
    QAction* print_ = nullptr;
    QList<QAction*> added_;
    QMenu* menu_ = nullptr;
    std::optional<CheckSheet> sheet_;
};

}  // namespace record
