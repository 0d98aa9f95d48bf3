#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "record/check_details.h"

class QLineEdit;
class QSpinBox;

namespace details {

// The dialog's title, and the menu entry that opens it.
inline constexpr char kCheckDetailsCaption[] = "检校信息";

// "检校信息": one field for each detail, in the order of record::kDetailTexts, then the limit
// in whole arc-seconds. Enter accepts (from any field), Escape cancels. It takes its parent's
// font, the window's Song face.
class CheckDetailsDialog : public QDialog {
    Q_OBJECT

public:
    CheckDetailsDialog(const record::CheckDetails& details, QWidget* parent);

    // What the fields hold, each text without its leading and trailing blanks.
    record::CheckDetails Details() const;

private:
    std::array<QLineEdit*, record::kDetailTexts.size()> fields_{};
    QSpinBox* limit_ = nullptr;
};

// Opens the dialog modal to owner on details; the details as the user
// accepted them, or nothing when the dialog was cancelled.
std::optional<record::CheckDetails> EditCheckDetails(QWidget& owner, const record::CheckDetails& details);

}  // namespace details
