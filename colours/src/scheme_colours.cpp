/*
 * Colours a window and its labels from the application's palette and repeats this whenever the
 * scheme changes. PaintLabel stores each label's ink and ground as dynamic properties on the label
 * itself. The event filter installed by FollowScheme later reads them back through PaintAll, so no
 * separate list of labels is kept.
 */
#include "colours/scheme_colours.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>

#include "colours/readable_ink.h"

namespace colours {

namespace {

constexpr double kMinimumContrast = 3.0;  // WCAG's least for large text and for graphics
constexpr char kInk[] = "schemeInk";
constexpr char kGround[] = "schemeGround";
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// Asks the application and not the window, whose own palette already carries the colours set here.
QPalette Scheme(const QWidget& window) { return QApplication::palette(&window); }

QColor Face(const QPalette& scheme) { return scheme.color(QPalette::Button); }

void Paint(QLabel& label, Ink ink, Ground ground, const QPalette& scheme) {
    // Stays the face colour for a transparent ground too, so contrast is then measured against the
    // face.
    QColor back = Face(scheme);
    if (ground == Ground::Green) back = kGreen;
    if (ground == Ground::White) back = kWhite;
    QColor text;
    switch (ink) {
        case Ink::Red: text = kRed; break;
        case Ink::Green: text = kGreen; break;
        case Ink::Highlight: text = ReadableInk(scheme.color(QPalette::Highlight), back, kMinimumContrast); break;
        case Ink::ButtonText: text = ReadableInk(scheme.color(QPalette::ButtonText), back, kMinimumContrast); break;
    }
    QPalette p = scheme;
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    label.setPalette(p);
    label.setAutoFillBackground(ground != Ground::Transparent);
}

void PaintAll(QWidget& window) {
    const QPalette scheme = Scheme(window);
    QPalette face = scheme;
    face.setColor(QPalette::Window, Face(scheme));
    window.setPalette(face);
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QVariant ink = label->property(kInk);
        // Labels that never went through PaintLabel have no stored ink and are left alone.
        if (ink.isValid()) Paint(*label, Ink(ink.toInt()), Ground(label->property(kGround).toInt()), scheme);
    }
}

// Qt resolves a widget's palette against the application's anew on such changes (and a
// style's polish may reset it), so the window's colours are laid again after Qt has done so.
class SchemeFollower : public QObject {
public:
    explicit SchemeFollower(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // painting_ keeps changes triggered by the repaint itself from starting another one.
        if (watched == &window_ && !painting_ &&
            (type == QEvent::ApplicationPaletteChange || type == QEvent::StyleChange || type == QEvent::ThemeChange)) {
            painting_ = true;
            // QWidget::event is protected, so the call goes through QObject, where it is public;
            // it still dispatches virtually.
            static_cast<QObject&>(window_).event(event);  // Qt's own handling first, then ours over it
            PaintAll(window_);
            painting_ = false;
            // The window has already handled the event above, so it must not be delivered a second
            // time.
            return true;
        }
        return false;
    }

private:
    QWidget& window_;
    bool painting_ = false;
};

}  // namespace

void FollowScheme(QWidget& window) {
    // The follower is a child of the window, which deletes it.
    new SchemeFollower(window);
    PaintAll(window);
}

void PaintLabel(QLabel& label, Ink ink, Ground ground) {
    label.setProperty(kInk, int(ink));
    label.setProperty(kGround, int(ground));
    const QWidget* window = label.window();
    Paint(label, ink, ground, Scheme(*window));
}

}  // namespace colours
