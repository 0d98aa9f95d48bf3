#include "overlapped_start.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QStringList>

#if defined(QUORVEL_READS_FONTCONFIG)
#include <dlfcn.h>
#endif

namespace app {

namespace {

// Parsing the font configuration is half of the filling; Qt's own FcInit then finds it done.
// The function is looked up in the fontconfig Qt has loaded rather than linked: a library
// linked ahead of Qt's own would be searched first for every symbol the dynamic loader binds
// at start-up, which costs more than the look-up.
void ReadFontConfiguration() {
#if defined(QUORVEL_READS_FONTCONFIG)
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"))) init();
#endif
}

}  // namespace

OverlappedStart::OverlappedStart()
    : fontFiller_([this] {
          ReadFontConfiguration();
          applicationStarted_.wait();  // the font database belongs to the QGuiApplication
          (void)QFontDatabase::families();  // thread-safe: whoever comes first fills it
      }) {}

void OverlappedStart::ApplicationStarted() {
    started_ = true;
    applicationStarted_.count_down();
    pictures_ = std::async(std::launch::async, ui::ReadWindowPictures);
    (void)QAccessible::isActive();  // the bridge would otherwise connect at the first label
}

ui::WindowPictures OverlappedStart::Pictures() {
    return pictures_.valid() ? pictures_.get() : ui::ReadWindowPictures();
}

void OverlappedStart::WindowBuilt() {
    if (fontFiller_.joinable()) fontFiller_.join();  // the window's fonts filled the database
}

OverlappedStart::~OverlappedStart() {
    if (!started_) applicationStarted_.count_down();
    if (fontFiller_.joinable()) fontFiller_.join();
}

}  // namespace app
