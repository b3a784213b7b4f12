#include "ControlNames.h"

#include <QWidget>

void NameControl(QWidget* control, const QString& objectName, const QString& accessibleName)
{
    control->setObjectName(objectName);
    control->setAccessibleDescription(objectName);
    if (!accessibleName.isEmpty())
        control->setAccessibleName(QString(accessibleName).remove(QLatin1Char('&')));
}
