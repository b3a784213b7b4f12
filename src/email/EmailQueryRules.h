#pragma once

#include "EmailQuerySql.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class Database;
class RowView;

// The e-mail query without its window: the checks of the parameters, the user's address, the grid
// row of a mail, which received mails belong to the user, and the texts of the report.
namespace EmailQueryRules {

// The parameters as typed: the digits of the date and hour fields and the two boxes.
struct Period {
    QString fromDate;
    QString toDate;
    QString fromHour;
    QString toHour;
    bool sent = true;
    bool received = true;
};

enum class Field { None, FromDate, ToDate, FromHour, ToHour, Boxes };

struct Check {
    Field field = Field::None;  // the field the message is about (None: all passed)
    QString message;
    Period normalised;  // dates as DDMMYYYY, hours padded to HHMM, as far as the checks went
    bool ok() const { return field == Field::None; }
};

inline const QString InvalidDate = QStringLiteral("Data inválida, formato incorreto");
inline const QString FinalBeforeInitial = QStringLiteral("Data final deve ser maior ou igual a data inicial");
inline const QString InvalidHour = QStringLiteral("Hora inválida. Corrija e tente novamente.");
inline const QString HourWithoutDate =
    QStringLiteral("Para informar a hora deverá ser informada a data. Corrija e tente novamente.");
inline const QString InitialHourAfterFinal = QStringLiteral("Hora inicial maior que hora final. Corrija e tente novamente.");
inline const QString NoBox = QStringLiteral("Pelo menos um status de email deverá ser escolhido");
inline const QString NoAddress = QStringLiteral("Não existe e-mail cadastrado para o usuário");

// An hour typed with fewer than 4 digits gets leading zeros ("930" is "0930"); nothing when it is no
// hour from 00:00 to 23:59 ("2400", "1260").
std::optional<QString> NormalisedHour(const QString& digits);

// The checks in the screen's order, up to and including `last` (Enter in a field checks up to it).
Check Validate(const Period& typed, Field last = Field::Boxes);

// The user's address in the register, trimmed; nothing when the user has no row there.
std::optional<QString> ReadUserAddress(Database& db, const QString& userId);

// Whether `address` is one of the addresses of the lists (separated by ";" or ",", blanks around
// them and a name before "<address>" allowed), without regard to case.
bool IsAddressedTo(const QString& address, const QStringList& lists);

constexpr int GridColumns = 23;
using GridRow = std::array<QString, GridColumns>;

// The 23 cells of one row of the statement: the shown columns 0 to 9 (texts right-trimmed), the
// date's sort key in 10, and the stored values by which the body is read back in 11 to 22.
GridRow RowCells(const RowView& row);

// Whether a row goes on the grid: every sent mail, and a received one when the user's address is one
// of its recipients (not merely part of another address).
bool BelongsToUser(const GridRow& cells, const QString& address);

// Reads the mailbox row by row (the callback answers false to stop early), leaving out the received
// mails addressed to others. Database errors are thrown (DbError).
void ReadMailbox(Database& db, const EmailQuerySql::Filter& filter, const QString& address, const QString& dbKind,
                 const std::function<bool(const GridRow&)>& onRow);

// The report's texts.
QString ReportTitle(bool sent, bool received);
// "REGISTRO DE: 05/01/2024 08:00 ATÉ ..." and the variants for one date or none.
QString PeriodText(const EmailQuerySql::Filter& filter);
// "SELECIONADO POR" with " DE ", " PARA ", " ASSUNTO ", " MENSAGEM " for the filters given, or a blank.
QString SelectedBy(const EmailQuerySql::Filter& filter);

struct Headings {
    QString recipients;  // line 1 at column 4
    QString copies;      // line 2 at column 12
    QString moment;      // line 2 at column 138
};
Headings ReportHeadings(bool sent, bool received);

}  // namespace EmailQueryRules
