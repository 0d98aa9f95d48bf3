/*
 * Prepares the process for Qt's start and holds Qt's messages until the platform is up. The
 * arguments and the bus address must be settled before the QApplication is made, and the watch
 * must surround its construction. A message handler is a plain function without an object, so the
 * watch keeps its state in globals of this file.
 */
#include "qt_start.h"

#include <QByteArray>
#include <QMessageLogger>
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

// An array rather than a pointer to a literal, since argv needs writable characters.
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
// Lets Started() run twice, by hand and from the destructor, with the second call doing nothing.
bool watching = false;
QtMessageHandler previousHandler = nullptr;

std::string Quoted(const QByteArray& name) { return "\"" + name.toStdString() + "\""; }

// Names what Qt tried to open, from the same environment it reads.
std::string NoDisplayLine() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray x = qgetenv("DISPLAY");
    QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // QT_QPA_PLATFORM may list several platforms, as in "wayland;xcb", so it is searched rather
    // than compared. Unset, it counts as trying X.
    const bool triesX = platform.isEmpty() || platform.contains("xcb");
    const bool triesWayland = platform.contains("wayland") || !wayland.isEmpty() ||
                              qgetenv("XDG_SESSION_TYPE") == "wayland";
    // With "offscreen" and no sign of Wayland in the environment, the line names the platform, as
    // no display was involved.
    if (!triesX && !triesWayland) return "quorvel: cannot start the Qt platform " + Quoted(platform) + "\n";
    if (wayland.isEmpty()) wayland = "wayland-0";  // libwayland's own default

    std::string names;
    if (triesX && !x.isEmpty()) names = "the display " + Quoted(x);
    if (triesWayland) names += (names.empty() ? "" : " or ") + ("the Wayland display " + Quoted(wayland));
    // Reached when X alone was tried and DISPLAY is empty; a Wayland attempt always adds a name.
    // With DISPLAY ":0" and WAYLAND_DISPLAY "wayland-1" the line below names both, joined by "or".
    if (names.empty()) return "quorvel: cannot open a display (DISPLAY is not set)\n";
    return "quorvel: cannot open " + names + (triesX && x.isEmpty() ? " (DISPLAY is not set)" : "") + "\n";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Someone tracing a broken Qt installation asks for Qt's own account of the failure.
        if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {
            const std::lock_guard lock(heldMutex);
            for (const HeldMessage& m : held) std::fprintf(stderr, "%s\n", qUtf8Printable(m.text));
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        }
        std::fputs(NoDisplayLine().c_str(), stderr);
        // std::_Exit need not flush open streams.
        std::fflush(stderr);
        std::_Exit(1);  // inside QApplication's constructor: no destructors, no abort()
    }
    const std::lock_guard lock(heldMutex);
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

// QApplication keeps referring to argc and argv, so this object must outlive it. The null entry
// ends the array as C expects.
QtArguments::QtArguments(char* programName) : argv{programName ? programName : kProgramName, nullptr} {}

void KeepSessionBusFromAutolaunching() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    // libdbus's own fallback before autolaunch: the per-user bus socket.
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    // With an error code is_socket does not throw; a path that cannot be examined counts as no
    // socket.
    std::error_code ignored;
    if (!runtimeDir.isEmpty() && std::filesystem::is_socket(runtimeDir.toStdString() + "/bus", ignored)) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

PlatformStartWatch::PlatformStartWatch() {
    previousHandler = qInstallMessageHandler(HoldMessage);
    watching = true;
}

PlatformStartWatch::~PlatformStartWatch() { Started(); }

void PlatformStartWatch::Started() {
    if (!watching) return;
    // The earlier handler must be back before the messages are replayed, or HoldMessage would
    // collect them again.
    qInstallMessageHandler(previousHandler);
    watching = false;
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        // Swapped out under the lock, so that the logging below runs without holding it.
        messages.swap(held);
    }
    for (const HeldMessage& m : messages) {
        // Rebuilt from the stored context, so each message keeps its own source position and
        // category.
        const QMessageLogger logger(m.file, m.line, m.function, m.category);
        switch (m.type) {
            case QtDebugMsg: logger.debug("%s", qUtf8Printable(m.text)); break;
            case QtInfoMsg: logger.info("%s", qUtf8Printable(m.text)); break;
            case QtWarningMsg: logger.warning("%s", qUtf8Printable(m.text)); break;
            // Critical messages land here; a fatal one is never held, since HoldMessage ends the
            // process on it.
            default: logger.critical("%s", qUtf8Printable(m.text)); break;
        }
    }
}

}  // namespace app
