#include "connection.h"

#include <QUrl>
#include <QVariant>

namespace history {

namespace {

// Long enough for another window's save to finish, short enough that a window waiting on a
// lock held for good answers within a moment.
constexpr int kBusyTimeoutMs = 1000;

QString NewName() {
    static int count = 0;  // one thread: the window's
    return QStringLiteral("quorvel-history-%1").arg(++count);
}

// A URI, so that SQLite itself refuses to create a file that is not there (mode=rw).
QString FileUri(const QString& path, Connection::Mode mode) {
    QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return uri + (mode == Connection::Mode::Create ? QStringLiteral("?mode=rwc") : QStringLiteral("?mode=rw"));
}

}  // namespace

Connection::Connection(QString name) : name_(std::move(name)) {}

std::unique_ptr<Connection> Connection::Open(const QString& path, Mode mode, QSqlError& error) {
    std::unique_ptr<Connection> c(new Connection(NewName()));
    c->database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c->name_);
    c->database_.setDatabaseName(FileUri(path, mode));
    c->database_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!c->database_.open()) {
        error = c->database_.lastError();
        if (!error.isValid()) error = QSqlError(QStringLiteral("no SQLite driver"), {}, QSqlError::ConnectionError);
        return nullptr;
    }
    return c;
}

Connection::~Connection() {
    database_.close();
    database_ = QSqlDatabase();  // the last handle goes before the name is removed
    QSqlDatabase::removeDatabase(name_);
}

bool Connection::Run(const QString& sql) {
    QSqlQuery query(database_);
    if (query.exec(sql)) return true;
    error_ = query.lastError();
    return false;
}

bool Connection::Prepare(QSqlQuery& query, const QString& sql) {
    query = QSqlQuery(database_);
    query.setForwardOnly(true);
    if (query.prepare(sql)) return true;
    error_ = query.lastError();
    return false;
}

bool Connection::Exec(QSqlQuery& query) {
    if (query.exec()) return true;
    error_ = query.lastError();
    return false;
}

bool Connection::Value(const QString& sql, QVariant& value) {
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        error_ = query.lastError();
        return false;
    }
    value = query.next() ? query.value(0) : QVariant();
    return true;
}

}  // namespace history
