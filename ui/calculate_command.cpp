#include "ui/calculate_command.h"

#include "calc/number_text.h"

namespace ui {
namespace {

constexpr int kErrorIcon = 16;
constexpr int kInformationIcon = 64;

CheckMessage RefusalMessage(calc::CheckRefusal why) {
    switch (why) {
        case calc::CheckRefusal::EqualDistances: return {"D1与D2不能相等!", "提示", kErrorIcon};
        case calc::CheckRefusal::OutOfRange: return {"数值超出范围!", "提示", kErrorIcon};
        default: return {"请输入距离!", "提示", kErrorIcon};
    }
}

std::string SignedLabel(float value, std::string_view unit) {
    std::string text = calc::TrimBlanks(calc::SignedNumberText(value));
    text += unit;
    return text;
}

}  // namespace

CalculateResult CalculateCommand(calc::CheckRecord& record,
                                 const std::array<std::string, 6>& fieldTexts,
                                 std::string_view decimalSeparator) {
    std::array<double, 6> v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = calc::ParseLeadingNumber(fieldTexts[i]);

    calc::HeightDiffs diffs;
    calc::CheckRefusal why = calc::CheckRefusal::None;
    const calc::CheckOutcome outcome =
        calc::RunCheck(record, v[0], v[1], v[2], v[3], v[4], v[5], diffs, why);

    CalculateResult result;
    if (outcome == calc::CheckOutcome::DistanceMissing) {
        result.message = RefusalMessage(why);
        return result;
    }
    result.message = outcome == calc::CheckOutcome::OverLimit
                         ? CheckMessage{"i角>20,超限!", "请检校", kErrorIcon}
                         : CheckMessage{"符合要求,可以使用", "合格", kInformationIcon};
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
