#include <QApplication>
#include <csignal>

#include "app/application.h"
#include "ui/form1.h"

// Hands control to Qt: the one window is created (its Load runs), shown with the focus in
// the first field, and the event loop runs until the window closes or Close is pressed.
int main(int argc, char* argv[]) {
#if defined(SIGXFSZ)
    // Under a file size limit a write past it then fails (EFBIG) and the print says so,
    // where the signal's default would end the program mid-print.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const app::Application application(argc > 0 ? argv[0] : nullptr);
    ui::Form1 form;
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
