#pragma once

#include <array>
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

// The texts of the details, by which the dialog asks for them and the record names them, in
// the dialog's order.
struct DetailText {
    const char* key;  // its name in code and in stored data: the member's own
    const char* label;
    std::string CheckDetails::*member;
};
inline constexpr std::array<DetailText, 7> kDetailTexts = {{
    {"model", "仪器型号", &CheckDetails::model},
    {"serial", "仪器编号", &CheckDetails::serial},
    {"observer", "观测者", &CheckDetails::observer},
    {"recorder", "记录者", &CheckDetails::recorder},
    {"checker", "检查者", &CheckDetails::checker},
    {"weather", "天气", &CheckDetails::weather},
    {"imaging", "成像", &CheckDetails::imaging},
}};

constexpr const char* DetailLabel(std::string CheckDetails::*member) {
    for (const DetailText& d : kDetailTexts)
        if (d.member == member) return d.label;
    return "";
}

// The most characters a detail holds: that many CJK characters still fit their line on the
// printed page, in its smallest size.
inline constexpr int kDetailCharacters = 20;

inline constexpr const char* kLimitLabel = "i角限差";
inline constexpr const char* kLimitUnit = "秒";  // the window's unit of the i-angle

// "±15": the band the rounded i-angle must lie strictly inside.
inline std::string LimitText(int limitSeconds) { return "±" + std::to_string(limitSeconds); }

// A record whose details are all as a new session has them is the record as it was before
// details existed; once any is given, the record has a place for every one.
inline bool AnyGiven(const CheckDetails& details) { return details != CheckDetails{}; }

}  // namespace record
