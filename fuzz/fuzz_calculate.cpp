// Presses of Calculate with six arbitrary field texts and a limit of 1 to 60, several on one
// record: no crash, no non-finite field, no "inf"/"nan" in a label, one of the six messages
// (the over-limit one naming the limit, exactly when the rounded i-angle reaches it), labels
// exactly when the check was not refused, and a reading with no number refused after the
// distances only.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/check_record.h"
#include "calc/number_text.h"
#include "command/calculate_command.h"

namespace {

// Ends the run through abort rather than assert, so the checks still hold in a build with NDEBUG,
// and libFuzzer reports the input as a crash.
void Require(bool condition) {
    if (!condition) std::abort();
}

bool AllFinite(const calc::CheckRecord& r) {
    for (float v : {r.D1, r.D2, r.spanMm, r.sumMm, r.a1, r.a2, r.b1, r.b2, r.a2Prime, r.b2Prime,
                    r.delta, r.iAngle})
        if (!std::isfinite(v)) return false;
    return true;
}

// The search is case-sensitive, hence the three spellings of each word. An empty label fails as
// well.
bool Clean(const std::string& label) {
    for (const char* bad : {"inf", "nan", "INF", "NAN", "Inf", "NaN"})
        if (label.find(bad) != std::string::npos) return false;
    return !label.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    calc::CheckRecord record;
    for (int press = 0; press < 4 && provider.remaining_bytes() > 0; ++press) {
        const std::string separator = provider.ConsumeBool() ? "," : ".";
        const int limit = provider.ConsumeIntegralInRange(calc::kMinLimitSeconds, calc::kMaxLimitSeconds);
        const std::string over = "i角>" + std::to_string(limit) + ",超限!";
        std::array<std::string, 6> fields;
        for (auto& field : fields) field = provider.ConsumeRandomLengthString(64);

        // The outcome of the check itself, on a copy of the record.
        calc::CheckRecord copy = record;
        calc::HeightDiffs diffs;
        calc::CheckRefusal why = calc::CheckRefusal::None;
        const auto read = [&](std::size_t i) { return calc::ReadLeadingNumber(fields[i]); };
        const calc::CheckInputs inputs{read(0), read(1), read(2), read(3), read(4), read(5)};
        const calc::CheckOutcome outcome = calc::RunCheck(copy, inputs, diffs, why, limit);
        Require(outcome == calc::CheckOutcome::DistanceMissing || outcome == calc::CheckOutcome::WithinLimit ||
                outcome == calc::CheckOutcome::OverLimit);
        Require(AllFinite(copy));

        const command::CalculateResult result = command::CalculateCommand(record, fields, separator, limit);
        Require(AllFinite(record));
        Require(result.texts.has_value() == (outcome != calc::CheckOutcome::DistanceMissing));
        const std::string& prompt = result.message.prompt;
        const bool known = prompt == "请输入距离!" || prompt == "请输入标尺读数!" || prompt == "D1与D2不能相等!" ||
                           prompt == "D1应小于D2!" || prompt == "数值超出范围!" || prompt == over || prompt == "符合要求,可以使用";
        Require(known);
        const bool distances = static_cast<float>(inputs.D1.value_or(0)) > 0.0f &&
                               static_cast<float>(inputs.D2.value_or(0)) > 0.0f;
        const bool readings = inputs.a1 && inputs.b1 && inputs.a2 && inputs.b2;
        Require((prompt == "请输入标尺读数!") == (distances && !readings));
        Require((why == calc::CheckRefusal::ReadingMissing) == (prompt == "请输入标尺读数!"));
        // A completed check had its near staff nearer. A refusal names the field it is about,
        // but for a result out of range with every input in range.
        if (result.texts) Require(copy.D1 < copy.D2);
        bool inputsInRange = true;
        for (const auto* input : {&inputs.D1, &inputs.D2, &inputs.a1, &inputs.b1, &inputs.a2, &inputs.b2})
            inputsInRange = inputsInRange && std::isfinite(static_cast<float>(input->value_or(0)));
        const bool resultOutOfRange = prompt == "数值超出范围!" && inputsInRange;
        Require(result.refusedField.has_value() == (!result.texts && !resultOutOfRange));
        if (result.refusedField) Require(*result.refusedField < fields.size());
        Require(result.message.iconStyle ==
                (prompt == "符合要求,可以使用" ? command::IconStyle::Information : command::IconStyle::Error));
        if (result.texts) {
            const command::ResultTexts& t = *result.texts;
            for (const std::string* label : {&t.label10, &t.label11, &t.label6, &t.label9, &t.label13, &t.label14})
                Require(Clean(*label));
            Require((outcome == calc::CheckOutcome::OverLimit) == (std::fabs(record.iAngle) >= static_cast<float>(limit)));
            Require((prompt == over) == (outcome == calc::CheckOutcome::OverLimit));
        }
    }
    return 0;
}
