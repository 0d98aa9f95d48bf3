#pragma once

#include <QDateTime>
#include <cstdint>

#include "calc/check_record.h"
#include "record/check_details.h"

namespace history {

// One completed check as the lab files it: when Calculate was pressed, the six inputs and
// the results as the check kept them (singles, stored without loss), the verdict it reached
// and the details it was made with, the limit among them.
struct StoredCheck {
    std::int64_t id = 0;  // the store's key; 0 for a check not yet saved
    QDateTime checkedAt;
    calc::CheckRecord record;  // spanMm and sumMm are not kept: the results follow from the inputs
    calc::HeightDiffs heightDiffs;
    bool overLimit = false;
    record::CheckDetails details;
};

}  // namespace history
