/*
 * Builds a modal form from the table record::kDetailTexts and turns what the user leaves in it
 * back into a record::CheckDetails. The constructor copies the given details into the widgets, and
 * Details() reads them out again by the same table index, so the caller's record is never written
 * to. EditCheckDetails ties the two together: construct, run, then read only if accepted.
 */
#include "details/check_details_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace details {

namespace {

// The label becomes parent's child, so Qt deletes it with the dialog.
QLabel* LabelFor(QWidget& field, const QString& caption, QWidget& parent) {
    auto* label = new QLabel(caption + u'：', &parent);
    label->setBuddy(&field);  // a screen reader names the field by it
    field.setAccessibleName(caption);
    return label;
}

}  // namespace

CheckDetailsDialog::CheckDetailsDialog(const record::CheckDetails& details, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("checkDetailsDialog"));
    setWindowTitle(QString::fromUtf8(kCheckDetailsCaption));
    if (parent) setFont(parent->font());  // the window's Song face, not the platform's UI font
    // Room for a dozen Chinese characters without scrolling.
    const int fieldWidth = fontMetrics().horizontalAdvance(QString(12, QChar(0x6D4B)));
    auto* form = new QFormLayout;
    QWidget* previous = nullptr;
    // Table row i, its member pointer and fields_[i] belong together; Details() relies on this
    // pairing.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const record::DetailText& d = record::kDetailTexts[i];
        auto* field = new QLineEdit(QString::fromStdString(details.*d.member), this);
        field->setObjectName(QString::fromLatin1(d.key));
        // Set after the text, so a stored text longer than this is cut as the dialog opens, and
        // accepting returns the shortened one.
        field->setMaxLength(record::kDetailCharacters);
        field->setMinimumWidth(fieldWidth);
        form->addRow(LabelFor(*field, QString::fromUtf8(d.label), *this), field);
        if (previous) setTabOrder(previous, field);
        previous = fields_[i] = field;
    }
    limit_ = new QSpinBox(this);
    limit_->setObjectName(QStringLiteral("limitSeconds"));
    // The range comes before the value, because setValue clamps to the range in force, at first
    // Qt's 0 to 99.
    limit_->setRange(calc::kMinLimitSeconds, calc::kMaxLimitSeconds);
    limit_->setPrefix(QStringLiteral("±"));
    limit_->setSuffix(QString::fromUtf8(record::kLimitUnit));
    limit_->setValue(details.limitSeconds);
    limit_->setToolTip(QStringLiteral("化整后的i角须在此范围之内，等于限差即为超限"));
    form->addRow(LabelFor(*limit_, QString::fromUtf8(record::kLimitLabel), *this), limit_);
    setTabOrder(previous, limit_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("确定"));  // Chinese in every locale, as the window's boxes
    ok->setDefault(true);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(QStringLiteral("取消"));
    for (QPushButton* b : {ok, cancel}) b->setIcon(QIcon());  // plain, as the window's boxes
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The form has no parent until this call hands it to the dialog's layout.
    layout->addLayout(form);
    layout->addWidget(buttons);
    fields_.front()->setFocus();
}

// Trims only the returned copies; the fields keep their blanks.
record::CheckDetails CheckDetailsDialog::Details() const {
    record::CheckDetails details;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        details.*record::kDetailTexts[i].member = fields_[i]->text().trimmed().toStdString();
    details.limitSeconds = limit_->value();
    return details;
}

std::optional<record::CheckDetails> EditCheckDetails(QWidget& owner, const record::CheckDetails& details) {
    CheckDetailsDialog dialog(details, &owner);
    // Closing the window also ends in Rejected, so it counts as cancelling.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Details();
}

}  // namespace details
