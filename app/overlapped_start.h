#pragma once

#include <thread>

namespace app {

// The two slow first steps of every Qt window, run side by side instead of one after the
// other: Qt's font database is filled on a helper thread while this thread connects the
// accessibility bridge to the session bus. Make it right after the QApplication.
class OverlappedStart {
public:
    OverlappedStart();
    ~OverlappedStart();
    OverlappedStart(const OverlappedStart&) = delete;
    OverlappedStart& operator=(const OverlappedStart&) = delete;

private:
    std::thread fontFiller_;
};

}  // namespace app
