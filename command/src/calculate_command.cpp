/*
 * Turns the six field texts into one run of the check and all that the window then says about it.
 * The texts become optional numbers, calc::RunCheck updates the caller's record and gives an
 * outcome, and that outcome selects either a refusal with the field to point at, or a verdict with
 * label texts and a spoken line.
 */
#include "command/calculate_command.h"

#include <string>

#include "calc/number_text.h"
#include "controls/control_table.h"

namespace command {
namespace {

// Every reason is named, so that a new one cannot fall through to the wrong message unnoticed.
CheckMessage RefusalMessage(calc::CheckRefusal why) {
    const char* prompt = "请输入距离!";
    switch (why) {
        case calc::CheckRefusal::ReadingMissing: prompt = "请输入标尺读数!"; break;
        case calc::CheckRefusal::EqualDistances: prompt = "D1与D2不能相等!"; break;
        case calc::CheckRefusal::DistancesSwapped: prompt = "D1应小于D2!"; break;
        case calc::CheckRefusal::OutOfRange: prompt = "数值超出范围!"; break;
        case calc::CheckRefusal::DistanceMissing: break;
        case calc::CheckRefusal::None: break;  // never with a refused outcome
    }
    return {prompt, "提示", IconStyle::Error};
}

}  // namespace

CalculateResult CalculateCommand(calc::CheckRecord& record,
                                 const std::array<std::string, 6>& fieldTexts,
                                 std::string_view decimalSeparator, int limitSeconds) {
    // A text without a leading number stays empty instead of becoming 0, so RunCheck can refuse a
    // blank reading yet accept a typed 0.
    const auto read = [&](std::size_t i) { return calc::ReadLeadingNumber(fieldTexts[i]); };
    const calc::CheckInputs inputs{read(0), read(1), read(2), read(3), read(4), read(5)};

    calc::HeightDiffs diffs;
    calc::CheckRefusal why = calc::CheckRefusal::None;
    // Even a refused run has stored its finite inputs in record, a blank one as 0, while the
    // results there stay as they were; diffs is filled only by a completed run.
    const calc::CheckOutcome outcome = calc::RunCheck(record, inputs, diffs, why, limitSeconds);

    CalculateResult result;
    result.outcome = outcome;
    if (outcome == calc::CheckOutcome::DistanceMissing) {
        result.message = RefusalMessage(why);
        result.refusedField = calc::RefusedInput(inputs, why);
        return result;
    }
    result.message = outcome == calc::CheckOutcome::OverLimit
                         ? CheckMessage{"i角>" + std::to_string(limitSeconds) + ",超限!", "请检校", IconStyle::Error}
                         : CheckMessage{"符合要求,可以使用", "合格", IconStyle::Information};
    result.heightDiffs = diffs;
    std::array<std::string, controls::kResults.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const controls::Role role = controls::kResults[i];
        texts[i] = controls::LabelText(controls::ControlOf(role), controls::ValueOf(role, record, diffs), decimalSeparator);
    }
    // Filled by position, so the member order of ResultTexts must match controls::kResults.
    result.texts = ResultTexts{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]};
    const ResultTexts& t = *result.texts;
    // The unit is spoken only where the label shows it, as for IAngle.
    const auto spoken = [&](controls::Role role, const std::string& text) {
        return std::string(controls::ControlOf(role).accessibleName) + " " + text;
    };
    result.spokenResults = spoken(controls::Role::IAngle, t.label9) + ", " + spoken(controls::Role::A2Prime, t.label13) +
                           ", " + spoken(controls::Role::B2Prime, t.label14);
    return result;
}

}  // namespace command
