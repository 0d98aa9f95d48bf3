#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <optional>

#include "record/check_sheet.h"

class QAction;
class QMenu;
class QWidget;

namespace record {

// Copy and Print of the last completed check, offered on the window's context menu and by
// their shortcuts with the focus anywhere in the window. Both stay disabled until a record
// is kept. The fields keep their own edit menu for the mouse; the Menu key and Shift+F10
// open this one wherever the focus is.
class CheckSheetActions : public QObject {
    Q_OBJECT

public:
    CheckSheetActions(QWidget& window, const QList<QWidget*>& fields);

    // Replaces the record and enables Copy and Print.
    void Keep(CheckSheet sheet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeActions();
    void ShowMenu(std::optional<QPoint> globalPosition);  // none: from the keyboard
    void Copy();
    void Print();

    QWidget& window_;
    // Made when first needed: both stay disabled, their shortcuts without effect, until a
    // record is kept, so the start of the program need not wait for them.
    QAction* copy_ = nullptr;
    QAction* print_ = nullptr;
    QMenu* menu_ = nullptr;
    std::optional<CheckSheet> sheet_;
};

}  // namespace record
