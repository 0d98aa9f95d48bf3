#include "overlapped_start.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QStringList>

namespace app {

// QFontDatabase is thread-safe: the first font the window asks for waits only for what is
// left of the filling. The bridge would otherwise connect at the first label.
OverlappedStart::OverlappedStart() : fontFiller_([] { (void)QFontDatabase::families(); }) {
    (void)QAccessible::isActive();
}

OverlappedStart::~OverlappedStart() { fontFiller_.join(); }

}  // namespace app
