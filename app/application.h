#pragma once

#include <QApplication>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "qt_start.h"

namespace app {

// The program's QApplication, started with the slow first steps of every Qt window run side
// by side instead of one after the other. A helper thread reads the system's font
// configuration while Qt connects to the display, and fills Qt's font database while this
// thread connects the accessibility bridge to the session bus; the window's first font waits
// only for what is left.
// One object, so that the order cannot go wrong: the helper reaches the font database only
// once the QApplication exists, not at all if it never came to exist, and ends before it.
class Application {
public:
    explicit Application(char* programName);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    class FontFiller {
    public:
        FontFiller();
        void ApplicationStarted();
        void Join();

    private:
        std::mutex mutex_;
        std::condition_variable_any started_;
        bool applicationStarted_ = false;
        std::jthread thread_;  // last: on every way out it is stopped and joined first
    };

    QtConditions conditions_;
    PlatformStartWatch watch_;
    FontFiller fontFiller_;
    QApplication application_;
};

}  // namespace app
