#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <memory>

namespace history {

// One Qt SQL connection to one SQLite file, under a name no other connection has, removed
// again when it goes. Opening never creates the file unless asked to.
class Connection {
public:
    enum class Mode { Existing, Create };
    // Null, with the error in error, when the driver cannot open the file.
    static std::unique_ptr<Connection> Open(const QString& path, Mode mode, QSqlError& error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& Name() const { return name_; }

    // Runs one statement; false, with the error kept, when it fails.
    bool Run(const QString& sql);
    // Prepares sql on this connection; false, with the error kept, when it cannot.
    bool Prepare(QSqlQuery& query, const QString& sql);
    bool Exec(QSqlQuery& query);
    // The first column of the first row of sql, or nothing (error kept).
    bool Value(const QString& sql, QVariant& value);

    const QSqlError& Error() const { return error_; }

private:
    explicit Connection(QString name);
    QString name_;
    QSqlDatabase database_;
    QSqlError error_;
};

}  // namespace history
