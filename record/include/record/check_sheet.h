#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/check_record.h"
#include "record/check_details.h"

namespace record {

// One line of the record: what was measured or worked out, its value, its unit (may be empty).
struct CheckSheetRow {
    std::string item, value, unit;
};

// The record of the last completed check, as it is copied and printed: every text is UTF-8
// and already written the way the window writes it.
struct CheckSheet {
    std::string title;
    std::string pressedAt;              // the short date and the clock text of the press
    std::string documentName;           // the title, the press's date and time: the print job's name
    std::vector<CheckSheetRow> values;  // the six inputs, then the six results
    std::string verdict;                // the prompt of the verdict box
    std::string formula;                // the i-angle formula with its constants
    CheckDetails details;               // the instrument, the people and the limit held to
};

// Built from what a completed check produced: the stored inputs and the results written as
// the window writes them, △ and i without their unit; verdict is the verdict box's prompt.
// pressedStamp is the press's date and time as yyyy-MM-dd-HHmmss, for the document's name.
// details are those the check was made with, its limit included.
CheckSheet MakeCheckSheet(const calc::CheckRecord& record, const calc::HeightDiffs& heightDiffs,
                          std::string_view verdict, std::string_view pressedAt,
                          std::string_view pressedStamp, std::string_view decimalSeparator,
                          const CheckDetails& details = {});

}  // namespace record
