/*
 * Puts one completed check into texts ready to copy or print. Part is formatted afresh from the
 * record and part taken over from the label texts, so both must come from the same check.
 */
#include "ui/check_sheet.h"

#include "calc/number_text.h"

namespace ui {

namespace {

// The number the window writes before "mm" or "秒" on the △ and i labels.
std::string SignedValue(float value) { return calc::TrimBlanks(calc::SignedNumberText(value)); }

}  // namespace

CheckSheet MakeCheckSheet(const calc::CheckRecord& record, const ResultTexts& results,
                          const CheckMessage& verdict, std::string_view pressedAt,
                          std::string_view decimalSeparator) {
    const auto plain = [&](float value) { return calc::PlainNumberText(value, decimalSeparator); };
    CheckSheet sheet;
    sheet.title = "水准仪i角检校记录";
    sheet.pressedAt = pressedAt;
    // label6 and label9 already end in their unit, so △ and i are formatted again to keep the unit
    // in its own member.
    sheet.values = {
        {"D1", plain(record.D1), "m"},
        {"D2", plain(record.D2), "m"},
        {"a1", plain(record.a1), "mm"},
        {"b1", plain(record.b1), "mm"},
        {"a2", plain(record.a2), "mm"},
        {"b2", plain(record.b2), "mm"},
        {"高差(a1-b1)", results.label10, "mm"},
        {"高差(a2-b2)", results.label11, "mm"},
        {"△", SignedValue(record.delta), "mm"},
        {"i角", SignedValue(record.iAngle), "秒"},
        {"检校值a2'", results.label13, "mm"},
        {"检校值b2'", results.label14, "mm"},
    };
    sheet.verdict = verdict.prompt;
    // Fixed text, not derived from calc: a change of the formula there has to be repeated here.
    sheet.formula = "i=△×ρ/(D2-D1)-(1.61E-5)×(D1+D2), ρ=206265";
    return sheet;
}

}  // namespace ui
