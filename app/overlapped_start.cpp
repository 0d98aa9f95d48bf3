#include "app/overlapped_start.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QStringList>

#if defined(QUORVEL_HAS_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace app {

OverlappedStart::OverlappedStart()
    : fontFiller_([this] {
#if defined(QUORVEL_HAS_FONTCONFIG)
          // Parsing the configuration is half of the filling; Qt's own FcInit then finds it done.
          FcInit();
#endif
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
