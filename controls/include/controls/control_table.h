#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calc/check_record.h"

namespace controls {

// What a control is to the program. The inputs and the results each stand in their one
// order: the fields are read, tabbed through and recorded as the inputs stand; the labels
// are written and recorded as the results stand.
enum class Role {
    D1, D2, a1, b1, a2, b2,
    HeightDiff1, HeightDiff2, Delta, IAngle, A2Prime, B2Prime,
    Date, Clock,
    Calculate, Close,
    Caption,  // a label with a fixed caption
    Outline,  // a rounded frame
};
inline constexpr std::size_t kRoleCount = static_cast<std::size_t>(Role::Outline) + 1;

inline constexpr std::array<Role, 6> kInputs = {Role::D1, Role::D2, Role::a1, Role::b1, Role::a2, Role::b2};
inline constexpr std::array<Role, 6> kResults = {Role::HeightDiff1, Role::HeightDiff2, Role::Delta,
                                                 Role::IAngle,      Role::A2Prime,     Role::B2Prime};

enum class Kind { Label, Field, Button, Outline };

// A caption's colour and what it is drawn on: the scheme's (button text, highlight, the
// 3D face) or the layout's own fixed ones.
enum class Ink { ButtonText, Highlight, Red, Green };
enum class Ground { Face, Green, White, Transparent };

// How a value is written: as a plain number in the locale's decimal separator, or signed
// with "." in every locale and its sign blank trimmed.
enum class Writing { None, Plain, Signed };

enum class Picture { None, Calculate, Clock };

struct Twips {
    int left, top, width, height;
};

inline constexpr double kWindowPoints = 9;

// The window's title, which its top caption shows too (set in CMakeLists.txt).
inline constexpr std::string_view kTitle = QUORVEL_TITLE;

struct Control {
    Role role;
    std::string_view name;  // the name the window's behaviour is written in
    Kind kind;
    Twips place;
    std::string_view caption = {};  // empty for the fields and the labels the program writes
    double points = kWindowPoints;
    bool emphasised = false;  // bold, italic and underlined
    Ink ink = Ink::ButtonText;
    Ground ground = Ground::Face;
    bool centred = false;
    bool autoSize = true;
    Picture picture = Picture::None;
    // What a screen reader announces; nothing of it is visible.
    std::string_view accessibleName = {};
    std::string_view accessibleDescription = {};
    // Inputs and results: the line of the check record, its unit, how the value is written,
    // and whether its label shows the unit after it.
    std::string_view recordItem = {};
    std::string_view unit = {};
    Writing writing = Writing::None;
    bool unitOnLabel = false;
};

// Every control of the window, in stacking order: each is drawn above those before it.
std::span<const Control> Controls();

// The control of a role that has one (every role but Caption and Outline; asked for those,
// the program stops).
const Control& ControlOf(Role role);

// The stored value of an input or a result of a completed check (any other role stops the
// program).
float ValueOf(Role role, const calc::CheckRecord& record, const calc::HeightDiffs& heightDiffs);

// The value as the record and the label write it, without the unit.
std::string ValueText(const Control& control, float value, std::string_view decimalSeparator);

// The label's caption: the value's text, then the unit where the label shows it.
std::string LabelText(const Control& control, float value, std::string_view decimalSeparator);

}  // namespace controls
