#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/store_problem.h"
#include "history/stored_check.h"

namespace history {

class Connection;

// The format this program writes (PRAGMA user_version). It opens older files and upgrades
// them when it saves; a newer file it refuses and leaves as it is.
inline constexpr int kSchemaVersion = 2;

// The per-user database of saved checks: checks.sqlite in the platform's application-data
// folder. Nothing is there until the first save.
QString DefaultDatabasePath();

struct Instrument {
    std::string serial, model;  // the model of its latest check
    int checks = 0;
};

// The saved checks of one database file, through Qt SQL's SQLite driver, on the thread that
// made it. Nothing is created or written but by Save and Delete: reading a file that is not
// there finds nothing and leaves it not there. A connection, once open, stays open for the
// next call and is closed after any failure, so that the next call starts afresh.
// Every wait for another program's lock is bounded by a short busy timeout.
class CheckStore {
public:
    explicit CheckStore(QString path);
    ~CheckStore();
    CheckStore(const CheckStore&) = delete;
    CheckStore& operator=(const CheckStore&) = delete;

    const QString& Path() const { return path_; }

    // Adds the check (creating the folder and the file, or upgrading an older file, in the
    // same transaction). On failure nothing stored before is changed.
    StoreResult Save(const StoredCheck& check);

    // The details of the last check saved; none where there is no file or it cannot be read.
    std::optional<record::CheckDetails> LastDetails();

    // Every instrument with a saved check, by serial.
    StoreResult Instruments(std::vector<Instrument>& instruments);

    // The checks of the instrument with this serial, newest first.
    StoreResult ChecksOf(const std::string& serial, std::vector<StoredCheck>& checks);

    StoreResult Delete(std::int64_t id);

    // The name of the open Qt SQL connection (empty when none is open), for a test that
    // bends the database under the store.
    QString ConnectionName() const;

private:
    enum class Opening { Existing, Creating };
    StoreResult Open(Opening opening);
    // Opens an existing file and reads its version (0: no file, or an empty one).
    StoreResult OpenToRead(int& version);
    StoreResult Fail(StoreResult result);

    QString path_;
    std::unique_ptr<Connection> connection_;
    bool wal_ = false;  // set on the open connection
};

}  // namespace history
