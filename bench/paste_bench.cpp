// Pastes a large text into a field of the real window several times, as a user pressing
// Ctrl+V would, and after each paste types one key. Prints per paste the time the paste took,
// the time the key took (until the field has repainted) and the resident memory.
//   paste_bench [MEGABYTES [PASTES]]     (defaults: 10 MB, 3 pastes)
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "ui/form1.h"

namespace {

long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

double Milliseconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char* argv[]) {
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 10;
    const int pastes = argc > 2 ? std::atoi(argv[2]) : 3;
    QApplication application(argc, argv);
    ui::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 2;
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    field->setFocus();

    QGuiApplication::clipboard()->setText(QStringLiteral("1455") + QString(megabytes * 1024 * 1024, u'0'));
    std::printf("before: %ld KiB resident\n", ResidentKiB());
    for (int i = 1; i <= pastes; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        field->repaint();
        const double pasteMs = Milliseconds(timer);
        timer.restart();
        QTest::keyClick(field, Qt::Key_1);
        field->repaint();
        const double keyMs = Milliseconds(timer);
        std::printf("paste %d: %.1f ms, next key %.1f ms, field %lld characters, %ld KiB resident\n", i, pasteMs,
                    keyMs, static_cast<long long>(field->text().size()), ResidentKiB());
        std::fflush(stdout);
    }
    return 0;
}
