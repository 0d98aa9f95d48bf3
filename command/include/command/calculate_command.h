#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/check_record.h"

namespace command {

// The six result label texts, in the order the window writes them (that of the results in
// the table of controls).
struct ResultTexts {
    std::string label10, label11, label6, label9, label13, label14;
    bool operator==(const ResultTexts&) const = default;
    std::array<const std::string*, 6> InOrder() const {
        return {&label10, &label11, &label6, &label9, &label13, &label14};
    }
};

// The icon of a message box, by the toolkit's style values.
enum class IconStyle { Error = 16, Information = 64 };

// One message box with an OK button only.
struct CheckMessage {
    std::string prompt, title;
    IconStyle iconStyle = IconStyle::Error;
    bool operator==(const CheckMessage&) const = default;
};

struct CalculateResult {
    CheckMessage message;
    calc::CheckOutcome outcome = calc::CheckOutcome::DistanceMissing;  // DistanceMissing: refused
    std::optional<ResultTexts> texts;  // absent when the check was refused
    calc::HeightDiffs heightDiffs;     // of a completed check, for its record
    // The results in words, under the names screen readers know their labels by, to be said
    // with the verdict ("i角 6.9秒, 检校值a2' 1486, 检校值b2' 1470"); empty when refused.
    std::string spokenResults;
    // The field a refusal is about, by its place in fieldTexts, for the window to point the
    // user at; none for a completed check and for a result out of range.
    std::optional<std::size_t> refusedField;
};

// fieldTexts in reading order: Text5, Text6, Text1, Text2, Text3, Text4. The check is held
// to limitSeconds (see calc::RunCheck); the over-limit prompt names it ("i角>15,超限!").
CalculateResult CalculateCommand(calc::CheckRecord& record,
                                 const std::array<std::string, 6>& fieldTexts,
                                 std::string_view decimalSeparator,
                                 int limitSeconds = calc::kDefaultLimitSeconds);

}  // namespace command
