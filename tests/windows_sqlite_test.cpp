// Qt's SQLite driver as the Windows build ships it: it loads, and a database in a folder
// with a Chinese name and a space is written in WAL mode, closed, and read back by another
// connection.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fails the test with the driver's own account of what went wrong.
#define QUORVEL_EXEC(query, ...) QVERIFY2((query).exec(__VA_ARGS__), qPrintable((query).lastError().text()))

QSqlDatabase Open(const QString& connection, const QString& file) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(file);
    return db;
}

}  // namespace

class WindowsSqliteTest : public QObject {
    Q_OBJECT

private slots:
    void driverIsThere() { QVERIFY(QSqlDatabase::drivers().contains(QStringLiteral("QSQLITE"))); }

    void writesAndReadsBackThroughAWalDatabase() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("检校 记录")));
        const QString file = dir.filePath(QStringLiteral("检校 记录/历史.db"));
        const QString text = QStringLiteral("符合要求,可以使用");
        {
            QSqlDatabase db = Open(QStringLiteral("writer"), file);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery query(db);
            QUORVEL_EXEC(query, QStringLiteral("PRAGMA journal_mode=WAL"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
            QUORVEL_EXEC(query, QStringLiteral("CREATE TABLE checks (i_angle REAL, verdict TEXT)"));
            QVERIFY(db.transaction());
            QVERIFY(query.prepare(QStringLiteral("INSERT INTO checks VALUES (?, ?)")));
            query.addBindValue(6.9);
            query.addBindValue(text);
            QUORVEL_EXEC(query);
            QVERIFY2(db.commit(), qPrintable(db.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        QVERIFY(QFileInfo::exists(file));
        {
            QSqlDatabase db = Open(QStringLiteral("reader"), file);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery query(db);
            QUORVEL_EXEC(query, QStringLiteral("SELECT i_angle, verdict FROM checks"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toDouble(), 6.9);
            QCOMPARE(query.value(1).toString(), text);
            QVERIFY(!query.next());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    }
};

QTEST_GUILESS_MAIN(WindowsSqliteTest)
#include "windows_sqlite_test.moc"
