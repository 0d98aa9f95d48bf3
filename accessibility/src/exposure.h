// How this library's interfaces take the place of Qt's own for one object.
#pragma once

class QAccessibleInterface;
class QObject;

namespace accessibility::detail {

// Marks the interfaces built here.
class Ours {
public:
    virtual ~Ours() = default;
};

using Build = QAccessibleInterface* (*)(QObject& object);

// From now on screen readers see object through the interface build makes of it.
void Expose(QObject& object, Build build);

// Whether object is seen through an interface of ours.
bool Exposed(const QObject& object);

}  // namespace accessibility::detail
