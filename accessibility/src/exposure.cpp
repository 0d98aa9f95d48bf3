#include "exposure.h"

#include <QAccessible>
#include <QObject>
#include <QVariant>

namespace accessibility::detail {

namespace {

constexpr char kBuild[] = "accessibleBuild";

Build BuildOf(const QObject& object) { return reinterpret_cast<Build>(object.property(kBuild).value<quintptr>()); }

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (!object) return nullptr;
    const Build build = BuildOf(*object);
    return build ? build(*object) : nullptr;
}

void InstallFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace

// Qt builds and keeps an object's interface at its first event (a label's first caption, a
// window's title), so one built before the object was marked is dropped for ours.
void Expose(QObject& object, Build build) {
    InstallFactory();
    object.setProperty(kBuild, QVariant::fromValue(reinterpret_cast<quintptr>(build)));
    QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(&object);
    if (kept && !dynamic_cast<Ours*>(kept)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
        QAccessible::queryAccessibleInterface(&object);
    }
}

bool Exposed(const QObject& object) { return BuildOf(object) != nullptr; }

}  // namespace accessibility::detail
