#pragma once

#include <QFont>

namespace fonts {

// Makes a font the application's default while it lives. Qt lays each new line edit out once
// in the default font before the field takes its own; fields made under the window's face
// spare loading the system's face, which the window never shows (about 2 ms of start-up).
// Afterwards the default is what it was and, if that was the system's, it keeps following the
// system's on theme changes, which Qt itself stops doing once a program has set a default.
class ScopedDefaultFont {
public:
    explicit ScopedDefaultFont(const QFont& font);
    ~ScopedDefaultFont();
    ScopedDefaultFont(const ScopedDefaultFont&) = delete;
    ScopedDefaultFont& operator=(const ScopedDefaultFont&) = delete;

private:
    QFont previous_;
    bool previousWasSystems_;
};

}  // namespace fonts
