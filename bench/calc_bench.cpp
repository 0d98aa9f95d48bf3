#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "calc/check_record.h"
#include "calc/number_text.h"
#include "command/calculate_command.h"

namespace {

void BM_RunCheck(benchmark::State& state) {
    calc::CheckRecord record;
    calc::HeightDiffs diffs;
    double D1 = 5, D2 = 45, a1 = 1455, b1 = 1440, a2 = 1488, b2 = 1470;
    for (auto _ : state) {
        benchmark::DoNotOptimize(D1);
        benchmark::DoNotOptimize(a2);
        benchmark::DoNotOptimize(calc::RunCheck(record, D1, D2, a1, b1, a2, b2, diffs));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RunCheck);

// One whole press of Calculate: six texts in, six label texts and the message out.
void Press(benchmark::State& state, std::array<std::string, 6> fields, const char* separator) {
    calc::CheckRecord record;
    for (auto _ : state) {
        command::CalculateResult result = command::CalculateCommand(record, fields, separator);
        benchmark::DoNotOptimize(result);
    }
}

// The worked example: whole millimetres.
void BM_CalculatePress(benchmark::State& state) {
    Press(state, {"5", "45", "1455", "1440", "1488", "1470"}, ".");
}
BENCHMARK(BM_CalculatePress);

// Readings with decimals: every label goes through the seven-digit writer.
void BM_CalculatePressDecimals(benchmark::State& state) {
    Press(state, {"5.25", "45.5", "1455.3", "1440.1", "1488.2", "1470.4"}, ",");
}
BENCHMARK(BM_CalculatePressDecimals);

// Malformed UTF-8 built so that removing the blank joins bytes into a new ideographic space
// on either side, again and again: 48 KB of it.
void BM_ReadHostileText(benchmark::State& state) {
    constexpr std::size_t kRepeats = 16384;
    const std::string text = std::string(kRepeats, '\xE3') + "\u3000" + std::string(2 * kRepeats, '\x80');
    for (auto _ : state) benchmark::DoNotOptimize(calc::ReadLeadingNumber(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadHostileText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
