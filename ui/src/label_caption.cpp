/*
 * Keeps the auto-size choice on the label itself as a dynamic property, which SetCaption reads
 * back at each change of text to decide whether to resize.
 */
#include "ui/label_caption.h"

#include <QLabel>

#include "accessibility/accessible_caption.h"

namespace ui {

namespace {
constexpr char kAutoSize[] = "autoSize";
}  // namespace

void SetAutoSize(QLabel& label, bool autoSize) {
    label.setProperty(kAutoSize, autoSize);
    if (autoSize && !label.text().isEmpty()) label.resize(label.sizeHint());
}

void SetCaption(QLabel& label, const QString& text) {
    // Taken before setText replaces it, because the announcement needs the old caption.
    const QString old = label.text();
    label.setText(text);
    if (label.property(kAutoSize).toBool()) label.resize(label.sizeHint());
    accessibility::AnnounceCaptionChange(label, old);
}

}  // namespace ui
