#pragma once

// The record's own words, written once: the clipboard's rows, the printed page and the print
// dialog read them from here.
namespace record::texts {

inline constexpr char kTitle[] = "水准仪i角检校记录";
inline constexpr char kDate[] = "日期";
inline constexpr char kVerdict[] = "结论";
inline constexpr char kFormula[] = "公式";
inline constexpr char kPrint[] = "打印检校记录";

}  // namespace record::texts
