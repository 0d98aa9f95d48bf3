// The saved checks at a lab's scale: 10,000 checks of 50 instruments. How long the history
// window takes to open (read the instruments and the first one's checks, fill the table and
// the plot, paint), and how long a save takes, on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "history/check_store.h"
#include "history/history_window.h"

namespace {

constexpr int kChecks = 10000;
constexpr int kInstruments = 50;

history::StoredCheck Example(int n) {
    history::StoredCheck c;
    c.checkedAt = QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(3600LL * n);
    c.record = {5, 45, 40000, 50000, 1455, 1488, 1440, 1470, 1486, 1470, 1.5f, float(n % 41 - 20)};
    c.heightDiffs = {15, 18};
    c.overLimit = n % 41 - 20 <= -20 || n % 41 - 20 >= 20;
    c.details = {"DSZ2", "S-" + std::to_string(n % kInstruments), "张三", "李四", "王五", "晴", "清晰", 20};
    return c;
}

// A database of kChecks checks: the first saved by the store, the rest copied from it in one
// transaction (10,000 saves of their own would each wait for the disk).
QString Filled(QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("checks.sqlite"));
    if (!history::CheckStore(path).Save(Example(0))) qFatal("cannot save");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                " INSERT INTO checks (checked_at, d1, d2, a1, b1, a2, b2, height_diff1, height_diff2, delta, i_angle,"
                " a2_prime, b2_prime, limit_seconds, over_limit, model, serial, observer, recorder, checker, weather, imaging)"
                " SELECT strftime('%Y-%m-%dT%H:%M:%SZ', '2020-01-01 08:00:00', '+' || i || ' hours'), d1, d2, a1, b1, a2, b2,"
                " height_diff1, height_diff2, delta, i % 41 - 20, a2_prime, b2_prime, limit_seconds,"
                " abs(i % 41 - 20) >= 20, model, 'S-' || (i % %2), observer, recorder, checker, weather, imaging"
                " FROM n, (SELECT * FROM checks LIMIT 1)")
                        .arg(kChecks - 1)
                        .arg(kInstruments)))
            qFatal("cannot fill");
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return path;
}

// The window opened afresh on a store that has not yet read the file, as the first opening
// of a session: connection, queries, table, plot and the first paint.
void BM_OpenHistoryWindow(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = Filled(dir);
    for (auto _ : state) {
        history::CheckStore store(path);
        history::HistoryWindow window(store);
        window.show();
        benchmark::DoNotOptimize(window.grab());
        if (window.ShownChecks().size() != kChecks / kInstruments) state.SkipWithError("wrong number of checks shown");
    }
}
BENCHMARK(BM_OpenHistoryWindow)->Unit(benchmark::kMillisecond);

// One save into the full database, through the connection an earlier save of the session opened.
void BM_Save(benchmark::State& state) {
    QTemporaryDir dir;
    history::CheckStore store(Filled(dir));
    int n = kChecks;
    for (auto _ : state)
        if (!store.Save(Example(n++))) state.SkipWithError("save failed");
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// The session's first save: the connection opened too.
void BM_FirstSave(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = Filled(dir);
    int n = kChecks;
    for (auto _ : state)
        if (!history::CheckStore(path).Save(Example(n++))) state.SkipWithError("save failed");
}
BENCHMARK(BM_FirstSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
