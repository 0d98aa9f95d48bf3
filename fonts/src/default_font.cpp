#include "fonts/default_font.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>

namespace fonts {

namespace {

QFont SystemFont() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont); }

// Takes the theme's font again after every theme change, as Qt does for a default that no
// program has set. Qt has handled the change before it tells the windows.
class SystemFontFollower : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange && watched->isWindowType()) QGuiApplication::setFont(SystemFont());
        return false;
    }
};

void FollowSystemFont() {
    static QPointer<SystemFontFollower> follower;
    if (follower || !qApp) return;
    follower = new SystemFontFollower(qApp);
    qApp->installEventFilter(follower);
}

}  // namespace

ScopedDefaultFont::ScopedDefaultFont(const QFont& font)
    : previous_(QGuiApplication::font()), previousWasSystems_(previous_ == SystemFont()) {
    QGuiApplication::setFont(font);
}

ScopedDefaultFont::~ScopedDefaultFont() {
    QGuiApplication::setFont(previous_);
    if (previousWasSystems_) FollowSystemFont();
}

}  // namespace fonts
