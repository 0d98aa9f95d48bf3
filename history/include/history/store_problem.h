#pragma once

#include <QString>

namespace history {

// Why the store could not do what was asked; each is told to the user in its own words.
enum class StoreProblem { None, Busy, ReadOnly, Full, Corrupt, NewerVersion, CannotOpen, Other };

struct StoreResult {
    StoreProblem problem = StoreProblem::None;
    QString reason;  // for the user, in Chinese; empty when nothing went wrong
    explicit operator bool() const { return problem == StoreProblem::None; }
};

}  // namespace history
