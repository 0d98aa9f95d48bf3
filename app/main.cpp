#include <QApplication>

#include "overlapped_start.h"
#include "qt_start.h"
#include "ui/form1.h"
#include "ui/qt_translation.h"

// Hands control to Qt: the one window is created (its Load runs), shown with the focus in
// the first field, and the event loop runs until the window closes or Close is pressed.
int main(int argc, char* argv[]) {
    app::QtArguments qtArguments(argc > 0 ? argv[0] : nullptr);
    app::KeepSessionBusFromAutolaunching();
    app::PlatformStartWatch watch;
    app::OverlappedStart overlapped;
    QApplication application(qtArguments.argc, qtArguments.argv);
    watch.Started();
    overlapped.ApplicationStarted();
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION_TEXT));
    QApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));  // the icon on Wayland
    ui::InstallQtTranslation();  // before any widget, so none has to be told of a new language
    ui::Form1 form(overlapped.Pictures());
    overlapped.WindowBuilt();
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
