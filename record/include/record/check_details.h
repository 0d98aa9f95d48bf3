#pragma once

#include <string>

#include "calc/check_record.h"

namespace record {

// What the lab files with a check besides its numbers: the instrument, the people, the
// conditions (UTF-8, empty where not given) and the limit the check is held to, in whole
// arc-seconds (calc::kMinLimitSeconds to calc::kMaxLimitSeconds).
struct CheckDetails {
    std::string model;     // 仪器型号
    std::string serial;    // 仪器编号
    std::string observer;  // 观测者
    std::string recorder;  // 记录者
    std::string checker;   // 检查者
    std::string weather;   // 天气
    std::string imaging;   // 成像
    int limitSeconds = calc::kDefaultLimitSeconds;
    bool operator==(const CheckDetails&) const = default;
};

}  // namespace record
