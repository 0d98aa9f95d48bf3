#pragma once

namespace history {

// The history's captions, each read wherever it is shown: the menu, a window or box title,
// a notice that names it.
inline constexpr char kHistoryCaption[] = "检校历史";
inline constexpr char kSaveCheckCaption[] = "保存检校记录";

}  // namespace history
