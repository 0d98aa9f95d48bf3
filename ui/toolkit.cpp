/*
 * Wraps the Qt calls for reading a field, changing captions, showing a modal message and quitting.
 * SetAutoSize and SetCaption work as a pair through a property stored on the label.
 */
#include "ui/toolkit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QAbstractButton>

#include "ui/accessible_caption.h"
#include "ui/calculate_command.h"

namespace ui {

namespace {
constexpr char kAutoSize[] = "autoSize";
}  // namespace

std::string ReadField(const QLineEdit& field) { return field.text().toStdString(); }

void SetAutoSize(QLabel& label, bool autoSize) {
    label.setProperty(kAutoSize, autoSize);
    // An empty label keeps its size here; the next SetCaption fits it.
    if (autoSize && !label.text().isEmpty()) label.resize(label.sizeHint());
}

void SetCaption(QLabel& label, const QString& text) {
    const QString old = label.text();
    label.setText(text);
    // A label never marked has no such property, which reads as false, so it counts as fixed.
    if (label.property(kAutoSize).toBool()) label.resize(label.sizeHint());
    AnnounceCaptionChange(label, old);
}

void ShowMessageBox(QWidget& owner, const CheckMessage& message) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.iconStyle) {
        case IconStyle::Error: icon = QMessageBox::Critical; break;
        case IconStyle::Information: icon = QMessageBox::Information; break;
    }
    QMessageBox box(icon, QString::fromStdString(message.title), QString::fromStdString(message.prompt),
                    QMessageBox::Ok, &owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::WindowModal);
    box.setFont(owner.font());        // the window's Song face, not the platform's UI font
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("确定"));  // Chinese in every locale
    ok->setIcon(QIcon());                 // a plain OK, as on every platform
    // Runs a nested event loop, so timers still fire while the box is open.
    box.exec();
}

// Only tells the event loop to stop: exit() returns, and the caller's remaining code still runs.
void EndProgram() { QCoreApplication::exit(0); }

}  // namespace ui
