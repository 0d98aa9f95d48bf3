#pragma once

namespace history {

class Connection;

// The file's layout, by PRAGMA user_version:
//   0  a new, empty file (or not ours, when it holds tables already)
//   1  the table checks: when, the six inputs, the six results, the limit and the verdict,
//      the instrument (model, serial) and the people (observer, recorder, checker)
//   2  adds the conditions, weather and imaging, to checks
// Bring the file to kSchemaVersion; within the caller's transaction, after reading from.
bool CreateSchema(Connection& connection);
bool Upgrade(Connection& connection, int from);

}  // namespace history
