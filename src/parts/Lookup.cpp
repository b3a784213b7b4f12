/*
 * Passes a lookup request to frmGridAll through two function-local statics, then writes the picked
 * code back into the calling field.
 */
#include "Lookup.h"

#include "frmGridAll.h"
#include "core/Services.h"
#include "platform/KeyInjection.h"

#include <QComboBox>
#include <QLineEdit>

namespace Lookup {

QString& Title()
{
    static QString title;
    return title;
}

QString& Sql()
{
    static QString sql;
    return sql;
}

bool Show(Services& services, QWidget* field, const QString& title, const QString& sql)
{
    // These are set before the dialog is built, since it reads them when it opens; each call
    // overwrites the previous request.
    Title() = title;
    Sql() = sql;
    frmGridAll dialog(services, field ? field->window() : nullptr);
    dialog.exec();
    const QString code = dialog.chosenCode();
    if (code.isEmpty() || !field)
        return false;
    // A line edit or list gets the code as its text; any other widget gets it through its "text"
    // property.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(code);
    else if (auto* combo = qobject_cast<QComboBox*>(field))
        combo->setCurrentText(code);
    else
        field->setProperty("text", code);
    field->setFocus();
    // Posted, not sent: the field checks the code once control is back in the event loop.
    PostEnterKey(field);
    return true;
}

}  // namespace Lookup
