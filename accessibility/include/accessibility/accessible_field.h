#pragma once

class QLineEdit;

namespace accessibility {

// Screen readers read the field's text, its selection and its caret as Qt's own interface
// offers them, but are told that the whole text is one run without attributes: Qt 6.4
// reports an empty run at every offset, and a reader that joins the runs into the line it
// speaks loses the last character ("145 已选中" for a selected "1455").
void ExposeFieldText(QLineEdit& field);

}  // namespace accessibility
