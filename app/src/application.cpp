#include "app/application.h"

#include <QAccessible>

#include "ui/qt_translation.h"

namespace app {

Application::Application(char* programName)
    : conditions_(programName), application_(conditions_.argc, conditions_.argv) {
    watch_.Started();
    (void)QAccessible::isActive();  // the bridge would otherwise connect at the first label
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION_TEXT));
    // Names the per-user data folder (the saved checks), whatever the program file is called.
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    QApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));  // the icon on Wayland
    ui::InstallQtTranslation();
}

}  // namespace app
