#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/check_record.h"
#include "ui/calculate_command.h"

namespace ui {

// One line of the record: what was measured or worked out, its value, its unit (may be empty).
struct CheckSheetRow {
    std::string item, value, unit;
};

// The record of the last completed check, as it is copied and printed: every text is UTF-8
// and already written the way the window writes it.
struct CheckSheet {
    std::string title;
    std::string pressedAt;              // the short date and the clock text of the press
    std::vector<CheckSheetRow> values;  // the six inputs, then the six results
    std::string verdict;                // the prompt of the verdict box
    std::string formula;                // the i-angle formula with its constants
};

// Built from what the check produced: the stored inputs written as plain numbers in the
// locale's decimal separator, and the results in the very texts the labels were given,
// with △ and i without their unit.
CheckSheet MakeCheckSheet(const calc::CheckRecord& record, const ResultTexts& results,
                          const CheckMessage& verdict, std::string_view pressedAt,
                          std::string_view decimalSeparator);

}  // namespace ui
