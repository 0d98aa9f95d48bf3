/*
 * Builds the window in code and links it to the Calculate command. The constructor creates the
 * controls first, since the tab order, the accessible names, the sheet actions and the date label
 * all use their pointers. After that the timer rewrites the clock, and a press of Command1 gathers
 * the field texts, passes them with record_ to CalculateCommand and spreads the returned texts
 * over the labels and the kept sheet. record_ lives as long as the window, so successive presses
 * work on the same record.
 */
#include "ui/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "ui/accessible_caption.h"
#include "ui/calculate_command.h"
#include "ui/check_sheet_actions.h"
#include "ui/clock_text.h"
#include "ui/default_font.h"
#include "ui/picture_button.h"
#include "ui/rounded_outline.h"
#include "ui/scheme_colours.h"
#include "ui/song_font.h"
#include "ui/toolkit.h"
#include "ui/twips.h"
#include "ui/window_pictures.h"

namespace ui {

namespace {

// One row of label data, filled by position: a change of the member order must be followed in
// Result, Formula, Plain and the rows written out in CreateControls.
struct LabelSpec {
    const char* name;
    int left, top, width, height;  // twips
    const char* caption;
    qreal points;
    Ink ink;
    Ground ground;
    bool centred;
    bool autoSize;
    bool emphasised;  // bold, italic and underlined
};

// Also the size of the example hints, the date and the clock.
constexpr qreal kWindowPoints = 9;
constexpr qreal kResultPoints = 14.25;
constexpr int kTickMilliseconds = 1000;
// Qt's own default: a paste of any size is cut here at once, where an unbounded field froze
// the window for seconds and kept hundreds of megabytes of undo steps. No number needs more.
constexpr int kFieldCharacters = 32767;

// The result labels: red (or green) 14.25-point bold italic underlined, empty at start.
constexpr LabelSpec Result(const char* name, int left, int top, int width, int height, Ink ink,
                           bool autoSize = true) {
    // The width of an auto-sized result is only a start: 165 twips are 11 pixels, and the label
    // takes the size of each caption it is given later.
    return {name, left, top, width, height, "", kResultPoints, ink, Ground::Face, false, autoSize, true};
}

// A formula caption in the highlight colour, 12 points.
constexpr LabelSpec Formula(const char* name, int left, int top, int width, int height, const char* caption) {
    return {name, left, top, width, height, caption, 12, Ink::Highlight, Ground::Face, false, true, false};
}

constexpr LabelSpec Plain(const char* name, int left, int top, int width, int height, const char* caption,
                          qreal points, bool centred = false) {
    return {name, left, top, width, height, caption, points, Ink::ButtonText, Ground::Face, centred, true, false};
}

}  // namespace

// Decodes the pictures itself, while the other constructor takes them ready. They are used only
// during construction, so this temporary need not live longer.
Form1::Form1(QWidget* parent) : Form1(ReadWindowPictures(), parent) {}

Form1::Form1(const WindowPictures& pictures, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvel程序"));
    setWindowIcon(IconOf(pictures.window));
    FollowScheme(*this);
    setAutoFillBackground(true);
    ExposeAsFrame(*this);
    // In pixels this is 675 by 568 at (176, 97), each number being divided by 15.
    setGeometry(TwipsRect(2640, 1455, 10125, 8520));  // the client area, not the frame

    CreateControls(pictures);
    SetTabOrder();
    SetAccessibleNames();
    // The fields go in the same reading order as in Command1_Click: the two distances, then a1,
    // b1, a2, b2.
    checkSheet_ = new CheckSheetActions(*this, {Text5, Text6, Text1, Text2, Text3, Text4});

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    Timer1->start();

    // The date is written at once, whereas the clock label stays empty until the first tick, about
    // a second after the start.
    Form1_Load();
    Text5->setFocus();
}

// Works through local helpers that create a control, name it and place it. Each control gets this
// window as its parent, which owns and deletes it; the members only point to it. Label fonts are
// collected on the way and set in one pass once all labels exist.
void Form1::CreateControls(const WindowPictures& pictures) {
    // Fonts come last where they can: at start-up the font database is still being filled on
    // another thread (see app/), and whatever needs no font is done in the meantime.
    const QIcon calculatePicture = IconOf(pictures.calculate);
    const QIcon clockPicture = IconOf(pictures.clock);
    // What the later font pass needs to know of a label, copied from its row because the row is a
    // temporary.
    struct PendingFont { QLabel* label; qreal points; bool emphasised; bool autoSize; Coverage coverage; };
    std::vector<PendingFont> pendingFonts;
    const auto label = [&](const LabelSpec& row) {
        auto* l = new QLabel(QString::fromUtf8(row.caption), this);
        l->setObjectName(QString::fromUtf8(row.name));
        // Without this Qt would guess from the text whether a caption is markup.
        l->setTextFormat(Qt::PlainText);
        // A fixed label may be a pixel shorter than the fallback face's line: set on its
        // bottom, it loses blank leading above the digits rather than their underline.
        l->setAlignment((row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | (row.autoSize ? Qt::AlignTop : Qt::AlignBottom));
        PaintLabel(*l, row.ink, row.ground);
        // For example, Label10 at 3000, 4560 with size 660 by 285 lands at pixel (200, 304), 44
        // wide and 19 high.
        l->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
        // The labels that start empty show what the program writes, in any locale's digits.
        const Coverage coverage = *row.caption ? Coverage::Captions : Coverage::EveryLocale;
        pendingFonts.push_back({l, row.points, row.emphasised, row.autoSize, coverage});
        return l;
    };
    const auto outline = [&](const char* name, int left, int top, int width, int height) {
        auto* shape = new RoundedOutline(this);
        shape->setObjectName(QString::fromUtf8(name));
        shape->setGeometry(TwipsRect(left, top, width, height));
        return shape;
    };

    // Creation order is stacking order: each outline above the labels it frames, and every
    // field and button above all labels and outlines.
    Label8[4] = label({"Label8(4)", 3720, 120, 2100, 480, "Quorvel程序", 18, Ink::ButtonText, Ground::Green, true, true, false});

    Label8[2] = label(Plain("Label8(2)", 4680, 960, 150, 285, "m", 14.25));
    Label8[3] = label(Plain("Label8(3)", 8280, 960, 150, 285, "m", 14.25));
    Label8[0] = label(Plain("Label8(0)", 1680, 1080, 2280, 240, "仪器距近标尺距离D1=", 12));
    Label8[1] = label(Plain("Label8(1)", 5280, 1080, 2280, 240, "仪器距远标尺距离D2=", 12));
    Label7[4] = label(Plain("Label7(4)", 3960, 1440, 630, 180, "例如：5", kWindowPoints));
    Label7[5] = label(Plain("Label7(5)", 7560, 1440, 720, 180, "例如：45", kWindowPoints));
    Label1[0] = label(Plain("Label1(0)", 2535, 1800, 225, 210, "a1", 10.5, true));
    Label2 = label(Plain("Label2", 4095, 1800, 225, 210, "b1", 10.5, true));
    Label3 = label(Plain("Label3", 5655, 1800, 225, 210, "a2", 10.5, true));
    Label4 = label(Plain("Label4", 7215, 1800, 225, 210, "b2", 10.5, true));
    Label7[0] = label(Plain("Label7(0)", 2160, 2520, 900, 180, "例如：1455", kWindowPoints));
    Label7[1] = label(Plain("Label7(1)", 3720, 2520, 900, 180, "例如：1440", kWindowPoints));
    Label7[2] = label(Plain("Label7(2)", 5280, 2520, 900, 180, "例如：1488", kWindowPoints));
    Label7[3] = label(Plain("Label7(3)", 6840, 2520, 900, 180, "例如：1470", kWindowPoints));
    Label8[7] = label({"Label8(7)", 4080, 2880, 4200, 240, "注:请在空白区域内输入距离和标尺读数", 12, Ink::ButtonText,
                       Ground::White, false, true, false});
    Shape1 = outline("Shape1", 1200, 840, 7695, 2535);

    Label8[5] = label(Formula("Label8(5)", 1440, 4560, 1440, 240, "高差(a1-b1)="));
    Label10 = label(Result("Label10", 3000, 4560, 660, 285, Ink::Red));
    Label8[6] = label(Formula("Label8(6)", 6480, 4560, 1440, 240, "高差(a2-b2)="));
    // The one result label of fixed size: it stays 54 by 20 pixels, and a longer text is cut off.
    Label11 = label(Result("Label11", 8040, 4560, 810, 300, Ink::Red, false));
    // With the example entries the caption's formula gives △ = [(1488-1470)-(1455-1440)]/2 =
    // (18-15)/2 = 1.5 mm.
    Label5[0] = label(Formula("Label5(0)", 1440, 5280, 4320, 240, "方法：AIIB   △=[(a2-b2)-(a1-b1)]/2="));
    Label6 = label(Result("Label6", 5880, 5280, 165, 285, Ink::Red));
    Label5[1] = label(Formula("Label5(1)", 1440, 6000, 4200, 360, "i=△×P/(D2-D1)-(1.61E-5)×(D1+D2)="));
    Label9 = label(Result("Label9", 5760, 6000, 165, 285, Ink::Red));

    // Continuing the example with D1=5 and D2=45, a2' is 1488-1.5×45/40 = 1486.3125 and, by the
    // caption below, b2' is 1470-1.5×5/40 = 1469.8125.
    Label5[2] = label(Formula("Label5(2)", 2520, 7080, 2760, 240, "a2, =a2-△×D2/(D2-D1)="));
    Label13 = label(Result("Label13", 5280, 7080, 165, 285, Ink::Green));
    Label5[3] = label(Formula("Label5(3)", 2520, 7560, 2760, 240, "b2, =b2-△×D1/(D2-D1)="));
    Label14 = label(Result("Label14", 5280, 7560, 165, 285, Ink::Green));
    Shape2 = outline("Shape2", 1200, 6840, 5055, 1335);
    Label8[9] = label(Formula("Label8(9)", 1560, 7080, 960, 240, "检校值："));

    // Starts empty like the results; Form1_Load fills this one and Timer1_Timer fills Label12.
    Label15 = label({"Label15", 7080, 7200, 810, 420, "", kWindowPoints, Ink::ButtonText, Ground::Transparent, false, true, false});
    Label12 = label({"Label12", 8160, 7200, 1170, 420, "", kWindowPoints, Ink::ButtonText, Ground::Transparent, false, true, false});
    Label8[8] = label({"Label8(8)", 8520, 7800, 1560, 360, "Veskaran", 12, Ink::Highlight, Ground::Green, false, true, false});

    // The window's font has to be set before the fields are made, since font() is read for them
    // below.
    setFont(SongFont(kWindowPoints));
    for (const PendingFont& f : pendingFonts) {
        // The font comes before the auto-size mark, because the size of a text depends on its
        // face.
        f.label->setFont(SongFont(f.points, f.emphasised, f.coverage));
        SetAutoSize(*f.label, f.autoSize);
    }

    const auto field = [&](const char* name, int left, int top, int width, int height) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QString::fromUtf8(name));
        f->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        f->setMaxLength(kFieldCharacters);
        f->setGeometry(TwipsRect(left, top, width, height));
        return f;
    };
    {
        // The braces end this object's life after the sixth field, so the buttons are created
        // outside its reach.
        const ScopedDefaultFont windowFace(font());
        Text5 = field("Text5", 3960, 960, 615, 375);
        Text6 = field("Text6", 7560, 960, 615, 375);
        Text1 = field("Text1", 2040, 2040, 1215, 390);
        Text2 = field("Text2", 3600, 2040, 1215, 375);
        Text3 = field("Text3", 5160, 2040, 1215, 375);
        Text4 = field("Text4", 6720, 2040, 1215, 375);
    }

    const auto button = [&](const char* name, const QIcon& picture, const QString& caption, QRect place) {
        auto* b = new PictureButton(picture, caption, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(place);
        // Takes the focus by Tab as well as by click, which the tab chain and the Enter key rely
        // on.
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(true);  // Enter presses the button that has the focus, and only that one
        return b;
    };
    Command1 = button("Command1", calculatePicture, QStringLiteral("计  算"), TwipsRect(7200, 6000, 1215, 975));
    Command2 = button("Command2", clockPicture, QStringLiteral("关  闭"), TwipsRect(7200, 7440, 1215, 855));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

// Links neighbours pairwise, seven calls for eight widgets, and from front to back because each
// call places the second widget after the first. A new input control needs its place in this
// array.
void Form1::SetTabOrder() {
    const std::array<QWidget*, 8> order = {Text5, Text6, Text1, Text2, Text3, Text4, Command1, Command2};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

// What a screen reader announces; nothing of it is visible.
void Form1::SetAccessibleNames() {
    // Names are needed because the fields have no caption of their own and the formula beside a
    // result is a separate label. An empty description means there is no unit or example to add.
    const struct { QWidget* widget; const char* name; const char* description; } names[] = {
        {Text5, "仪器距近标尺距离D1", "单位：米，例如：5"},
        {Text6, "仪器距远标尺距离D2", "单位：米，例如：45"},
        {Text1, "标尺读数a1", "单位：毫米，例如：1455"},
        {Text2, "标尺读数b1", "单位：毫米，例如：1440"},
        {Text3, "标尺读数a2", "单位：毫米，例如：1488"},
        {Text4, "标尺读数b2", "单位：毫米，例如：1470"},
        {Label10, "高差(a1-b1)", "单位：毫米"},
        {Label11, "高差(a2-b2)", "单位：毫米"},
        {Label6, "△", "高差变化的一半"},
        {Label9, "i角", "单位：秒"},
        {Label13, "检校值a2'", "单位：毫米"},
        {Label14, "检校值b2'", "单位：毫米"},
        {Label15, "日期", ""},
        {Label12, "时间", ""},
        {Command1, "计算", ""},
        {Command2, "关闭", ""},
    };
    for (const auto& n : names) {
        n.widget->setAccessibleName(QString::fromUtf8(n.name));
        n.widget->setAccessibleDescription(QString::fromUtf8(n.description));
    }
    // An accessible name takes the place of a QLabel's caption for screen readers, so the values
    // that change need their caption exposed separately.
    for (QLabel* value : {Label10, Label11, Label6, Label9, Label13, Label14, Label15, Label12}) ExposeCaptionAsText(*value);
}

// Runs once, from the constructor; the timer renews only the clock.
void Form1::Form1_Load() { SetCaption(*Label15, DateText(QLocale(), QDate::currentDate())); }

void Form1::Command1_Click() {
    // Taken before anything else, so that the record carries the moment of the press and not that
    // of closing the box.
    const QDateTime pressed = QDateTime::currentDateTime();
    const std::array<std::string, 6> fields = {ReadField(*Text5), ReadField(*Text6), ReadField(*Text1),
                                               ReadField(*Text2), ReadField(*Text3), ReadField(*Text4)};
    // One separator serves both the labels and the sheet, so that the same number is written alike
    // in both.
    const std::string separator = QLocale().decimalPoint().toStdString();
    const CalculateResult result = CalculateCommand(record_, fields, separator);
    // A refused check has no texts: the labels and the last kept sheet then stay as they were, and
    // only the message appears.
    if (result.texts) {
        const ResultTexts& t = *result.texts;
        SetCaption(*Label10, QString::fromStdString(t.label10));
        SetCaption(*Label11, QString::fromStdString(t.label11));
        SetCaption(*Label6, QString::fromStdString(t.label6));
        SetCaption(*Label9, QString::fromStdString(t.label9));
        SetCaption(*Label13, QString::fromStdString(t.label13));
        SetCaption(*Label14, QString::fromStdString(t.label14));
        checkSheet_->Keep(MakeCheckSheet(record_, t, result.message, DateAndClockText(QLocale(), pressed).toStdString(), separator));
    }
    // Comes last because it returns only when the user has closed the box; the results already
    // stand in the labels and the sheet by then.
    ShowMessageBox(*this, result.message);
}

void Form1::Command2_Click() { EndProgram(); }

// Reads the time anew at each tick instead of counting ticks, so a late tick does not make the
// clock drift.
void Form1::Timer1_Timer() { SetCaption(*Label12, ClockText(QLocale(), QTime::currentTime())); }

}  // namespace ui
