#include "QueryParameters.h"

#include "core/Values.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

void AddControl(QList<std::pair<QString, QString>>& values, QWidget* widget)
{
    // Qt's own parts of a control (the edit box of a list) have no name, or one of Qt's.
    if (widget->objectName().isEmpty() || widget->objectName().startsWith(QStringLiteral("qt_")))
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        values.append({edit->objectName(), TrimmedRight(edit->text()).toString()});  // codes are padded
    else if (auto* list = qobject_cast<QComboBox*>(widget))
        values.append({list->objectName(), list->currentText()});
    else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable() &&
                                                                    !qobject_cast<QPushButton*>(widget))
        values.append({button->objectName(), button->isChecked() ? QStringLiteral("Sim") : QStringLiteral("Não")});
}

void AddLayout(QList<std::pair<QString, QString>>& values, const QLayout& layout)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (const QLayout* inner = item->layout()) {
            AddLayout(values, *inner);
        } else if (QWidget* widget = item->widget()) {
            AddControl(values, widget);
            // A frame's controls (a group box of options), in the order they were made.
            for (QWidget* child : widget->findChildren<QWidget*>())
                AddControl(values, child);
        }
    }
}

}  // namespace

QList<std::pair<QString, QString>> QueryParameters(const QLayout& band)
{
    QList<std::pair<QString, QString>> values;
    AddLayout(values, band);
    return values;
}
