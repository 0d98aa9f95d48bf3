// The database of saved checks: what is saved comes back, older files are upgraded, newer
// and broken ones are left alone, two programs may save at once, and every failure keeps
// what was stored.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstring>
#include <functional>
#include <string>
#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "history/check_store.h"

namespace {

using history::CheckStore;
using history::StoredCheck;
using history::StoreProblem;

// Builds a check whose angle is chosen freely: the readings and differences stay those of one
// worked example whatever iAngle is, so a record made here need not agree with itself.
StoredCheck MakeCheck(const std::string& serial, float iAngle, const QDateTime& at, const std::string& observer = "张三") {
    StoredCheck c;
    c.checkedAt = at;
    // Filled by position, so a change in the order of the record's members would silently shift
    // these values. 40000 and 50000 are the difference and the sum of the distances 45 and 5, in
    // millimetres.
    c.record = {5, 45, 40000, 50000, 1455, 1488, 1440, 1470, 1486, 1470, 1.5f, iAngle};
    c.heightDiffs = {15, 18};
    // The limit itself counts as over, on both sides: 20 and -20 give true, 6.9 gives false. The
    // 20 is fixed here and does not follow a limitSeconds that a test changes afterwards.
    c.overLimit = iAngle >= 20 || iAngle <= -20;
    c.details = {"DSZ2", serial, observer, "李四", "王五", "晴", "清晰", 20};
    return c;
}

// A local time, as no time zone is given. Comparing it with a time read back compares the
// instants, whichever zone the stored form uses.
const QDateTime kMorning(QDate(2026, 12, 25), QTime(9, 41, 7));

// A connection of the test's own, beside the store's.
class Raw {
public:
    // Qt keeps connections by name for the whole process, so each object takes a new number and
    // several can be open at once. Opening creates a missing database file, but not a missing
    // folder.
    explicit Raw(const QString& path) : name_(QStringLiteral("raw-%1").arg(++count_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        if (!db.open()) ADD_FAILURE() << db.lastError().text().toStdString();
    }
    ~Raw() {
        // The false keeps Qt from reopening the connection just to close it. The handle is a
        // temporary that is gone before the next line, since removeDatabase warns about a
        // connection that is still in use.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    QVariant Value(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        if (!q.exec(sql)) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q.next() ? q.value(0) : QVariant();
    }

private:
    static inline int count_ = 0;
    QString name_;
};

// The first program's file: version 1, with one check of instrument 1024.
void WriteVersion1(const QString& path) {
    // Creates the file, so its folder has to exist already. The table has no weather or imaging
    // column, which is what the upgrade test depends on.
    Raw raw(path);
    raw.Value(QStringLiteral(
        "CREATE TABLE checks (id INTEGER PRIMARY KEY, checked_at TEXT NOT NULL,"
        " d1 REAL NOT NULL, d2 REAL NOT NULL, a1 REAL NOT NULL, b1 REAL NOT NULL, a2 REAL NOT NULL, b2 REAL NOT NULL,"
        " height_diff1 REAL NOT NULL, height_diff2 REAL NOT NULL, delta REAL NOT NULL,"
        " i_angle REAL NOT NULL, a2_prime REAL NOT NULL, b2_prime REAL NOT NULL,"
        " limit_seconds INTEGER NOT NULL, over_limit INTEGER NOT NULL,"
        " model TEXT NOT NULL DEFAULT '', serial TEXT NOT NULL DEFAULT '',"
        " observer TEXT NOT NULL DEFAULT '', recorder TEXT NOT NULL DEFAULT '', checker TEXT NOT NULL DEFAULT '')"));
    raw.Value(QStringLiteral("CREATE INDEX checks_by_instrument ON checks (serial, checked_at)"));
    // No columns are named, so the values have to follow the order of the CREATE TABLE above. The
    // limit is 15 seconds and the check is not over it.
    raw.Value(QStringLiteral("INSERT INTO checks VALUES (1, '2026-11-02T08:00:00Z', 5, 45, 1455, 1440, 1488, 1470,"
                             " 15, 18, 1.5, 6.9, 1486, 1470, 15, 0, 'DS3', '1024', '赵六', '钱七', '孙八')"));
    // SQLite keeps this number in the file's header, and a new database starts at 0, so it has to
    // be set for the file to count as version 1.
    raw.Value(QStringLiteral("PRAGMA user_version = 1"));
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The connection is a temporary that closes before the function returns, so counting leaves no
// lock behind. A query that fails is reported and counts as 0.
int Count(const QString& path) { return Raw(path).Value(QStringLiteral("SELECT count(*) FROM checks")).toInt(); }

// The test program again, as a second program saving into the same file. With a folder,
// as the user nobody, from a copy in that folder (the build's own may lie where only its
// owner may go).
int RunChild(const QStringList& arguments, const QString& nobodysFolder = {}) {
    // Returns the child's exit code, which for a failed save is the number of the StoreProblem it
    // met. Negative results come from here: -1 for a child that ran too long, -2 for a crash, -3
    // when the copy could not be made ready.
    QProcess child;
    QString program = QCoreApplication::applicationFilePath();
#if !defined(_WIN32)
    if (!nobodysFolder.isEmpty()) {
        const QString copy = QDir(nobodysFolder).filePath(QStringLiteral("child"));
        if (!QFile::copy(program, copy) || chmod(QFile::encodeName(copy).constData(), 0755) != 0) return -3;
        program = copy;
        // Runs in the new process before the program starts. The group is changed first, because
        // after setuid the process may no longer change it. _exit leaves without running the
        // parent's exit handlers in the child.
        child.setChildProcessModifier([] {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(90);
        });
    }
#else
    (void)nobodysFolder;
#endif
    child.start(program, QStringList{QStringLiteral("--child")} + arguments);
    if (!child.waitForFinished(60000)) {
        child.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while its
        // child is still running.
        child.waitForFinished();
        return -1;
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
}

class CheckStoreTest : public testing::Test {
protected:
    QTemporaryDir dir_;
    // Each test has a temporary folder of its own, and the data folder in it does not exist at
    // first. Saving has to create it; a test that writes the file itself creates it with mkpath.
    QString Path() const { return dir_.filePath(QStringLiteral("data/checks.sqlite")); }
};

TEST_F(CheckStoreTest, SavedChecksComeBackWholeNewestFirst) {
    {
        // The inner scope closes this store, so what the second one returns has to come from the
        // file and not from memory.
        CheckStore store(Path());
        StoredCheck first = MakeCheck("1024", 6.9f, kMorning.addDays(-30));
        first.record.a1 = 1455.3f;  // a single with no short decimal form
        first.details.limitSeconds = 15;
        ASSERT_TRUE(store.Save(first));
        ASSERT_TRUE(store.Save(MakeCheck("1024", 20.0f, kMorning, "周九")));
        StoredCheck other = MakeCheck("A-7", -3.1f, kMorning.addSecs(60));
        other.details.model = "DS05";
        ASSERT_TRUE(store.Save(other));
    }
    CheckStore store(Path());
    std::vector<history::Instrument> instruments;
    ASSERT_TRUE(store.Instruments(instruments));
    // Both checks of 1024 count under one instrument, so three saves give two entries.
    ASSERT_EQ(instruments.size(), 2u);
    EXPECT_EQ(instruments[0].serial, "1024");
    EXPECT_EQ(instruments[0].checks, 2);
    EXPECT_EQ(instruments[1].serial, "A-7");
    EXPECT_EQ(instruments[1].model, "DS05");

    std::vector<StoredCheck> checks;
    ASSERT_TRUE(store.ChecksOf("1024", checks));
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].checkedAt, kMorning);
    EXPECT_EQ(checks[0].record.iAngle, 20.0f);
    EXPECT_TRUE(checks[0].overLimit);
    EXPECT_EQ(checks[0].details.observer, "周九");
    const StoredCheck& older = checks[1];
    EXPECT_EQ(older.checkedAt, kMorning.addDays(-30));
    // Compared exactly: a float fits into SQLite's 8-byte REAL without loss, so even 1455.3f has
    // to come back bit for bit.
    EXPECT_EQ(older.record.a1, 1455.3f);
    EXPECT_EQ(older.record.iAngle, 6.9f);
    EXPECT_EQ(older.heightDiffs.heightDiff2, 18.0f);
    EXPECT_FALSE(older.overLimit);
    const record::CheckDetails expected{"DSZ2", "1024", "张三", "李四", "王五", "晴", "清晰", 15};
    EXPECT_EQ(older.details, expected);

    ASSERT_TRUE(store.LastDetails().has_value());
    EXPECT_EQ(store.LastDetails()->serial, "A-7");

    ASSERT_TRUE(store.Delete(checks[0].id));
    // The same vector is passed again and ends with one entry, so ChecksOf has to replace what it
    // holds, not add to it.
    ASSERT_TRUE(store.ChecksOf("1024", checks));
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].record.iAngle, 6.9f);
}

TEST_F(CheckStoreTest, ReadingCreatesNothing) {
    CheckStore store(Path());
    EXPECT_FALSE(store.LastDetails());
    std::vector<history::Instrument> instruments;
    // A missing file reads as an empty history, not as an error. Even deleting an id that cannot
    // exist succeeds, and the last line shows that not even the folder was made.
    EXPECT_TRUE(store.Instruments(instruments));
    std::vector<StoredCheck> checks;
    EXPECT_TRUE(store.ChecksOf("1024", checks));
    EXPECT_TRUE(store.Delete(1));
    EXPECT_TRUE(instruments.empty() && checks.empty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(Path()).absolutePath()));
}

TEST_F(CheckStoreTest, AVersion1FileIsReadAsItIsAndUpgradedBySaving) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path()).absolutePath()));
    WriteVersion1(Path());
    {
        CheckStore store(Path());
        const std::optional<record::CheckDetails> last = store.LastDetails();
        ASSERT_TRUE(last);
        // The two columns a version 1 file lacks come back as empty texts, while the limit is the
        // 15 stored in the row.
        EXPECT_EQ(*last, (record::CheckDetails{"DS3", "1024", "赵六", "钱七", "孙八", "", "", 15}));
        std::vector<StoredCheck> checks;
        ASSERT_TRUE(store.ChecksOf("1024", checks));
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_EQ(checks[0].checkedAt, QDateTime(QDate(2026, 11, 2), QTime(8, 0), Qt::UTC));
    }
    // Read after the store has closed, so a version raised by mere reading would show here.
    EXPECT_EQ(Raw(Path()).Value(QStringLiteral("PRAGMA user_version")).toInt(), 1) << "reading wrote";

    CheckStore store(Path());
    ASSERT_TRUE(store.Save(MakeCheck("1024", 7.0f, kMorning)));
    Raw raw(Path());
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), history::kSchemaVersion);
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT count(*) FROM checks")).toInt(), 2);
    // The upgrade leaves the old row's new columns blank. The new row gets id 2, as SQLite numbers
    // an INTEGER PRIMARY KEY on from the highest id in the table.
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT weather || imaging FROM checks WHERE id = 1")).toString(), QString());
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT weather FROM checks WHERE id = 2")).toString(), QStringLiteral("晴"));
}

TEST_F(CheckStoreTest, ANewerFileIsRefusedAndLeftAsItIs) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path()).absolutePath()));
    {
        Raw raw(Path());
        // The table lacks the columns a save needs, so a store that queried it before looking at
        // the version would meet some other error than NewerVersion.
        raw.Value(QStringLiteral("CREATE TABLE checks (id INTEGER PRIMARY KEY, future TEXT)"));
        raw.Value(QStringLiteral("PRAGMA user_version = 3"));
    }
    const QByteArray before = Bytes(Path());
    CheckStore store(Path());
    const history::StoreResult saved = store.Save(MakeCheck("1024", 6.9f, kMorning));
    EXPECT_EQ(saved.problem, StoreProblem::NewerVersion);
    EXPECT_TRUE(saved.reason.contains(QStringLiteral("较新版本"))) << saved.reason.toStdString();
    std::vector<history::Instrument> instruments;
    EXPECT_EQ(store.Instruments(instruments).problem, StoreProblem::NewerVersion);
    EXPECT_FALSE(store.LastDetails());
    EXPECT_EQ(Bytes(Path()), before);
    // The -wal file is SQLite's write-ahead log. Its absence, with the unchanged bytes, shows that
    // the refusal comes before the store sets anything on the file.
    EXPECT_FALSE(QFileInfo::exists(Path() + QStringLiteral("-wal")));
}

TEST_F(CheckStoreTest, TwoProgramsSavingAtOnceBothLand) {
    constexpr int kEach = 40;
    QProcess children[2];
    // Both are started before either is waited for. Neither folder nor file exists yet, so the two
    // programs may also meet while creating them, not only while adding rows.
    for (QProcess& child : children)
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("save"), Path(), QString::number(kEach)});
    for (QProcess& child : children) {
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    }
    // Both children save checks with the same serials and times, so 80 rows also means that equal
    // checks are kept as separate ones.
    EXPECT_EQ(Count(Path()), 2 * kEach);
}

// Each case spoils a file that holds one saved check in its own way; a save then fails with
// the problem named, and the check saved before is still there, byte for byte where the
// spoilt file cannot be read at all.
struct Spoilt {
    const char* name;
    StoreProblem problem;
    // Spoils the file and saves into it, returning the problem the save met.
    std::function<StoreProblem(CheckStore& store, const QString& path)> saveInto;
    // False for the two corrupt cases, where no rows can be counted afterwards; Overwritten
    // compares the file's bytes instead.
    bool readableAfter;
};

// GoogleTest finds this by name and prints the case's name in messages, where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Spoilt& spoilt, std::ostream* os) { *os << spoilt.name; }

class SpoiltFileTest : public CheckStoreTest, public testing::WithParamInterface<Spoilt> {};

TEST_P(SpoiltFileTest, SaveFailsAndKeepsWhatWasStored) {
    ASSERT_TRUE(CheckStore(Path()).Save(MakeCheck("1024", 6.9f, kMorning)));  // and closed, as after a session
    CheckStore store(Path());
#if defined(_WIN32)
    if (GetParam().problem == StoreProblem::ReadOnly) {
        // Wine run as root maps the read-only attribute to permissions that root ignores.
        QFile::setPermissions(Path(), QFile::ReadOwner);
        // Tries whether the attribute has any effect: if the file still opens for writing, the
        // case cannot be produced here and is skipped.
        if (QFile file(Path()); file.open(QIODevice::ReadWrite)) GTEST_SKIP() << "a read-only file is writable here";
    }
#endif
    EXPECT_EQ(GetParam().saveInto(store, Path()), GetParam().problem);
    if (GetParam().readableAfter) {
        // Counted over a plain connection first and then read through a new store, so the spoilt
        // store's own state plays no part.
        EXPECT_EQ(Count(Path()), 1);
        std::vector<StoredCheck> checks;
        ASSERT_TRUE(CheckStore(Path()).ChecksOf("1024", checks));
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_EQ(checks[0].record.iAngle, 6.9f);
    }
}

// The angle 7.5 and the later day differ from the check already stored, so a row left by a failed
// save could not pass for the first one.
StoreProblem SaveAgain(CheckStore& store) { return store.Save(MakeCheck("1024", 7.5f, kMorning.addDays(1))).problem; }

// Overwrites the file from offset on with blanks, as a broken disk or a stray program would.
StoreProblem Overwritten(CheckStore& store, const QString& path, qint64 offset) {
    // ReadWrite does not truncate, so what lies before offset stays and the file keeps its size.
    // If it cannot be opened, the result is Other, which neither caller expects, so the case
    // fails.
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return StoreProblem::Other;
    const qint64 size = f.size();
    f.seek(offset);
    f.write(QByteArray(size - offset, ' '));
    f.close();
    const QByteArray before = Bytes(path);
    const StoreProblem problem = SaveAgain(store);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(Bytes(path), before) << "the spoilt file was changed";
    return problem;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiltFileTest,
    testing::Values(
        Spoilt{"locked", StoreProblem::Busy,
               [](CheckStore& store, const QString& path) {
                   Raw other(path);
                   // Takes the write lock at once, without having to write anything. The rollback
                   // below frees it before the test counts the rows.
                   other.Value(QStringLiteral("BEGIN IMMEDIATE"));  // another window's save that does not end
                   const StoreProblem problem = SaveAgain(store);
                   other.Value(QStringLiteral("ROLLBACK"));
                   return problem;
               },
               true},
        Spoilt{"full", StoreProblem::Full,
               [](CheckStore& store, const QString&) {
                   std::vector<history::Instrument> instruments;
                   // The page limit holds only for the connection it is set on, so it has to be
                   // set on the store's own. The observer of 100000 characters then needs over 24
                   // pages of 4096 bytes, and none can be added.
                   store.Instruments(instruments);  // opens the store's connection
                   QSqlQuery q(QSqlDatabase::database(store.ConnectionName(), false));
                   q.exec(QStringLiteral("PRAGMA max_page_count = 1"));  // no more pages than it has
                   StoredCheck big = MakeCheck("1024", 7.5f, kMorning.addDays(1));
                   big.details.observer = std::string(100000, 'x');
                   return store.Save(big).problem;
               },
               true},
        Spoilt{"read-only", StoreProblem::ReadOnly,
               [](CheckStore&, const QString& path) {
                   QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
                   const QString folder = QFileInfo(path).absolutePath(), top = QFileInfo(folder).absolutePath();
                   bool root = false;
#if !defined(_WIN32)
                   // root writes any file: the saving program is then another user, who may
                   // make files in the folder but not write this one
                   root = geteuid() == 0;
                   // The data folder goes to user 65534, who can then create files beside the
                   // database. The folder above is opened to others, because QTemporaryDir makes
                   // it for its owner alone and the child could not pass through it.
                   if (root && (chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0 ||
                                chmod(QFile::encodeName(top).constData(), 0755) != 0))
                       return StoreProblem::Other;
#endif
                   return StoreProblem(RunChild({QStringLiteral("save"), path, QStringLiteral("1")}, root ? top : QString()));
               },
               true},
        Spoilt{"not a database", StoreProblem::Corrupt,
               [](CheckStore& store, const QString& path) { return Overwritten(store, path, 0); }, false},
        Spoilt{"a damaged page", StoreProblem::Corrupt,
               [](CheckStore& store, const QString& path) { return Overwritten(store, path, 4096 + 100); }, false}),
    [](const testing::TestParamInfo<Spoilt>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "read-only"
        // becomes "read_only". The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// The child: saves count checks into path, one by one; its exit status is the problem met.
int Child(const QString& path, int count) {
    CheckStore store(path);
    for (int i = 0; i < count; ++i) {
        // The angle runs from -20 at i = 0 to 19 at i = 39 and then starts again, while each check
        // lies one second after the one before.
        const history::StoreResult result = store.Save(MakeCheck("1024", float(i % 40) - 20, kMorning.addSecs(i)));
        if (!result) {
            // The reason goes to stderr, where the parent reads it for its failure message. The
            // first failure ends the run, so the checks saved before it stay stored.
            fprintf(stderr, "%s\n", qPrintable(result.reason));
            return int(result.problem);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Needed in both roles: Qt loads its SQL drivers through it, and RunChild asks it for the
    // program's path.
    QCoreApplication application(argc, argv);
    // Five arguments are the program, --child, save, the path and the count. This is decided
    // before GoogleTest starts, so a child saves and exits without running any tests.
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "save") == 0)
        return Child(QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
