#pragma once

#include <latch>
#include <thread>

namespace app {

// The slow first steps of every Qt window, run side by side instead of one after the other.
// A helper thread reads the system's font configuration while Qt connects to the display, and
// fills Qt's font database while this thread connects the accessibility bridge to the session
// bus; the window's first font waits only for what is left. Make it before the QApplication,
// call ApplicationStarted() right after and WindowBuilt() once the window has its fonts, so
// that the helper has ended before the QApplication does.
class OverlappedStart {
public:
    OverlappedStart();
    ~OverlappedStart();
    OverlappedStart(const OverlappedStart&) = delete;
    OverlappedStart& operator=(const OverlappedStart&) = delete;

    void ApplicationStarted();
    void WindowBuilt();

private:
    std::latch applicationStarted_{1};
    bool started_ = false;
    std::thread fontFiller_;
};

}  // namespace app
