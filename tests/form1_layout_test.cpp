// Every control of the window against the layout table: place and size at 96 dpi (15 twips
// a pixel), caption, font, colours, alignment and auto-size; then the stacking and the
// pictures.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QtTest>

#include "colours/readable_ink.h"
#include "ui/form1.h"

namespace {

// Selects which group of checks a table row goes through.
enum Kind { Label, Field, Button, Shape };
// The values index the ink array in everyControlAsTheLayoutStates, so the order here and the order
// there must change together.
enum Ink { ButtonText, Highlight, Red, Green };
// The first three values index the ground array in everyControlAsTheLayoutStates. Transparent has
// no colour there, so it must stay last and be handled before any lookup.
enum Ground { Face, GreenGround, White, Transparent };

// One row of the layout. Labels are checked against every column. For the other kinds only the
// name, the kind and the geometry count, plus the caption for a button; their remaining columns
// are filler, as the 0 points of a shape shows.
struct Control {
    const char* name;
    Kind kind;
    int left, top, width, height;  // twips, as the layout states them
    const char* caption;
    double points;  // 9 is the window font
    bool emphasised;
    Ink ink;
    Ground ground;
    bool centred;
    bool autoSize;
};

constexpr bool E = true;  // bold italic underlined
constexpr bool C = true;  // centred
constexpr bool A = true;  // auto-sized

// Rows are matched to widgets by object name. An empty caption on a label means that a new window
// shows nothing there yet, except for Label15, whose text is not taken from the table. A label
// added to the window needs a row here and a higher count in windowFrame.
const Control kControls[] = {
    {"Label8(4)", Label, 3720, 120, 2100, 480, "Quorvel程序", 18, false, ButtonText, GreenGround, C, A},
    {"Shape1", Shape, 1200, 840, 7695, 2535, "", 0, false, ButtonText, Transparent, false, false},
    {"Text5", Field, 3960, 960, 615, 375, "", 9, false, ButtonText, Face, C, false},
    {"Label8(2)", Label, 4680, 960, 150, 285, "m", 14.25, false, ButtonText, Face, false, A},
    {"Text6", Field, 7560, 960, 615, 375, "", 9, false, ButtonText, Face, C, false},
    {"Label8(3)", Label, 8280, 960, 150, 285, "m", 14.25, false, ButtonText, Face, false, A},
    {"Label8(0)", Label, 1680, 1080, 2280, 240, "仪器距近标尺距离D1=", 12, false, ButtonText, Face, false, A},
    {"Label8(1)", Label, 5280, 1080, 2280, 240, "仪器距远标尺距离D2=", 12, false, ButtonText, Face, false, A},
    {"Label7(4)", Label, 3960, 1440, 630, 180, "例如：5", 9, false, ButtonText, Face, false, A},
    {"Label7(5)", Label, 7560, 1440, 720, 180, "例如：45", 9, false, ButtonText, Face, false, A},
    {"Label1(0)", Label, 2535, 1800, 225, 210, "a1", 10.5, false, ButtonText, Face, C, A},
    {"Label2", Label, 4095, 1800, 225, 210, "b1", 10.5, false, ButtonText, Face, C, A},
    {"Label3", Label, 5655, 1800, 225, 210, "a2", 10.5, false, ButtonText, Face, C, A},
    {"Label4", Label, 7215, 1800, 225, 210, "b2", 10.5, false, ButtonText, Face, C, A},
    {"Text1", Field, 2040, 2040, 1215, 390, "", 9, false, ButtonText, Face, C, false},
    {"Text2", Field, 3600, 2040, 1215, 375, "", 9, false, ButtonText, Face, C, false},
    {"Text3", Field, 5160, 2040, 1215, 375, "", 9, false, ButtonText, Face, C, false},
    {"Text4", Field, 6720, 2040, 1215, 375, "", 9, false, ButtonText, Face, C, false},
    {"Label7(0)", Label, 2160, 2520, 900, 180, "例如：1455", 9, false, ButtonText, Face, false, A},
    {"Label7(1)", Label, 3720, 2520, 900, 180, "例如：1440", 9, false, ButtonText, Face, false, A},
    {"Label7(2)", Label, 5280, 2520, 900, 180, "例如：1488", 9, false, ButtonText, Face, false, A},
    {"Label7(3)", Label, 6840, 2520, 900, 180, "例如：1470", 9, false, ButtonText, Face, false, A},
    {"Label8(7)", Label, 4080, 2880, 4200, 240, "注:请在空白区域内输入距离和标尺读数", 12, false, ButtonText, White, false, A},
    {"Label8(5)", Label, 1440, 4560, 1440, 240, "高差(a1-b1)=", 12, false, Highlight, Face, false, A},
    {"Label10", Label, 3000, 4560, 660, 285, "", 14.25, E, Red, Face, false, A},
    {"Label8(6)", Label, 6480, 4560, 1440, 240, "高差(a2-b2)=", 12, false, Highlight, Face, false, A},
    {"Label11", Label, 8040, 4560, 810, 300, "", 14.25, E, Red, Face, false, false},
    {"Label5(0)", Label, 1440, 5280, 4320, 240, "方法：AIIB   △=[(a2-b2)-(a1-b1)]/2=", 12, false, Highlight, Face, false, A},
    {"Label6", Label, 5880, 5280, 165, 285, "", 14.25, E, Red, Face, false, A},
    {"Label5(1)", Label, 1440, 6000, 4200, 360, "i=△×P/(D2-D1)-(1.61E-5)×(D1+D2)=", 12, false, Highlight, Face, false, A},
    {"Label9", Label, 5760, 6000, 165, 285, "", 14.25, E, Red, Face, false, A},
    {"Shape2", Shape, 1200, 6840, 5055, 1335, "", 0, false, ButtonText, Transparent, false, false},
    {"Label8(9)", Label, 1560, 7080, 960, 240, "检校值：", 12, false, Highlight, Face, false, A},
    {"Label5(2)", Label, 2520, 7080, 2760, 240, "a2, =a2-△×D2/(D2-D1)=", 12, false, Highlight, Face, false, A},
    {"Label13", Label, 5280, 7080, 165, 285, "", 14.25, E, Green, Face, false, A},
    {"Label5(3)", Label, 2520, 7560, 2760, 240, "b2, =b2-△×D1/(D2-D1)=", 12, false, Highlight, Face, false, A},
    {"Label14", Label, 5280, 7560, 165, 285, "", 14.25, E, Green, Face, false, A},
    {"Command1", Button, 7200, 6000, 1215, 975, "计  算", 9, false, ButtonText, Face, C, false},
    {"Command2", Button, 7200, 7440, 1215, 855, "关  闭", 9, false, ButtonText, Face, C, false},
    {"Label15", Label, 7080, 7200, 810, 420, "", 9, false, ButtonText, Transparent, false, A},
    {"Label12", Label, 8160, 7200, 1170, 420, "", 9, false, ButtonText, Transparent, false, A},
    {"Label8(8)", Label, 8520, 7800, 1560, 360, "Veskaran", 12, false, Highlight, GreenGround, false, A},
};

// Every figure in the table is a multiple of 15, so the integer division loses nothing: Text5 at
// 3960, 960 with size 615 by 375 becomes 264, 64 with size 41 by 25. A figure that is not a
// multiple would be cut down without notice.
QRect Pixels(const Control& c) { return {c.left / 15, c.top / 15, c.width / 15, c.height / 15}; }

// The platform's default palette has Window equal to Button, which hides whether the window
// and its labels take the 3D-face colour; this one tells every role apart.
QPalette DistinctPalette() {
    // Starts from the current palette, so roles not set here keep the platform's colours. setColor
    // without a colour group sets the role for the active, inactive and disabled groups alike.
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, QColor(236, 226, 206));
    p.setColor(QPalette::Button, QColor(200, 214, 230));
    p.setColor(QPalette::WindowText, QColor(90, 30, 10));
    p.setColor(QPalette::ButtonText, QColor(20, 20, 120));
    p.setColor(QPalette::Highlight, QColor(150, 0, 90));
    return p;
}

// The application palette for one test, as the platform's colour scheme would set it.
class AppPalette {
public:
    // The old palette is saved in the initialiser, before the body replaces it. Restoring in the
    // destructor matters because a failed QCOMPARE returns from the test early, and the changed
    // palette would otherwise reach the tests that follow.
    explicit AppPalette(const QPalette& palette) : previous_(QApplication::palette()) { QApplication::setPalette(palette); }
    ~AppPalette() { QApplication::setPalette(previous_); }
    // A copy would restore the palette a second time, at the end of its own life.
    AppPalette(const AppPalette&) = delete;
    AppPalette& operator=(const AppPalette&) = delete;

private:
    QPalette previous_;
};

// Both palette tests share these rows. The first row takes the application's palette as it stands,
// which is the platform's own because AppPalette puts it back after each row.
void AddPaletteRows() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("platform palette") << QApplication::palette();
    QTest::newRow("window unlike the face") << DistinctPalette();
}

}  // namespace

// Each test builds its own window and never shows it, so geometry, palettes and stacking are
// checked as the constructor leaves them.
class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void windowFrame_data() { AddPaletteRows(); }
    void windowFrame() {
        QFETCH(QPalette, palette);
        // Declared before the form, so the palette is in place when the constructor reads colours,
        // and the form is destroyed before the palette is restored.
        const AppPalette scheme(palette);
        ui::Form1 form;
        QCOMPARE(form.geometry(), QRect(176, 97, 675, 568));
        // The window's background must be the scheme's Button colour. The second row proves it:
        // there Button is 200, 214, 230 and Window is 236, 226, 206, so a form that kept the
        // default would fail.
        QCOMPARE(form.palette().color(QPalette::Window), palette.color(QPalette::Button));
        QCOMPARE(form.font().pointSizeF(), 9.0);
        QVERIFY(!(form.windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
        // The table has 32 label rows. The loop over the table can only notice a missing label, so
        // this count is what notices an extra one.
        QCOMPARE(form.findChildren<QLabel*>().size(), 32);  // no label beyond the table
    }

    void everyControlAsTheLayoutStates_data() { AddPaletteRows(); }
    void everyControlAsTheLayoutStates() {
        QFETCH(QPalette, palette);
        const AppPalette scheme(palette);
        ui::Form1 form;
        const QPalette& system = palette;
        for (const Control& c : kControls) {
            const QString name = QString::fromUtf8(c.name);
            // Looked up as a plain QWidget because the table mixes kinds; each branch below then
            // casts to the class it expects. The messages carry the row's name, since one loop
            // covers the whole table.
            auto* widget = form.findChild<QWidget*>(name);
            QVERIFY2(widget, c.name);
            const QRect stated = Pixels(c);
            const QString caption = QString::fromUtf8(c.caption);
            if (c.kind == Label) {
                auto* label = qobject_cast<QLabel*>(widget);
                QVERIFY2(label, c.name);
                // Label15 is compared with itself, which lets any text through, as its date
                // differs from day to day. Label12 gets no such exception, so the clock must be
                // blank in a new window.
                QCOMPARE(label->text(), name == "Label15" ? label->text() : caption);
                // Position and size are checked apart, because an auto-sized label keeps its
                // stated corner while its size follows the text and font. A label that is still
                // empty, such as Label6, must have its stated 165 by 285 twips, which is 11 by 19
                // pixels.
                QCOMPARE(label->pos(), stated.topLeft());
                // Auto-sized with a caption: exactly its text; otherwise the stated size.
                if (c.autoSize && !label->text().isEmpty()) QCOMPARE(label->size(), label->sizeHint());
                else QCOMPARE(label->size(), stated.size());
                QCOMPARE(label->font().pointSizeF(), c.points);
                // Bold, italic and underline go together in this layout, so one column answers for
                // all three.
                QCOMPARE(label->font().bold(), c.emphasised);
                QCOMPARE(label->font().italic(), c.emphasised);
                QCOMPARE(label->font().underline(), c.emphasised);
                // In the order of Ink. The first two colours come from the scheme under test; red
                // and green are fixed whatever the scheme.
                const QColor ink[] = {system.color(QPalette::ButtonText), system.color(QPalette::Highlight),
                                      QColor(255, 0, 0), QColor(0, 255, 0)};
                const QColor ground[] = {system.color(QPalette::Button), QColor(0, 255, 0), QColor(255, 255, 255)};
                // Where a scheme colour falls short of 3:1 on its ground (Highlight on green;
                // under Wine on the face too), form1_scheme_test checks the ink that stands in.
                const QColor drawnOn = ground[c.ground == Transparent ? Face : c.ground];
                // Only scheme inks may be replaced for contrast. The fixed red and green are
                // compared in every case, however faint they are on their ground.
                const bool schemeInk = c.ink == ButtonText || c.ink == Highlight;
                if (!schemeInk || colours::ContrastRatio(ink[c.ink], drawnOn) >= 3.0)
                    QCOMPARE(label->palette().color(QPalette::WindowText), ink[c.ink]);
                // A label paints its own background only when autoFillBackground is set, and then
                // with its Window colour. The colour is therefore compared only for labels that
                // have a ground.
                QCOMPARE(label->autoFillBackground(), c.ground != Transparent);
                if (c.ground != Transparent) QCOMPARE(label->palette().color(QPalette::Window), ground[c.ground]);
                QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), c.centred);
                // A fixed label may be a pixel shorter than its line: set on its bottom, it
                // loses blank leading rather than the underline of its digits.
                if (!c.autoSize) QCOMPARE(int(label->alignment() & Qt::AlignVertical_Mask), int(Qt::AlignBottom));
                // Labels must not take the keyboard focus, which belongs to the fields and
                // buttons.
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            } else {
                // Fields, buttons and shapes have a fixed size, so the whole rectangle must match.
                // geometry is relative to the parent, and the table counts from the window's
                // corner, so a field placed inside a shape would not match.
                QCOMPARE(widget->geometry(), stated);
            }
            if (c.kind == Field) {
                auto* field = qobject_cast<QLineEdit*>(widget);
                // The null test comes first, so a widget of the wrong class fails here before its
                // text is asked for.
                QVERIFY(field && field->text().isEmpty() && !field->isReadOnly());
                // Fixed for every field, so the centred column of the field rows is not consulted.
                QCOMPARE(field->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
                QCOMPARE(field->echoMode(), QLineEdit::Normal);
                QCOMPARE(field->font().pointSizeF(), 9.0);
            }
            if (c.kind == Button) {
                auto* button = qobject_cast<QPushButton*>(widget);
                QVERIFY(button);
                QCOMPARE(button->text(), caption);
                QCOMPARE(button->iconSize(), QSize(32, 32));
                QVERIFY(!button->isDefault());
            }
            // Shape1 and Shape2 lie over some of the labels, so they have to let mouse events
            // through to what is beneath them.
            if (c.kind == Shape) QVERIFY(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
    }

    // Later siblings are drawn above earlier ones.
    void stacking() {
        ui::Form1 form;
        const QObjectList children = form.children();
        // Gives a control's place among the window's direct children. Qt paints siblings in that
        // order, so a higher index means nearer the viewer.
        const auto at = [&](const char* name) {
            return children.indexOf(form.findChild<QObject*>(QString::fromUtf8(name)));
        };
        for (const char* inside : {"Label8(2)", "Label8(3)", "Label8(0)", "Label8(1)", "Label7(4)", "Label7(5)", "Label1(0)",
                                   "Label2", "Label3", "Label4", "Label7(0)", "Label7(1)", "Label7(2)", "Label7(3)", "Label8(7)"})
            QVERIFY2(at(inside) < at("Shape1"), inside);
        for (const char* under : {"Label5(2)", "Label5(3)", "Label13", "Label14"}) QVERIFY2(at(under) < at("Shape2"), under);
        // The one caption in the Shape2 area that lies above the shape; the four labels in the
        // loop before it lie below.
        QVERIFY(at("Label8(9)") > at("Shape2"));
        int topLabelOrShape = 0;
        // Finds the highest place held by any label or shape, so that each field and button can be
        // compared with one number. The order shows on screen where they overlap: the empty
        // Label12 covers x 544 to 622 and y 480 to 508, and Command2 starts at 480, 496 and is 81
        // pixels wide, so the button has to cover the label's lower left part.
        for (QLabel* label : form.findChildren<QLabel*>()) topLabelOrShape = std::max(topLabelOrShape, int(children.indexOf(label)));
        topLabelOrShape = std::max({topLabelOrShape, int(at("Shape1")), int(at("Shape2"))});
        for (const char* above : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Command1", "Command2"})
            QVERIFY2(at(above) > topLabelOrShape, above);
    }

    // Each picture is its own artwork at every size it holds, not merely some picture.
    void picturesAreTheirArtwork() {
        ui::Form1 form;
        // Each row names a control, the stem of its artwork files and the sizes its icon must
        // hold.
        const struct { const char* control; const char* stem; QList<int> sizes; } pictures[] = {
            {"Form1", "quorvel", {16, 24, 32, 48, 64}},
            {"Command1", "calculate", {32, 64}},
            {"Command2", "clock", {32, 64}},
        };
        for (const auto& p : pictures) {
            // The window is not among its own children, so findChild could not return it; its
            // picture is read from windowIcon instead.
            const QString control = QString::fromUtf8(p.control);
            const QIcon icon = control == form.objectName() ? form.windowIcon()
                                                             : form.findChild<QPushButton*>(control)->icon();
            for (int size : p.sizes) {
                // Builds the resource path from stem and size, such as :/icons/quorvel-16.png for
                // the smallest window icon.
                const QString art = QStringLiteral(":/icons/%1-%2.png").arg(QString::fromUtf8(p.stem)).arg(size);
                // Checked first because a missing resource loads as a null image, and two null
                // images would compare equal.
                QVERIFY2(!QImage(art).isNull(), qPrintable(art));
                // The ratio 1.0 asks for exactly size by size pixels whatever the screen's
                // scaling. Both sides are brought to one format, since the same picture stored in
                // two formats need not compare equal; premultiplying also removes colour
                // differences hidden under fully transparent pixels.
                QCOMPARE(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         QImage(art).convertToFormat(QImage::Format_ARGB32_Premultiplied));
            }
        }
    }
};

// Creates the QApplication before any test runs, which the palettes, fonts and pixmaps used here
// depend on.
QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
