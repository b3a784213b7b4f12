/*
 * Clamps a sub-window's position into its MDI area's viewport. A window that belongs to no area
 * stays where it is.
 */
#include "AreaPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void KeepInsideArea(QMdiSubWindow* frame)
{
    const QMdiArea* area = frame->mdiArea();
    if (!area)
        return;
    const QSize room = area->viewport()->size();
    frame->move(qMax(0, qMin(frame->x(), room.width() - frame->width())),
                qMax(0, qMin(frame->y(), room.height() - frame->height())));
}
