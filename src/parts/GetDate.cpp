/*
 * Shows the calendar dialog for a date. PickDate uses it to fill a masked date field, and the
 * field text is read and written as DateFormat::FieldDate.
 */
#include "GetDate.h"

#include "frmCalendar.h"
#include "core/Dates.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "platform/KeyInjection.h"
#include "widgets/MaskedEdit.h"

bool GetDate(Services& services, QDate& date, QWidget* caller, const QString& title)
{
    frmCalendar dialog(services, date, caller ? caller->window() : nullptr);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.placeBelow(caller);
    dialog.exec();
    // This is checked before the confirmation, so a cancelled calendar can still post Enter.
    if (dialog.enterRequested())
        PostEnterKey(caller);
    if (!dialog.confirmed())
        return false;
    date = dialog.selectedDate();
    return true;
}

void PickDate(Services& services, MaskedEdit* field)
{
    if (field->isBlank())
        field->setDigits(ServerNow(services).date().toString(DateFormat::FieldDate));
    QDate date = QDate::fromString(field->digits(), DateFormat::FieldDate);
    // An unreadable field text opens no calendar, and the focus returns to the field either way.
    if (date.isValid() && GetDate(services, date, field))
        field->setDigits(date.toString(DateFormat::FieldDate));
    field->setFocus();
}
