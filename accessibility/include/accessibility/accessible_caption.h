#pragma once

#include "controls/control_table.h"

class QLabel;
class QString;
class QWidget;

namespace accessibility {

// Screen readers see the window as a frame (Qt gives a plain top-level widget the role of a
// filler).
void ExposeAsFrame(QWidget& window);

// A label whose caption is a value: it keeps its accessible name and description ("i角",
// "单位：秒") and offers its caption as its accessible text ("6.9秒"), which a plain label
// with a name of its own hides.
void ExposeCaptionAsText(QLabel& label);

// Gives the control its accessible name and description from the table; a label the program
// writes (a result, the date, the clock) also offers its caption as its text, and a field its
// text as one run (see accessible_field.h).
void ExposeControl(QWidget& widget, const controls::Control& control);

// A short-lived label of its own window, seen as a notification, which a screen reader says
// wherever the focus is.
void ExposeAsNotification(QLabel& label);

// Tells screen readers the notification has just been shown. Qt tells nothing when a window
// of the tool-tip type appears.
void AnnounceNotification(QLabel& label);

// Tells screen readers that the label's caption changed from oldText to its present text.
void AnnounceCaptionChange(QLabel& label, const QString& oldText);

}  // namespace accessibility
