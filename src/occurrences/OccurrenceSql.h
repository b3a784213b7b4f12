#pragma once

#include "core/ObservationLines.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The statements of the occurrence register and the rules that shape the values it stores.
// The client company is always a one-letter type and a five-digit code; the occurrence number is ten
// characters. Values are neutralised here (apostrophes and NULs become blanks).
namespace OccurrenceSql {

struct Key {
    QString type;    // one character
    QString code;    // five digits
    QString number;  // ten characters
};

// What the register writes into CADOCOR. Dates are digits as the fields give them.
struct Record {
    Key key;
    QString description;     // 80
    QString clientContact;   // RespOcor, 20
    QString occurrenceType;  // 10
    QString status;          // 2
    QDateTime registration;  // Cadastro, seconds 00
    QDateTime forecast;      // Prevista, seconds 00
    QString conclusion;      // DDMMYYYY, empty while open
    QString responsible;     // 15
    QString application;     // 15
    QString servingCompany;  // 2
    QString unit;            // 8
    QString userId;
    QString today;           // DDMMYYYY
};

// --- the client company and its header ---
QString Company(const QString& type, const QString& code);
QString RepresentativeName(const QString& representative);
QString LastOrder(const QString& type, const QString& code);
QString LastInvoice(const QString& code);
QString CompanyStatus(const QString& status);
QString ActiveCommercialActions(const QString& type, const QString& code, const QString& todayYmd);

enum class Counter { Total, Pending, Late, Concluded };
QString Count(Counter counter, const QString& type, const QString& code, const QString& nowSql);
// The four counts in one row (NumTotal, NumPendentes, NumAtrasadas, NumConcluidas): one statement in
// place of four, for the engines whose statements are the program's own.
QString Counts(const QString& type, const QString& code, const QString& nowSql);

// --- the grid and the neighbouring companies ---
QString Listing(const QString& type, const QString& code);
enum class Direction { Previous, Next };
QString Neighbour(Direction direction, const QString& dbKind, const QString& type, const QString& code);

// --- one occurrence ---
QString Find(const Key& key);
QString HighestNumber(const QString& type, const QString& code);
// The first statement of a transaction that numbers a new occurrence of the client on PostgreSQL: an
// advisory lock of the client alone, so that the transaction waits while another workstation numbers
// one of the same client, until that one commits. Empty for the other products, which rely on the
// numbering retry (on SQLite the insert waits for the database's one writer anyway).
QString NumberingLock(const QString& dbKind, const QString& type, const QString& code);
QString Observations(const Key& key);
enum class EntryDate { Any, BeforeRegistration, AfterConclusion };
// `dateSql` is the date literal the kind compares with (unused for Any).
QString TimeEntries(const Key& key, EntryDate kind, const QString& dateSql);
QString ResponseCount(const Key& key);
QString ResponseHours(const QString& application, const QString& occurrenceType);

// --- the field checks ---
QString ServingCompany(const QString& company);
QString OccurrenceType(const QString& type);
QString Status(const QString& status);
QString ActiveUser(const QString& user);
// The conditions the application check adds to the contract look-up: a contract of the serving company
// holds the application; the unit may record time on it.
QString ApplicationWithContract(const QString& servingCompany);
QString UnitAllowsApplication(const QString& unit);

// --- writes ---
QString Insert(const Record& record, const QString& dbKind);
// The application is left alone when the occurrence has time entries; the conclusion when none is given.
QString Update(const Record& record, bool withApplication, const QString& dbKind);
QString DeleteObservations(const Key& key);
QStringList InsertObservations(const Key& key, const QStringList& pieces);
// The children and then the occurrence, in the order the delete must run.
QStringList DeleteOccurrence(const Key& key);

// --- the lists behind F2 and F3 ---
QString NumberList(const QString& type, const QString& code);
QString ServingCompanyList();
QString UnitList(const QString& servingCompany);
QString StatusList();
QString TypeList();
QString UserList();
QString OpenApplicationsOfClient(const QString& type, const QString& code);

// --- value rules ---
// The observation is stored in the suite's observation lines.
using ObservationLines::CleanObservation;
using ObservationLines::ObservationMaxCharacters;
using ObservationLines::ObservationPieces;
using ObservationLines::PadObservationLine;


}  // namespace OccurrenceSql
