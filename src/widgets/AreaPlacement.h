#pragma once

class QMdiSubWindow;

// Moves a child window that runs past the right or bottom edge of its main window's area back inside
// it, as far as it fits; its top-left corner never leaves the area.
void KeepInsideArea(QMdiSubWindow* frame);
