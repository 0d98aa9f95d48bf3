#include "app/qt_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace app {

namespace {

char kProgramName[] = "quorvel";

struct HeldMessage {
    QtMsgType type;
    const char* file;  // the logging macros pass literals, so the pointers stay valid
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::mutex heldMutex;  // the X event thread may log while the platform starts
std::vector<HeldMessage> held;
bool watching = false;
QtMessageHandler previousHandler = nullptr;

std::string Quoted(const QByteArray& name) { return "\"" + name.toStdString() + "\""; }

// The display connections Qt's platform plugins report as failed before Qt gives up.
struct Unreachable {
    bool x = false;
    bool wayland = false;
};

Unreachable UnreachableDisplays(const std::vector<HeldMessage>& messages) {
    Unreachable u;
    for (const HeldMessage& m : messages) {
        u.x = u.x || m.text.startsWith(QLatin1String("could not connect to display"));
        u.wayland = u.wayland || m.text.startsWith(QLatin1String("Failed to create wl_display"));
    }
    return u;
}

// Names the displays Qt tried to open, from the same environment it read them from.
std::string NoDisplayLine(Unreachable u) {
    const QByteArray x = qgetenv("DISPLAY");
    QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (wayland.isEmpty()) wayland = "wayland-0";  // libwayland's own default
    std::string names;
    if (u.x && !x.isEmpty()) names = "the display " + Quoted(x);
    if (u.wayland) names += (names.empty() ? "" : " or ") + ("the Wayland display " + Quoted(wayland));
    if (names.empty()) return "quorvel: cannot open a display (DISPLAY is not set)\n";
    return "quorvel: cannot open " + names + (u.x && x.isEmpty() ? " (DISPLAY is not set)" : "") + "\n";
}

void Pass(const HeldMessage& m) {
    if (previousHandler) previousHandler(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
}

// Ends the watch; from here on Qt's messages go where they went before it.
std::vector<HeldMessage> StopWatching() {
    qInstallMessageHandler(previousHandler);
    watching = false;
    std::vector<HeldMessage> messages;
    const std::lock_guard lock(heldMutex);
    messages.swap(held);
    return messages;
}

[[maybe_unused]] void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {  // not on Windows
    if (type != QtFatalMsg) {
        const std::lock_guard lock(heldMutex);
        held.push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    const std::vector<HeldMessage> messages = StopWatching();
    const Unreachable unreachable = UnreachableDisplays(messages);
    if (text.contains(QLatin1String("no Qt platform plugin could be initialized")) && (unreachable.x || unreachable.wayland)) {
        // Someone tracing a broken Qt installation asks for Qt's own account of the failure.
        if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {
            for (const HeldMessage& m : messages) std::fprintf(stderr, "%s\n", qUtf8Printable(m.text));
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        }
        std::fputs(NoDisplayLine(unreachable).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);  // inside QApplication's constructor: no destructors, no abort()
    }
    // Any other failure is Qt's to tell, and to end as Qt ends it.
    for (const HeldMessage& m : messages) Pass(m);
    Pass({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

QtConditions::QtConditions(char* programName) : argv{programName ? programName : kProgramName, nullptr} {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    // libdbus's own fallback before autolaunch: the per-user bus socket.
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    if (!runtimeDir.isEmpty() && std::filesystem::is_socket(runtimeDir.toStdString() + "/bus", ignored)) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

PlatformStartWatch::PlatformStartWatch() {
#if !defined(Q_OS_WIN)
    previousHandler = qInstallMessageHandler(HoldMessage);
    watching = true;
#endif
    // Windows needs no display, and a program there has no console: Qt's own box tells of a
    // failed start.
}

PlatformStartWatch::~PlatformStartWatch() { Started(); }

void PlatformStartWatch::Started() {
    if (!watching) return;
    for (const HeldMessage& m : StopWatching()) Pass(m);
}

}  // namespace app
