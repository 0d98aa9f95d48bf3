#pragma once

namespace ui {

// Installs Qt's own translation (qtbase) for the default locale, so that the texts Qt draws
// itself, the fields' edit menu and the print dialog, speak the user's language. False when
// Qt ships none for it or it is not installed; Qt's texts then stay English.
bool InstallQtTranslation();

}  // namespace ui
