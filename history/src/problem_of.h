#pragma once

#include <QSqlError>

#include "history/store_problem.h"

namespace history {

// What a failed statement means for the user, by SQLite's result code.
StoreResult ProblemOf(const QSqlError& error, const QString& path);

// A file written by a newer program, or one that is not a database of checks at all.
StoreResult NewerFile(int version);
StoreResult NotOurs(const QString& path);

}  // namespace history
