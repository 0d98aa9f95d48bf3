#include <QApplication>

#include "overlapped_start.h"
#include "ui/form1.h"

// Hands control to Qt: the one window is created (its Load runs), shown with the focus in
// the first field, and the event loop runs until the window closes or Close is pressed.
int main(int argc, char* argv[]) {
    app::OverlappedStart overlapped;
    QApplication application(argc, argv);
    overlapped.ApplicationStarted();
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION_TEXT));
    QApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));  // the icon on Wayland
    ui::Form1 form;
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
