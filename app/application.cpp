#include "application.h"

#include <QAccessible>
#include <QFontDatabase>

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

Application::FontFiller::FontFiller()
    : thread_([this](std::stop_token stop) {
          ReadFontConfiguration();
          std::unique_lock lock(mutex_);
          // The font database belongs to the QGuiApplication: without one it is never touched.
          if (!started_.wait(lock, stop, [this] { return applicationStarted_; })) return;
          lock.unlock();
          (void)QFontDatabase::families();  // thread-safe: whoever comes first fills it
      }) {}

void Application::FontFiller::ApplicationStarted() {
    {
        const std::lock_guard lock(mutex_);
        applicationStarted_ = true;
    }
    started_.notify_one();
}

void Application::FontFiller::Join() {
    if (thread_.joinable()) thread_.join();
}

Application::Application(char* programName)
    : conditions_(programName), application_(conditions_.argc, conditions_.argv) {
    watch_.Started();
    fontFiller_.ApplicationStarted();
    (void)QAccessible::isActive();  // the bridge would otherwise connect at the first label
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION_TEXT));
    // Names the per-user data folder (the saved checks), whatever the program file is called.
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    QApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));  // the icon on Wayland
}

Application::~Application() { fontFiller_.Join(); }  // while the QApplication still exists

}  // namespace app
