/*
 * Writes a completed check as finished texts, once, so that the copied and the printed record show
 * the same values. Names, units and number formats come from the control table, not from here.
 */
#include "record/check_sheet.h"

#include "controls/control_table.h"
#include "record/record_texts.h"

namespace record {

CheckSheet MakeCheckSheet(const calc::CheckRecord& record, const calc::HeightDiffs& heightDiffs,
                          std::string_view verdict, std::string_view pressedAt,
                          std::string_view pressedStamp, std::string_view decimalSeparator,
                          const CheckDetails& details) {
    CheckSheet sheet;
    sheet.title = texts::kTitle;
    // The sheet's strings copy the views' characters, so the sheet may outlive the arguments.
    sheet.pressedAt = pressedAt;
    // A second check must not propose the first one's file.
    sheet.documentName = sheet.title + "-" + std::string(pressedStamp);
    const auto add = [&](controls::Role role) {
        const controls::Control& c = controls::ControlOf(role);
        sheet.values.push_back({std::string(c.recordItem),
                                controls::ValueText(c, controls::ValueOf(role, record, heightDiffs), decimalSeparator),
                                std::string(c.unit)});
    };
    // Inputs go in before results, and the clipboard and the page write the rows in this order.
    for (controls::Role role : controls::kInputs) add(role);
    for (controls::Role role : controls::kResults) add(role);
    sheet.verdict = verdict;
    sheet.formula = "i=△×ρ/(D2-D1)-(1.61E-5)×(D1+D2), ρ=206265";
    sheet.details = details;
    return sheet;
}

}  // namespace record
