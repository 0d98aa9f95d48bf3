#include "ui/form1.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "accessibility/accessible_caption.h"
#include "boxes/message_box.h"
#include "colours/scheme_colours.h"
#include "command/calculate_command.h"
#include "details/check_details_dialog.h"
#include "fonts/song_font.h"
#include "history/check_store.h"
#include "history/history_actions.h"
#include "record/check_sheet.h"
#include "record/check_sheet_actions.h"
#include "ui/clock_text.h"
#include "ui/label_caption.h"
#include "ui/notice.h"
#include "ui/number_field.h"
#include "ui/picture_button.h"
#include "ui/rounded_outline.h"
#include "ui/twips.h"
#include "ui/window_pictures.h"

namespace ui {

namespace {

using controls::Control;
using controls::Kind;
using controls::Role;

constexpr int kTickMilliseconds = 1000;
// Qt's own default: a paste of any size is cut here at once, where an unbounded field froze
// the window for seconds and kept hundreds of megabytes of undo steps. No number needs more.
constexpr int kFieldCharacters = 32767;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QRect Place(const Control& c) { return TwipsRect(c.place.left, c.place.top, c.place.width, c.place.height); }

QRect PlaceOf(std::string_view name) {
    for (const Control& c : controls::Controls())
        if (c.name == name) return Place(c);
    return {};
}

constexpr std::chrono::milliseconds kNoticeTime{2000};

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    const WindowPictures pictures = ReadWindowPictures();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Text(controls::kTitle));
    setWindowIcon(IconOf(pictures.window));
    colours::FollowScheme(*this);
    setAutoFillBackground(true);
    accessibility::ExposeAsFrame(*this);
    setGeometry(TwipsRect(2640, 1455, 10125, 8520));  // the client area, not the frame

    CreateControls(pictures);
    SetTabOrder();
    QList<QWidget*> fields;
    for (Role role : controls::kInputs) fields << Field(role);
    const auto tell = [this](const QString& prompt, const QString& title) {
        boxes::ShowMessageBox(*this, {prompt.toStdString(), title.toStdString(), command::IconStyle::Error});
    };
    checkSheet_ = new record::CheckSheetActions(*this, fields, tell);
    auto* details = new QAction(QString::fromUtf8(details::kCheckDetailsCaption) + QStringLiteral("..."), this);
    details->setObjectName(QStringLiteral("editCheckDetails"));
    connect(details, &QAction::triggered, this, &Form1::EditCheckDetails);
    checkSheet_->AddToMenu(details);
    history_ = new history::HistoryActions(*this, history::DefaultDatabasePath(), tell);
    checkSheet_->AddToMenu(history_->SaveAction());
    checkSheet_->AddToMenu(history_->HistoryAction());
    copyNotice_ = std::make_unique<Notice>(*this);
    copyNotice_->setObjectName(QStringLiteral("copyNotice"));
    connect(checkSheet_, &record::CheckSheetActions::Copied, this, &Form1::ConfirmCopy);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    Timer1->start();

    Form1_Load();
    Field(Role::D1)->setFocus();
}

Form1::~Form1() = default;

// Reading the database loads the SQLite driver and opens the file, about 2 ms that the first
// frame does not need: the last saved check's details are offered once it is on screen.
void Form1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    QTimer::singleShot(0, this, [this] {
        if (details_ != record::CheckDetails{}) return;  // already chosen
        if (const auto last = history_->LastDetails()) SetSessionDetails(*last);
    });
}

void Form1::CreateControls(const WindowPictures& pictures) {
    // The table lists labels and outlines first, then the fields and buttons, and creation
    // order is stacking order.
    const QIcon calculatePicture = IconOf(pictures.calculate);
    const QIcon clockPicture = IconOf(pictures.clock);
    std::vector<std::pair<QWidget*, const Control*>> named;  // told to screen readers last
    const auto keep = [&](QWidget* widget, const Control& c) {
        widget->setObjectName(Text(c.name));
        widget->setGeometry(Place(c));
        if (c.role != Role::Caption && c.role != Role::Outline) byRole_[std::size_t(c.role)] = widget;
        if (!c.accessibleName.empty()) named.emplace_back(widget, &c);
    };

    setFont(fonts::SongFont(controls::kWindowPoints));
    for (const Control& c : controls::Controls()) {
        if (c.kind == Kind::Label) {
            auto* l = new QLabel(Text(c.caption), this);
            l->setTextFormat(Qt::PlainText);
            // A fixed label may be a pixel shorter than the fallback face's line: set on its
            // bottom, it loses blank leading above the digits rather than their underline.
            l->setAlignment((c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | (c.autoSize ? Qt::AlignTop : Qt::AlignBottom));
            colours::PaintLabel(*l, c.ink, c.ground);
            keep(l, c);
            // The labels that start empty show what the program writes, in any locale's digits.
            const fonts::Coverage coverage = c.caption.empty() ? fonts::Coverage::EveryLocale : fonts::Coverage::Captions;
            l->setFont(fonts::SongFont(c.points, c.emphasised, coverage));
            SetAutoSize(*l, c.autoSize);
        } else if (c.kind == Kind::Outline) {
            keep(new RoundedOutline(this), c);
        }
    }

    for (const Control& c : controls::Controls()) {
        if (c.kind != Kind::Field) continue;
        auto* f = new NumberField(this);
        f->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        f->setMaxLength(kFieldCharacters);
        keep(f, c);
    }

    for (const Control& c : controls::Controls()) {
        if (c.kind != Kind::Button) continue;
        auto* b = new PictureButton(c.picture == controls::Picture::Calculate ? calculatePicture : clockPicture,
                                    Text(c.caption), this);
        keep(b, c);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(true);  // Enter presses the button that has the focus, and only that one
    }
    connect(static_cast<QPushButton*>(byRole_[std::size_t(Role::Calculate)]), &QPushButton::clicked, this,
            &Form1::Command1_Click);
    connect(static_cast<QPushButton*>(byRole_[std::size_t(Role::Close)]), &QPushButton::clicked, this,
            &Form1::Command2_Click);

    for (const auto& [widget, control] : named) accessibility::ExposeControl(*widget, *control);
}

// The fields in reading order, then Calculate and Close.
void Form1::SetTabOrder() {
    QWidget* previous = nullptr;
    for (Role role : controls::kInputs) {
        if (previous) setTabOrder(previous, Field(role));
        previous = Field(role);
    }
    for (Role role : {Role::Calculate, Role::Close}) {
        setTabOrder(previous, byRole_[std::size_t(role)]);
        previous = byRole_[std::size_t(role)];
    }
}

QLineEdit* Form1::Field(Role role) const { return static_cast<QLineEdit*>(byRole_[std::size_t(role)]); }

QLabel* Form1::Label(Role role) const { return static_cast<QLabel*>(byRole_[std::size_t(role)]); }

void Form1::Form1_Load() { SetCaption(*Label(Role::Date), DateText(QLocale(), QDate::currentDate())); }

void Form1::Command1_Click() {
    const QDateTime pressed = QDateTime::currentDateTime();
    std::array<std::string, controls::kInputs.size()> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = Field(controls::kInputs[i])->text().toStdString();
    const std::string separator = QLocale().decimalPoint().toStdString();
    const command::CalculateResult result = command::CalculateCommand(record_, fields, separator, details_.limitSeconds);
    if (result.texts) {
        const auto texts = result.texts->InOrder();
        for (std::size_t i = 0; i < texts.size(); ++i)
            SetCaption(*Label(controls::kResults[i]), QString::fromStdString(*texts[i]));
        checkSheet_->Keep(record::MakeCheckSheet(record_, result.heightDiffs, result.message.prompt,
                                                 DateAndClockText(QLocale(), pressed).toStdString(),
                                                 pressed.toString(QStringLiteral("yyyy-MM-dd-HHmmss")).toStdString(),
                                                 separator, details_));
        history_->Keep({0, pressed, record_, result.heightDiffs, result.outcome == calc::CheckOutcome::OverLimit, details_});
    }
    boxes::ShowMessageBox(*this, result.message, result.spokenResults);
    if (result.refusedField) {
        // The field at fault, ready to be typed over; a screen reader says its name.
        QLineEdit* field = Field(controls::kInputs[*result.refusedField]);
        field->selectAll();
        field->setFocus(Qt::OtherFocusReason);
    }
    // With no window manager to hand it back, the keyboard would stay nowhere after the box.
    if (!result.texts && !isActiveWindow()) activateWindow();
}

// In the blank band between the input frame and the first formulas, where it covers nothing.
void Form1::ConfirmCopy() {
    const QRect frame = PlaceOf("Shape1"), firstFormula = PlaceOf("Label8(5)");
    copyNotice_->Show(QStringLiteral("已复制检校记录"), QPoint(width() / 2, (frame.bottom() + firstFormula.top()) / 2),
                      kNoticeTime);
}

void Form1::Command2_Click() { QCoreApplication::exit(0); }

void Form1::SetSessionDetails(const record::CheckDetails& details) {
    details_ = details;
    details_.limitSeconds = std::clamp(details.limitSeconds, calc::kMinLimitSeconds, calc::kMaxLimitSeconds);
}

void Form1::EditCheckDetails() {
    if (const auto edited = details::EditCheckDetails(*this, details_)) details_ = *edited;
}

void Form1::Timer1_Timer() { SetCaption(*Label(Role::Clock), ClockText(QLocale(), QTime::currentTime())); }

}  // namespace ui
