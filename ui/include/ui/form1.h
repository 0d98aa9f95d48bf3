#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "calc/check_record.h"
#include "controls/control_table.h"
#include "record/check_details.h"

class QLabel;
class QLineEdit;
class QTimer;

namespace record {
class CheckSheetActions;
}
namespace history {
class HistoryActions;
}

namespace ui {

struct WindowPictures;
class Notice;

// The program's one window: the input fields, the formulas with their result labels, the
// verdict box, the date, the clock and the Close button, built from the table of controls.
// It holds no arithmetic: it reads texts, runs the Calculate command and writes what comes
// back.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The details of the session ("检校信息"): every following check is held to their limit
    // and its record carries them. A new window has the defaults; once it is first painted it
    // takes the last saved check's, unless others were set by then, and the dialog shows them;
    // a limit outside 1 to 60 is brought to the nearer end.
    const record::CheckDetails& SessionDetails() const { return details_; }
    void SetSessionDetails(const record::CheckDetails& details);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Form1_Load();
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void EditCheckDetails();

private:
    void CreateControls(const WindowPictures& pictures);
    void SetTabOrder();
    QLineEdit* Field(controls::Role role) const;
    QLabel* Label(controls::Role role) const;
    void ConfirmCopy();

    calc::CheckRecord record_;
    record::CheckDetails details_;
    record::CheckSheetActions* checkSheet_ = nullptr;  // copy and print of the last completed check
    history::HistoryActions* history_ = nullptr;        // its save, and the saved checks
    std::unique_ptr<Notice> copyNotice_;

    // Each control of a role, as the table of controls made it; named there ("Text5").
    std::array<QWidget*, controls::kRoleCount> byRole_{};
    QTimer* Timer1 = nullptr;
    bool painted_ = false;  // the last saved details are read after the first paint
};

}  // namespace ui
