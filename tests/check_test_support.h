#pragma once

// What the tests of the check and of the Calculate command share: the derived-fields
// comparison, and printers so that a failed comparison shows both sides readably.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/check_record.h"
#include "command/calculate_command.h"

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

inline void PrintTo(CheckOutcome o, std::ostream* os) {
    switch (o) {
        case CheckOutcome::DistanceMissing: *os << "DistanceMissing"; break;
        case CheckOutcome::WithinLimit: *os << "WithinLimit"; break;
        case CheckOutcome::OverLimit: *os << "OverLimit"; break;
    }
}

inline void PrintTo(CheckRefusal r, std::ostream* os) {
    switch (r) {
        case CheckRefusal::None: *os << "None"; break;
        case CheckRefusal::DistanceMissing: *os << "DistanceMissing"; break;
        case CheckRefusal::ReadingMissing: *os << "ReadingMissing"; break;
        case CheckRefusal::EqualDistances: *os << "EqualDistances"; break;
        case CheckRefusal::DistancesSwapped: *os << "DistancesSwapped"; break;
        case CheckRefusal::OutOfRange: *os << "OutOfRange"; break;
    }
}

}  // namespace calc

namespace command {

inline void PrintTo(const ResultTexts& t, std::ostream* os) {
    *os << "{\"" << t.label10 << "\", \"" << t.label11 << "\", \"" << t.label6 << "\", \"" << t.label9 << "\", \""
        << t.label13 << "\", \"" << t.label14 << "\"}";
}

inline void PrintTo(const CheckMessage& m, std::ostream* os) {
    *os << "{\"" << m.prompt << "\", \"" << m.title << "\", icon " << static_cast<int>(m.iconStyle) << "}";
}

}  // namespace command
