#pragma once

#include <future>
#include <latch>
#include <thread>

#include "ui/window_pictures.h"

namespace app {

// The slow first steps of every Qt window, run side by side instead of one after the other.
// A helper thread reads the system's font configuration while Qt connects to the display, and
// fills Qt's font database while this thread connects the accessibility bridge to the session
// bus; the window's first font waits only for what is left. A second thread decodes the
// window's pictures meanwhile. It starts only once Qt has: while Qt loads its plugins, every
// other busy thread of the process slows it (each change to the address space is then sent
// to that thread's processor too), by about what the pictures would save. Make it before the
// QApplication, call ApplicationStarted() right after, build the window with Pictures() and
// call WindowBuilt() once the window has its fonts, so that the helpers end before Qt does.
class OverlappedStart {
public:
    OverlappedStart();
    ~OverlappedStart();
    OverlappedStart(const OverlappedStart&) = delete;
    OverlappedStart& operator=(const OverlappedStart&) = delete;

    void ApplicationStarted();
    ui::WindowPictures Pictures();
    void WindowBuilt();

private:
    std::latch applicationStarted_{1};
    bool started_ = false;
    std::thread fontFiller_;
    std::future<ui::WindowPictures> pictures_;
};

}  // namespace app
