#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/check_record.h"

namespace ui {

// The six result label texts, in the order the window writes them.
struct ResultTexts {
    std::string label10, label11, label6, label9, label13, label14;
};

// One message box: iconStyle 16 is the error icon, 64 the information icon; OK only.
struct CheckMessage {
    std::string prompt, title;
    int iconStyle = 0;
};

struct CalculateResult {
    CheckMessage message;
    std::optional<ResultTexts> texts;  // absent when the check was refused
};

// fieldTexts in reading order: Text5, Text6, Text1, Text2, Text3, Text4.
CalculateResult CalculateCommand(calc::CheckRecord& record,
                                 const std::array<std::string, 6>& fieldTexts,
                                 std::string_view decimalSeparator);

}  // namespace ui
