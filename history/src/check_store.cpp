/*
 * Keeps the checks in one SQLite file, over a connection that is opened when first needed and then
 * reused. Save opens for creating, brings the schema up to date and inserts within a single
 * transaction; the readers and Delete pass through OpenToRead, which never creates the file and
 * reports version 0 when there is nothing to read. A failure told through Fail drops the
 * connection, so the next call starts afresh. The insert, its bound values, the selects and
 * CheckFrom share one column order and must change together.
 */
#include "history/check_store.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <iterator>

#include "connection.h"
#include "problem_of.h"
#include "schema.h"

namespace history {

namespace {

// The columns of a check in the order they are written and read: these, then one for each
// detail, in the order of record::kDetailTexts and named by its key.
const char* const kCheckColumns[] = {
    "checked_at", "d1", "d2", "a1", "b1", "a2", "b2",
    "height_diff1", "height_diff2", "delta", "i_angle", "a2_prime", "b2_prime",
    "limit_seconds", "over_limit",
};
// The details that came with version 2; they read as blank from a version-1 file.
constexpr std::string record::CheckDetails::*kVersion2Details[] = {&record::CheckDetails::weather,
                                                                    &record::CheckDetails::imaging};

// Compares the pointers to members, so the answer does not depend on how a key is spelled.
bool CameWithVersion2(const record::DetailText& detail) {
    return std::find(std::begin(kVersion2Details), std::end(kVersion2Details), detail.member) != std::end(kVersion2Details);
}

QString Utf8(const std::string& text) { return QString::fromStdString(text); }
std::string Utf8(const QVariant& value) { return value.toString().toStdString(); }

// A version-1 file lacks the version-2 columns, so a constant is selected under the same name in
// their place. The number and order of the columns thus stay the same for both versions, which
// CheckFrom relies on as it reads by position.
QString ColumnList(int version) {
    QStringList columns;
    for (const char* c : kCheckColumns) columns << QString::fromLatin1(c);
    for (const record::DetailText& d : record::kDetailTexts) {
        const QString name = QString::fromLatin1(d.key);
        columns << (version < 2 && CameWithVersion2(d) ? QStringLiteral("'' AS ") + name : name);
    }
    return columns.join(QStringLiteral(", "));
}

// The id is left out, so whatever check.id holds is not written. There is one mark for each name,
// and Bind has to add exactly as many values in the same order.
QString InsertStatement() {
    QStringList names, marks;
    for (const char* c : kCheckColumns) names << QString::fromLatin1(c);
    for (const record::DetailText& d : record::kDetailTexts) names << QString::fromLatin1(d.key);
    for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO checks (%1) VALUES (%2)").arg(names.join(u','), marks.join(u','));
}

// The time is written in UTC as ISO text to the whole second: 10:00:00 at UTC+8 is stored as
// 02:00:00Z. In this form the order of the text is the order of time, which the ORDER BY
// checked_at in the queries needs.
void Bind(QSqlQuery& q, const StoredCheck& c) {
    const calc::CheckRecord& r = c.record;
    const record::CheckDetails& d = c.details;
    q.addBindValue(c.checkedAt.toUTC().toString(Qt::ISODate));
    // Widening a finite float to double is exact, so the narrowing in CheckFrom gives back the
    // same single.
    for (float v : {r.D1, r.D2, r.a1, r.b1, r.a2, r.b2, c.heightDiffs.heightDiff1, c.heightDiffs.heightDiff2, r.delta,
                    r.iAngle, r.a2Prime, r.b2Prime})
        q.addBindValue(double(v));
    q.addBindValue(d.limitSeconds);
    q.addBindValue(c.overLimit ? 1 : 0);
    for (const record::DetailText& t : record::kDetailTexts) q.addBindValue(Utf8(d.*t.member));
}

// A row of "SELECT id, <ColumnList>".
StoredCheck CheckFrom(const QSqlQuery& q) {
    StoredCheck c;
    int i = 0;
    // Each call takes the next column, so the statements below have to stay in the order of
    // ColumnList, with the id first.
    const auto next = [&] { return q.value(i++); };
    const auto single = [&] { return float(next().toDouble()); };
    c.id = next().toLongLong();
    c.checkedAt = QDateTime::fromString(next().toString(), Qt::ISODate).toLocalTime();
    calc::CheckRecord& r = c.record;
    for (float* v : {&r.D1, &r.D2, &r.a1, &r.b1, &r.a2, &r.b2}) *v = single();
    c.heightDiffs.heightDiff1 = single();
    c.heightDiffs.heightDiff2 = single();
    for (float* v : {&r.delta, &r.iAngle, &r.a2Prime, &r.b2Prime}) *v = single();
    record::CheckDetails& d = c.details;
    d.limitSeconds = next().toInt();
    c.overLimit = next().toInt() != 0;
    for (const record::DetailText& t : record::kDetailTexts) d.*t.member = Utf8(next());
    return c;
}

// SQLite gives 0 for a file whose version was never set. That fits a new file as well as another
// program's database, so the callers count the objects in it to tell them apart.
bool ReadVersion(Connection& db, int& version) {
    QVariant value;
    if (!db.Value(QStringLiteral("PRAGMA user_version"), value)) return false;
    version = value.toInt();
    return true;
}

}  // namespace

// The folder need not exist yet; Open makes it for the first save.
QString DefaultDatabasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/checks.sqlite");
}

CheckStore::CheckStore(QString path) : path_(std::move(path)) {}

CheckStore::~CheckStore() = default;

QString CheckStore::ConnectionName() const { return connection_ ? connection_->Name() : QString(); }

// The result has to be complete before this call, since the error it is told from goes with the
// connection. wal_ describes that connection, so it is cleared too.
StoreResult CheckStore::Fail(StoreResult result) {
    connection_.reset();
    wal_ = false;
    return result;
}

// Does nothing when a connection is already open, whichever way it was opened, so a save can go on
// over a reader's connection.
StoreResult CheckStore::Open(Opening opening) {
    if (connection_) return {};
    // SQLite creates a missing file but not its folders. mkpath also succeeds when the folder is
    // already there.
    if (opening == Opening::Creating && !QDir().mkpath(QFileInfo(path_).absolutePath()))
        return {StoreProblem::CannotOpen,
                QStringLiteral("无法建立文件夹%1").arg(QDir::toNativeSeparators(QFileInfo(path_).absolutePath()))};
    QSqlError error;
    connection_ = Connection::Open(path_, opening == Opening::Creating ? Connection::Mode::Create : Connection::Mode::Existing, error);
    if (!connection_) return ProblemOf(error, path_);
    return {};
}

StoreResult CheckStore::Save(const StoredCheck& check) {
    if (StoreResult opened = Open(Opening::Creating); !opened) return Fail(opened);
    Connection& db = *connection_;
    const auto failed = [&] { return Fail(ProblemOf(db.Error(), path_)); };
    // The version first: a newer file is left exactly as it is, its journal mode included.
    int version = 0;
    if (!ReadVersion(db, version)) return failed();
    if (version > kSchemaVersion) return Fail(NewerFile(version));
    // This comes before BEGIN because SQLite cannot switch to WAL inside a transaction. wal_
    // spares later saves on this connection the statement.
    if (!wal_) {
        // SQLite changes the journal mode without waiting for a lock: while another window
        // is using a file not yet in WAL mode (two first saves at once) this save goes on in
        // the old mode, which waits on the busy timeout like any, and a later one switches.
        QVariant mode;
        if (db.Value(QStringLiteral("PRAGMA journal_mode = WAL"), mode)) wal_ = true;
        else if (ProblemOf(db.Error(), path_).problem != StoreProblem::Busy) return failed();
    }
    // The write lock first (IMMEDIATE), so that two windows saving at once queue on the busy
    // timeout instead of one of them failing at once.
    if (!db.Run(QStringLiteral("BEGIN IMMEDIATE"))) return failed();
    // The callers build the result before ROLLBACK runs, because a failing ROLLBACK would replace
    // the error kept in db.
    const auto rollBack = [&](StoreResult result) {
        db.Run(QStringLiteral("ROLLBACK"));
        return Fail(result);
    };
    // Again under the lock: another window may have created or upgraded the file meanwhile.
    if (!ReadVersion(db, version)) return rollBack(ProblemOf(db.Error(), path_));
    if (version > kSchemaVersion) return rollBack(NewerFile(version));
    // Version 0 without any object is a new file and gets the schema; with objects it belongs to
    // something else and is refused. The schema work runs inside the transaction, so a failed
    // insert takes it back too.
    if (version == 0) {
        QVariant objects;
        if (!db.Value(QStringLiteral("SELECT count(*) FROM sqlite_master"), objects)) return rollBack(ProblemOf(db.Error(), path_));
        if (objects.toInt() != 0) return rollBack(NotOurs(path_));
        if (!CreateSchema(db)) return rollBack(ProblemOf(db.Error(), path_));
    } else if (version < kSchemaVersion && !Upgrade(db, version)) {
        return rollBack(ProblemOf(db.Error(), path_));
    }
    bool inserted = false;
    {
        QSqlQuery insert;
        if (db.Prepare(insert, InsertStatement())) {
            Bind(insert, check);
            inserted = db.Exec(insert);
        }
    }  // the statement ends before a rollback may close the connection
    if (!inserted) return rollBack(ProblemOf(db.Error(), path_));
    // A COMMIT that fails because the file is busy leaves the transaction open, so it is rolled
    // back here as well.
    if (!db.Run(QStringLiteral("COMMIT"))) return rollBack(ProblemOf(db.Error(), path_));
    return {};
}

// Success with version 0 means that there is nothing to read, either because no file exists or
// because the database is empty. In the first case connection_ is null, so callers must test the
// version before they use it.
StoreResult CheckStore::OpenToRead(int& version) {
    version = 0;
    if (!connection_ && !QFileInfo::exists(path_)) return {};  // nothing saved yet: nothing to open
    if (StoreResult opened = Open(Opening::Existing); !opened) return Fail(opened);
    if (!ReadVersion(*connection_, version)) return Fail(ProblemOf(connection_->Error(), path_));
    if (version > kSchemaVersion) return Fail(NewerFile(version));
    if (version == 0) {
        QVariant objects;
        if (!connection_->Value(QStringLiteral("SELECT count(*) FROM sqlite_master"), objects))
            return Fail(ProblemOf(connection_->Error(), path_));
        if (objects.toInt() != 0) return Fail(NotOurs(path_));
    }
    return {};
}

// Takes the check with the highest id, which need not be the one with the latest checked_at. A
// store that cannot be read gives nothing, as an empty one does.
std::optional<record::CheckDetails> CheckStore::LastDetails() {
    int version = 0;
    if (!OpenToRead(version) || version == 0) return std::nullopt;
    std::optional<record::CheckDetails> details;
    {
        QSqlQuery q;
        if (connection_->Prepare(q, QStringLiteral("SELECT id, %1 FROM checks ORDER BY id DESC LIMIT 1").arg(ColumnList(version))) &&
            connection_->Exec(q) && q.next())
            details = CheckFrom(q).details;
    }
    // Read once at start-up: a session that never saves holds no file open.
    connection_.reset();
    wal_ = false;
    return details;
}

StoreResult CheckStore::Instruments(std::vector<Instrument>& instruments) {
    instruments.clear();
    int version = 0;
    if (StoreResult opened = OpenToRead(version); !opened || version == 0) return opened;
    bool ok = false;
    {
        QSqlQuery q;
        // An instrument is its serial alone, and its model comes from its newest check. Two checks
        // of one serial, first with model A and later with model B, give one row with B and a
        // count of 2.
        ok = connection_->Prepare(q, QStringLiteral(
                 "SELECT serial, (SELECT model FROM checks AS latest WHERE latest.serial = c.serial"
                 " ORDER BY checked_at DESC, id DESC LIMIT 1), count(*) FROM checks AS c GROUP BY serial ORDER BY serial")) &&
             connection_->Exec(q);
        while (ok && q.next()) instruments.push_back({Utf8(q.value(0)), Utf8(q.value(1)), q.value(2).toInt()});
    }
    return ok ? StoreResult{} : Fail(ProblemOf(connection_->Error(), path_));
}

StoreResult CheckStore::ChecksOf(const std::string& serial, std::vector<StoredCheck>& checks) {
    checks.clear();
    int version = 0;
    if (StoreResult opened = OpenToRead(version); !opened || version == 0) return opened;
    bool ok = false;
    {
        QSqlQuery q;
        // Checks made within the same second have equal times, so the id decides their order.
        ok = connection_->Prepare(q, QStringLiteral("SELECT id, %1 FROM checks WHERE serial = ? ORDER BY checked_at DESC, id DESC")
                                          .arg(ColumnList(version)));
        if (ok) {
            // Bound instead of written into the statement, so a quote in a serial needs no
            // escaping.
            q.addBindValue(Utf8(serial));
            ok = connection_->Exec(q);
        }
        while (ok && q.next()) checks.push_back(CheckFrom(q));
    }
    return ok ? StoreResult{} : Fail(ProblemOf(connection_->Error(), path_));
}

// An id that is not in the table changes nothing and still counts as success. No upgrade happens
// here: a version-1 file stays one.
StoreResult CheckStore::Delete(std::int64_t id) {
    int version = 0;
    if (StoreResult opened = OpenToRead(version); !opened || version == 0) return opened;
    bool ok = false;
    {
        QSqlQuery q;
        ok = connection_->Prepare(q, QStringLiteral("DELETE FROM checks WHERE id = ?"));
        if (ok) {
            q.addBindValue(qlonglong(id));
            ok = connection_->Exec(q);
        }
    }
    return ok ? StoreResult{} : Fail(ProblemOf(connection_->Error(), path_));
}

}  // namespace history
