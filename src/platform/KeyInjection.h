#pragma once

class QWidget;

// Presses Enter for a field, as a user would after a lookup filled it: the key events are posted to
// the widget, so its own Enter handling runs from the event loop.
void PostEnterKey(QWidget* target);
