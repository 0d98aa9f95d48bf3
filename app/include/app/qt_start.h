#pragma once

namespace app {

// What the program keeps Qt from doing as it starts. The program takes no arguments, keeps
// nothing behind and must not end like a crash when there is nowhere to show its window.

// Qt reads its own options (-stylesheet, -reverse, -qwindowtitle, -platform ...) from argv,
// so it is handed the program name alone; environment variables still reach it.
// With no session bus in the environment, libdbus would autolaunch a dbus-daemon for Qt's
// accessibility bridge: a process that outlives the program and a file under ~/.dbus.
// Pointing it at an address it cannot use stops that; a real session bus is left alone.
// Made before the QApplication, which is given argc and argv.
struct QtConditions {
    explicit QtConditions(char* programName);
    int argc = 1;
    char* argv[2] = {};
};

// Qt ends a start without a display in qFatal and abort(), after lines of its own. While a
// watch lives, Qt's messages are held. If Qt gives up because no display could be reached,
// the program ends with one line naming the display and status 1 (Qt's own lines come first
// only with QT_DEBUG_PLUGINS set); any other fatal message is Qt's own, told and ended as Qt
// would. Started() hands the held messages on and ends the watch.
class PlatformStartWatch {
public:
    PlatformStartWatch();
    ~PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;
    void Started();
};

}  // namespace app
