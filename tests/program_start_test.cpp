// The built program started where it cannot show its window: the one case Qt fails in for
// want of a display is told in one line with status 1; any other failure stays Qt's own.
#include <QDir>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// An X display number no server listens on.
QString UnusedDisplay() {
    int n = 5000 + int(QCoreApplication::applicationPid() % 1000);
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) ++n;
    return QStringLiteral(":%1").arg(n);
}

struct Ended {
    QProcess::ExitStatus how;
    int status;
    QByteArray out;
    QByteArray err;
};

Ended Run(const QStringList& assignments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_DEBUG_PLUGINS"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    for (const QString& a : assignments) environment.insert(a.section(u'=', 0, 0), a.section(u'=', 1));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([] {  // an abort() should leave no core file behind
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    program.start(QStringLiteral(QUORVEL_PROGRAM), {});
    if (!program.waitForFinished(30000)) program.kill();
    return {program.exitStatus(), program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

}  // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void noDisplayIsOneLineAndStatusOne_data() {
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QString>("line");
        QTest::newRow("DISPLAY unset") << QStringList{} << QStringLiteral("quorvel: cannot open a display (DISPLAY is not set)\n");
        QTest::newRow("DISPLAY empty") << QStringList{QStringLiteral("DISPLAY=")}
                                       << QStringLiteral("quorvel: cannot open a display (DISPLAY is not set)\n");
        const QString unused = UnusedDisplay();
        QTest::newRow("no server on DISPLAY") << QStringList{QStringLiteral("DISPLAY=") + unused}
                                              << QStringLiteral("quorvel: cannot open the display \"%1\"\n").arg(unused);
    }
    void noDisplayIsOneLineAndStatusOne() {
        QFETCH(QStringList, assignments);
        QFETCH(QString, line);
        const Ended ended = Run(assignments);
        QCOMPARE(QString::fromUtf8(ended.err), line);
        QCOMPARE(ended.out, QByteArray());
        QCOMPARE(ended.how, QProcess::NormalExit);
        QCOMPARE(ended.status, 1);
    }

    // A platform that is not installed is no missing display: Qt says what it could not find,
    // lists what there is, and aborts as it always does.
    void anyOtherFatalMessageIsQtsOwn() {
        const Ended ended = Run({QStringLiteral("QT_QPA_PLATFORM=quorvel-none")});
        const QString err = QString::fromUtf8(ended.err);
        QVERIFY2(err.contains(QLatin1String("Could not find the Qt platform plugin \"quorvel-none\"")), qPrintable(err));
        QVERIFY2(err.contains(QLatin1String("no Qt platform plugin could be initialized")), qPrintable(err));
        QVERIFY2(!err.contains(QLatin1String("quorvel: ")), qPrintable(err));
        QCOMPARE(ended.how, QProcess::CrashExit);
    }

    // A file size limit (ulimit -f) must not end the program mid-print: it ignores SIGXFSZ
    // from the start, so that a write past the limit fails and is told.
    void aFileSizeLimitCannotEndIt() {
        if (!QFile::exists(QStringLiteral("/proc/self/status"))) QSKIP("needs /proc");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVEL_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        // The process image is the program once its own name shows; its start-up has ignored
        // the signal by the time its window's thread runs.
        bool ignored = false;
        QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
        for (int i = 0; i < 200 && !ignored; ++i) {
            QTest::qWait(25);
            if (!status.open(QIODevice::ReadOnly)) break;
            const QByteArray text = status.readAll();
            status.close();
            if (!text.contains("Name:\tquorvel")) continue;
            for (const QByteArray& line : text.split('\n'))
                if (line.startsWith("SigIgn:")) ignored = (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGXFSZ - 1)) & 1;
        }
        program.kill();
        program.waitForFinished();
        QVERIFY(ignored);
    }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
