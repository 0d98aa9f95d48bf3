#pragma once

#include <QApplication>

#include "app/qt_start.h"

namespace app {

// The program's QApplication as the program starts it: Qt kept from its own options and from
// autolaunching a session bus, a start without a display told in one line, the accessibility
// bridge connected before the first label, and Qt's own translation installed before any
// widget, so that none has to be told of a new language.
class Application {
public:
    explicit Application(char* programName);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    QtConditions conditions_;
    PlatformStartWatch watch_;
    QApplication application_;
};

}  // namespace app
