#pragma once

#include <QString>

class QWidget;
struct Services;

// The F2 protocol of the code fields: the screen that receives F2 picks, from the focused field, a
// title and a statement returning the columns Codigo and Nome, and hands them to Lookup::Show.
namespace Lookup {

// The two process-wide values of a request, read by frmGridAll when it opens.
QString& Title();
QString& Sql();

// Sets Title and Sql, shows frmGridAll modally and, when the user picks a row, writes its code into
// `field` and posts Enter to it, so that the field's own Enter handling checks the code as if it had
// been typed. Answers whether a code was chosen.
bool Show(Services& services, QWidget* field, const QString& title, const QString& sql);

}  // namespace Lookup
