/*
 * Turns database failures into a StoreResult, which pairs a kind of problem for the program with a
 * sentence for the user. ProblemOf chooses by SQLite's result code, while NewerFile and NotOurs
 * need no SQL error and so also serve a caller that has found the file itself unsuitable.
 */
#include "problem_of.h"

#include <QDir>

#include "history/check_store.h"

namespace history {

namespace {

// SQLite's primary result codes (the low byte of an extended one).
enum SqliteCode { kBusy = 5, kLocked = 6, kReadOnly = 8, kIoError = 10, kCorrupt = 11, kFull = 13, kCantOpen = 14, kNotADb = 26 };

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

StoreResult ProblemOf(const QSqlError& error, const QString& path) {
    bool numeric = false;
    // The mask reduces an extended code to its primary one: 266 & 0xff is 10, which is kIoError.
    // Text that is no number converts to 0 and clears numeric, so the test below must come before
    // the switch.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (!numeric) {  // the driver itself: not installed, or it could not start
        return {StoreProblem::CannotOpen, QStringLiteral("无法打开数据库（%1）").arg(error.text())};
    }
    switch (code) {
        case kBusy:
        case kLocked:
            return {StoreProblem::Busy, QStringLiteral("数据库正被另一个窗口或程序占用，请稍后再试")};
        case kReadOnly:
            return {StoreProblem::ReadOnly, QStringLiteral("数据库文件是只读的（%1）").arg(Shown(path))};
        case kFull:
            return {StoreProblem::Full, QStringLiteral("磁盘已满，或数据库已达到容量上限")};
        case kCorrupt:
        case kNotADb:
            return NotOurs(path);
        case kCantOpen:
            return {StoreProblem::CannotOpen, QStringLiteral("无法创建或打开数据库文件（%1）").arg(Shown(path))};
        case kIoError:
            return {StoreProblem::Other, QStringLiteral("读写数据库文件时出错（%1）").arg(Shown(path))};
        default:
            return {StoreProblem::Other, QStringLiteral("数据库出错：%1").arg(error.text())};
    }
}

StoreResult NewerFile(int version) {
    return {StoreProblem::NewerVersion,
            QStringLiteral("数据库由较新版本的Quorvel写成（格式版本%1，本程序只认得到版本%2），请使用新版本程序")
                .arg(version)
                .arg(kSchemaVersion)};
}

StoreResult NotOurs(const QString& path) {
    return {StoreProblem::Corrupt, QStringLiteral("数据库文件已损坏，或不是检校记录的数据库（%1）").arg(Shown(path))};
}

}  // namespace history
