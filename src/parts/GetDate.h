#pragma once

#include <QDate>
#include <QString>

class MaskedEdit;
class QWidget;
struct Services;

// Opens the calendar on `date` below `caller` and waits for it to close. Only when the user confirms is
// the chosen day written back into `date`. Whether confirmed or not, Enter and Esc press Enter in
// `caller` afterwards (posted, so the caller writes the date before the field handles the key).
// A non-empty title replaces the caption "Calendário".
bool GetDate(Services& services, QDate& date, QWidget* caller, const QString& title = {});

// F2 in a date field: an empty field first takes the server's date; a valid date opens the calendar
// and, when confirmed, the field receives the chosen day as DD/MM/YYYY. The field keeps the focus.
void PickDate(Services& services, MaskedEdit* field);
