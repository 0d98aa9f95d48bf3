/*
 * Holds the window's controls as one compile-time table and answers lookups on it. Small constexpr
 * builders fill rows of the same sort, so that a row states only what sets it apart. To show a
 * value, a caller finds the row with ControlOf, takes the number with ValueOf from a completed
 * check, and passes both to LabelText, which formats the number through ValueText as the row
 * prescribes. A role or row that has no answer aborts the program instead of yielding a made-up
 * value.
 */
#include "controls/control_table.h"

#include <algorithm>
#include <cstdlib>

#include "calc/number_text.h"

namespace controls {

namespace {

// Reaches the result labels through Result; the two "m" captions spell out the same size
// themselves, so a change here leaves them as they are.
constexpr double kResultPoints = 14.25;

// Ink and ground stay at their defaults, button text on the face; a plain caption that needs
// another ground is written out in the table instead. The row keeps views, not copies, so the
// texts passed in must outlive the table, as string literals do.
constexpr Control Caption(std::string_view name, Twips place, std::string_view caption, double points,
                          bool centred = false) {
    // Designated initialisers must follow the member order of Control, and each member left out
    // takes its default there. Moving a member in the struct therefore means reordering these
    // lists too.
    return {.role = Role::Caption, .name = name, .kind = Kind::Label, .place = place, .caption = caption,
            .points = points, .centred = centred};
}

// A formula caption in the highlight colour, 12 points.
constexpr Control Formula(std::string_view name, Twips place, std::string_view caption) {
    return {.role = Role::Caption, .name = name, .kind = Kind::Label, .place = place, .caption = caption,
            .points = 12, .ink = Ink::Highlight};
}

// Fields get Writing::Plain, so ValueText can write an input as it does a plain result. The unit
// is stored but unitOnLabel stays false, so LabelText would give the bare number. Each role may be
// used for one field only, since ControlOf stops at the first match.
constexpr Control Field(Role role, std::string_view name, Twips place, std::string_view accessibleName,
                        std::string_view accessibleDescription, std::string_view recordItem, std::string_view unit) {
    return {.role = role, .name = name, .kind = Kind::Field, .place = place, .centred = true,
            .accessibleName = accessibleName, .accessibleDescription = accessibleDescription,
            .recordItem = recordItem, .unit = unit, .writing = Writing::Plain};
}

// The result labels: red (or green) 14.25-point bold italic underlined, empty at start.
constexpr Control Result(Role role, std::string_view name, Twips place, Ink ink, std::string_view accessibleName,
                         std::string_view accessibleDescription, std::string_view recordItem, std::string_view unit,
                         Writing writing, bool unitOnLabel = false, bool autoSize = true) {
    // No caption is set, because the text comes from LabelText once a check is complete. Two bools
    // end the parameter list, so swapping them would compile unnoticed: Label11 has to pass false
    // for unitOnLabel just to reach autoSize.
    return {.role = role, .name = name, .kind = Kind::Label, .place = place, .points = kResultPoints,
            .emphasised = true, .ink = ink, .autoSize = autoSize, .accessibleName = accessibleName,
            .accessibleDescription = accessibleDescription, .recordItem = recordItem, .unit = unit,
            .writing = writing, .unitOnLabel = unitOnLabel};
}

// Both frames share one role, so they are reached through Controls() and told apart by name.
constexpr Control Outline(std::string_view name, Twips place) {
    return {.role = Role::Outline, .name = name, .kind = Kind::Outline, .place = place};
}

// The accessible name is passed apart from the caption because the captions hold blanks between
// their characters: "计  算" is drawn, "计算" is announced.
constexpr Control Button(Role role, std::string_view name, Twips place, std::string_view caption, Picture picture,
                         std::string_view accessibleName) {
    return {.role = role, .name = name, .kind = Kind::Button, .place = place, .caption = caption,
            .picture = picture, .accessibleName = accessibleName};
}

// Creation order is stacking order: each outline above the labels it frames, and every
// field and button above all labels and outlines.
constexpr Control kControls[] = {
    {.role = Role::Caption, .name = "Label8(4)", .kind = Kind::Label, .place = {3720, 120, 2100, 480},
     .caption = kTitle, .points = 18, .ground = Ground::Green, .centred = true},

    Caption("Label8(2)", {4680, 960, 150, 285}, "m", 14.25),
    Caption("Label8(3)", {8280, 960, 150, 285}, "m", 14.25),
    Caption("Label8(0)", {1680, 1080, 2280, 240}, "仪器距近标尺距离D1=", 12),
    Caption("Label8(1)", {5280, 1080, 2280, 240}, "仪器距远标尺距离D2=", 12),
    Caption("Label7(4)", {3960, 1440, 630, 180}, "例如：5", kWindowPoints),
    Caption("Label7(5)", {7560, 1440, 720, 180}, "例如：45", kWindowPoints),
    Caption("Label1(0)", {2535, 1800, 225, 210}, "a1", 10.5, true),
    Caption("Label2", {4095, 1800, 225, 210}, "b1", 10.5, true),
    Caption("Label3", {5655, 1800, 225, 210}, "a2", 10.5, true),
    Caption("Label4", {7215, 1800, 225, 210}, "b2", 10.5, true),
    Caption("Label7(0)", {2160, 2520, 900, 180}, "例如：1455", kWindowPoints),
    Caption("Label7(1)", {3720, 2520, 900, 180}, "例如：1440", kWindowPoints),
    Caption("Label7(2)", {5280, 2520, 900, 180}, "例如：1488", kWindowPoints),
    Caption("Label7(3)", {6840, 2520, 900, 180}, "例如：1470", kWindowPoints),
    {.role = Role::Caption, .name = "Label8(7)", .kind = Kind::Label, .place = {4080, 2880, 4200, 240},
     .caption = "注:请在空白区域内输入距离和标尺读数", .points = 12, .ground = Ground::White},
    Outline("Shape1", {1200, 840, 7695, 2535}),

    Formula("Label8(5)", {1440, 4560, 1440, 240}, "高差(a1-b1)="),
    Result(Role::HeightDiff1, "Label10", {3000, 4560, 660, 285}, Ink::Red, "高差(a1-b1)", "单位：毫米",
           "高差(a1-b1)", "mm", Writing::Plain),
    Formula("Label8(6)", {6480, 4560, 1440, 240}, "高差(a2-b2)="),
    Result(Role::HeightDiff2, "Label11", {8040, 4560, 810, 300}, Ink::Red, "高差(a2-b2)", "单位：毫米",
           "高差(a2-b2)", "mm", Writing::Plain, false, /*autoSize=*/false),
    Formula("Label5(0)", {1440, 5280, 4320, 240}, "方法：AIIB   △=[(a2-b2)-(a1-b1)]/2="),
    Result(Role::Delta, "Label6", {5880, 5280, 165, 285}, Ink::Red, "△", "高差变化的一半", "△", "mm",
           Writing::Signed, /*unitOnLabel=*/true),
    Formula("Label5(1)", {1440, 6000, 4200, 360}, "i=△×P/(D2-D1)-(1.61E-5)×(D1+D2)="),
    Result(Role::IAngle, "Label9", {5760, 6000, 165, 285}, Ink::Red, "i角", "单位：秒", "i角", "秒",
           Writing::Signed, /*unitOnLabel=*/true),

    Formula("Label5(2)", {2520, 7080, 2760, 240}, "a2, =a2-△×D2/(D2-D1)="),
    Result(Role::A2Prime, "Label13", {5280, 7080, 165, 285}, Ink::Green, "检校值a2'", "单位：毫米", "检校值a2'",
           "mm", Writing::Plain),
    Formula("Label5(3)", {2520, 7560, 2760, 240}, "b2, =b2-△×D1/(D2-D1)="),
    Result(Role::B2Prime, "Label14", {5280, 7560, 165, 285}, Ink::Green, "检校值b2'", "单位：毫米", "检校值b2'",
           "mm", Writing::Plain),
    Outline("Shape2", {1200, 6840, 5055, 1335}),
    Formula("Label8(9)", {1560, 7080, 960, 240}, "检校值："),

    {.role = Role::Date, .name = "Label15", .kind = Kind::Label, .place = {7080, 7200, 810, 420},
     .ground = Ground::Transparent, .accessibleName = "日期"},
    {.role = Role::Clock, .name = "Label12", .kind = Kind::Label, .place = {8160, 7200, 1170, 420},
     .ground = Ground::Transparent, .accessibleName = "时间"},
    {.role = Role::Caption, .name = "Label8(8)", .kind = Kind::Label, .place = {8520, 7800, 1560, 360},
     .caption = "Veskaran", .points = 12, .ink = Ink::Highlight, .ground = Ground::Green},

    Field(Role::D1, "Text5", {3960, 960, 615, 375}, "仪器距近标尺距离D1", "单位：米，例如：5", "D1", "m"),
    Field(Role::D2, "Text6", {7560, 960, 615, 375}, "仪器距远标尺距离D2", "单位：米，例如：45", "D2", "m"),
    Field(Role::a1, "Text1", {2040, 2040, 1215, 390}, "标尺读数a1", "单位：毫米，例如：1455", "a1", "mm"),
    Field(Role::b1, "Text2", {3600, 2040, 1215, 375}, "标尺读数b1", "单位：毫米，例如：1440", "b1", "mm"),
    Field(Role::a2, "Text3", {5160, 2040, 1215, 375}, "标尺读数a2", "单位：毫米，例如：1488", "a2", "mm"),
    Field(Role::b2, "Text4", {6720, 2040, 1215, 375}, "标尺读数b2", "单位：毫米，例如：1470", "b2", "mm"),

    Button(Role::Calculate, "Command1", {7200, 6000, 1215, 975}, "计  算", Picture::Calculate, "计算"),
    Button(Role::Close, "Command2", {7200, 7440, 1215, 855}, "关  闭", Picture::Clock, "关闭"),
};

}  // namespace

// The span views an array with static storage, so it and references to its rows stay valid for the
// whole run.
std::span<const Control> Controls() { return kControls; }

const Control& ControlOf(Role role) {
    const auto* found = std::find_if(std::begin(kControls), std::end(kControls),
                                     [role](const Control& c) { return c.role == role; });
    // The role test is needed besides the search: captions and outlines do have rows, so a search
    // for Caption would succeed and return the title, merely the first of many. The last test
    // catches a role that was added to the enum without a row.
    if (role == Role::Caption || role == Role::Outline || found == std::end(kControls)) std::abort();
    return *found;
}

float ValueOf(Role role, const calc::CheckRecord& record, const calc::HeightDiffs& heightDiffs) {
    // Without a default label, a compiler that warns about unhandled enumerators will point here
    // when a role is added.
    switch (role) {
        case Role::D1: return record.D1;
        case Role::D2: return record.D2;
        case Role::a1: return record.a1;
        case Role::b1: return record.b1;
        case Role::a2: return record.a2;
        case Role::b2: return record.b2;
        // The two differences come from their own argument, not from the record, so both arguments
        // must stem from the same run or the labels would mix two checks.
        case Role::HeightDiff1: return heightDiffs.heightDiff1;
        case Role::HeightDiff2: return heightDiffs.heightDiff2;
        case Role::Delta: return record.delta;
        case Role::IAngle: return record.iAngle;
        case Role::A2Prime: return record.a2Prime;
        case Role::B2Prime: return record.b2Prime;
        case Role::Date:
        case Role::Clock:
        case Role::Calculate:
        case Role::Close:
        case Role::Caption:
        case Role::Outline: break;
    }
    std::abort();  // not a value of the check: a fault of the caller's
}

std::string ValueText(const Control& control, float value, std::string_view decimalSeparator) {
    switch (control.writing) {
        case Writing::Plain: return calc::PlainNumberText(value, decimalSeparator);
        // The separator is deliberately not passed on, as the signed form is the same in every
        // locale. Trimming removes the blank that stands in the sign's place, so the label starts
        // with the number itself.
        case Writing::Signed: return calc::TrimBlanks(calc::SignedNumberText(value));
        case Writing::None: break;
    }
    // Reached for captions, outlines, buttons, the date and the clock, whose rows leave writing at
    // None.
    std::abort();  // a control that shows no value
}

std::string LabelText(const Control& control, float value, std::string_view decimalSeparator) {
    std::string text = ValueText(control, value, decimalSeparator);
    // The unit follows without a blank. With the sample readings 1455, 1440, 1488 and 1470, the
    // differences are 15 and 18 and delta is (18 - 15) / 2 = 1.5: Label6 shows "1.5mm", while
    // Label10 shows "15" because its row leaves unitOnLabel false.
    if (control.unitOnLabel) text += control.unit;
    return text;
}

}  // namespace controls
