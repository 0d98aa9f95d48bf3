/*
 * Turns the six field texts into one run of the level check and its outcome into what the window
 * shows: a message and, unless the check is refused, six result texts. calc::RunCheck does the
 * arithmetic on the caller's record; only wording and number format are decided here.
 */
#include "ui/calculate_command.h"

#include "calc/number_text.h"

namespace ui {
namespace {

// Every reason is named, so that a new one cannot fall through to the wrong message unnoticed.
CheckMessage RefusalMessage(calc::CheckRefusal why) {
    // DistanceMissing and None keep this preset prompt; the other reasons replace it.
    const char* prompt = "请输入距离!";
    switch (why) {
        case calc::CheckRefusal::ReadingMissing: prompt = "请输入标尺读数!"; break;
        case calc::CheckRefusal::EqualDistances: prompt = "D1与D2不能相等!"; break;
        case calc::CheckRefusal::OutOfRange: prompt = "数值超出范围!"; break;
        case calc::CheckRefusal::DistanceMissing: break;
        case calc::CheckRefusal::None: break;  // never with a refused outcome
    }
    return {prompt, "提示", IconStyle::Error};
}

std::string SignedLabel(float value, std::string_view unit) {
    // Blanks are trimmed first so that the unit joins the digits directly. No separator is passed,
    // so decimalSeparator has no effect on these two labels.
    std::string text = calc::TrimBlanks(calc::SignedNumberText(value));
    text += unit;
    return text;
}

}  // namespace

CalculateResult CalculateCommand(calc::CheckRecord& record,
                                 const std::array<std::string, 6>& fieldTexts,
                                 std::string_view decimalSeparator) {
    const auto read = [&](std::size_t i) { return calc::ReadLeadingNumber(fieldTexts[i]); };
    const calc::CheckInputs inputs{read(0), read(1), read(2), read(3), read(4), read(5)};

    calc::HeightDiffs diffs;
    calc::CheckRefusal why = calc::CheckRefusal::None;
    const calc::CheckOutcome outcome = calc::RunCheck(record, inputs, diffs, why);

    CalculateResult result;
    // This one outcome stands for all refusals, missing readings and equal distances included; why
    // tells them apart. Returning here leaves texts empty.
    if (outcome == calc::CheckOutcome::DistanceMissing) {
        result.message = RefusalMessage(why);
        return result;
    }
    result.message = outcome == calc::CheckOutcome::OverLimit
                         ? CheckMessage{"i角>20,超限!", "请检校", IconStyle::Error}
                         : CheckMessage{"符合要求,可以使用", "合格", IconStyle::Information};
    result.texts = ResultTexts{
        calc::PlainNumberText(diffs.heightDiff1, decimalSeparator),
        calc::PlainNumberText(diffs.heightDiff2, decimalSeparator),
        SignedLabel(record.delta, "mm"),
        SignedLabel(record.iAngle, "秒"),
        calc::PlainNumberText(record.a2Prime, decimalSeparator),
        calc::PlainNumberText(record.b2Prime, decimalSeparator),
    };
    return result;
}

}  // namespace ui
