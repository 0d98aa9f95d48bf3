#pragma once

// What the tests of the check and of the Calculate command share: the derived-fields
// comparison and printers that show both sides of a failed comparison.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/check_record.h"
#include "ui/calculate_command.h"

namespace calc {

// Success when every derived field of now holds the bits it held in before.
inline testing::AssertionResult SameDerivedFields(const CheckRecord& now, const CheckRecord& before) {
    const struct { const char* name; float now, before; } fields[] = {
        {"spanMm", now.spanMm, before.spanMm}, {"sumMm", now.sumMm, before.sumMm},
        {"delta", now.delta, before.delta},    {"iAngle", now.iAngle, before.iAngle},
        {"a2Prime", now.a2Prime, before.a2Prime}, {"b2Prime", now.b2Prime, before.b2Prime},
    };
    bool same = true;
    std::string changed;
    for (const auto& f : fields)
        if (f.now != f.before) {
            same = false;
            changed += std::string(" ") + f.name + " " + std::to_string(f.before) + " -> " + std::to_string(f.now);
        }
    return same ? testing::AssertionSuccess() : testing::AssertionFailure() << "changed:" << changed;
}

}  // namespace calc

namespace ui {

inline void PrintTo(const ResultTexts& t, std::ostream* os) {
    *os << "{\"" << t.label10 << "\", \"" << t.label11 << "\", \"" << t.label6 << "\", \"" << t.label9 << "\", \""
        << t.label13 << "\", \"" << t.label14 << "\"}";
}

inline void PrintTo(const CheckMessage& m, std::ostream* os) {
    *os << "{\"" << m.prompt << "\", \"" << m.title << "\", icon " << static_cast<int>(m.iconStyle) << "}";
}

}  // namespace ui
