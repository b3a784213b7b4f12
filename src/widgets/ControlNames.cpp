/*
 * Builds the screens' named controls: NameControl sets the object name, copies it into the
 * accessible description and, when a label is given, sets the accessible name too. NamedLineEdit
 * and NamedButton create their widget and pass it through NameControl.
 */
#include "ControlNames.h"

#include "OneLineText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

void NameControl(QWidget* control, const QString& objectName, const QString& accessibleName)
{
    control->setObjectName(objectName);
    control->setAccessibleDescription(objectName);
    // An empty label leaves the accessible name as it was; otherwise the '&' marks are removed, so
    // a caption "&Salvar" is announced as "Salvar".
    if (!accessibleName.isEmpty())
        control->setAccessibleName(QString(accessibleName).remove(QLatin1Char('&')));
}

QLineEdit* NamedLineEdit(QWidget* parent, const QString& objectName, const QString& label, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    NameControl(edit, objectName, label);
    OneLineText::Apply(edit, maxLength);
    return edit;
}

QPushButton* NamedButton(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    NameControl(button, objectName, caption);
    button->setAutoDefault(false);
    return button;
}
