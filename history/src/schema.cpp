/*
 * Brings a database file to the current layout by running fixed SQL statements in order. A new
 * file takes the same path as an old one: CreateSchema makes version 1 and then upgrades from it.
 */
#include "schema.h"

#include <QStringList>

#include "connection.h"
#include "history/check_store.h"

namespace history {

namespace {

// Times are UTC in ISO 8601 ("2026-12-25T01:41:07Z"), so that text order is time order;
// the singles are stored as REAL, which holds each exactly.
const char* const kVersion1[] = {
    "CREATE TABLE checks ("
    " id INTEGER PRIMARY KEY,"
    " checked_at TEXT NOT NULL,"
    " d1 REAL NOT NULL, d2 REAL NOT NULL, a1 REAL NOT NULL, b1 REAL NOT NULL, a2 REAL NOT NULL, b2 REAL NOT NULL,"
    " height_diff1 REAL NOT NULL, height_diff2 REAL NOT NULL, delta REAL NOT NULL,"
    " i_angle REAL NOT NULL, a2_prime REAL NOT NULL, b2_prime REAL NOT NULL,"
    " limit_seconds INTEGER NOT NULL, over_limit INTEGER NOT NULL,"
    " model TEXT NOT NULL DEFAULT '', serial TEXT NOT NULL DEFAULT '',"
    " observer TEXT NOT NULL DEFAULT '', recorder TEXT NOT NULL DEFAULT '', checker TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX checks_by_instrument ON checks (serial, checked_at)",
};

// SQLite adds a NOT NULL column only with a default that is not null; rows already stored then
// read as ''.
const char* const kVersion2[] = {
    "ALTER TABLE checks ADD COLUMN weather TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE checks ADD COLUMN imaging TEXT NOT NULL DEFAULT ''",
};

// Stops at the first failure. Statements that ran before it are undone only if the caller rolls
// its transaction back.
template <std::size_t N>
bool RunAll(Connection& connection, const char* const (&statements)[N]) {
    for (const char* sql : statements)
        if (!connection.Run(QString::fromUtf8(sql))) return false;
    return true;
}

}  // namespace

bool CreateSchema(Connection& connection) { return RunAll(connection, kVersion1) && Upgrade(connection, 1); }

bool Upgrade(Connection& connection, int from) {
    static_assert(kSchemaVersion == 2, "a new version needs its step here");
    if (from < 2 && !RunAll(connection, kVersion2)) return false;
    // Written after the steps, so the number never runs ahead of the layout. From 1 the columns
    // are added first; from 2 only this runs.
    return connection.Run(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
}

}  // namespace history
