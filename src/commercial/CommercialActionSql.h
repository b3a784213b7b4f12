#pragma once

#include "core/ObservationLines.h"

#include <QString>
#include <QStringList>

// The statements of the commercial actions (VNDAACOM) and their observation lines (VNDAACOB), and the
// rules that shape the values they store. Codes are padded to their column widths here: client and
// promoter zero-padded on the left to 5, the others blank-padded on the right; dates are "YYYYMMDD".
// Values are neutralised (apostrophes and NULs become blanks).
namespace CommercialActionSql {

inline constexpr int CompanyWidth = 2;
inline constexpr int UnitWidth = 8;
inline constexpr int PartyWidth = 5;  // client and promoter codes
inline constexpr int ActionWidth = 2;
inline constexpr int FamilyWidth = 10;

using ObservationLines::ObservationMaxCharacters;
using ObservationLines::ObservationMaxLines;
using ObservationLines::ObservationPieceWidth;

// An action without its start: the columns its periods must not collide within.
struct Key {
    QString company;       // serving company, 2
    QString unit;          // 8
    QString clientType;    // "C"
    QString client;        // 5 digits
    QString promoterType;  // "R"
    QString promoter;      // 5 digits
    QString action;        // action type, 2
};

// One action as stored.
struct Record {
    Key key;
    QString start;   // YYYYMMDD, part of the key
    QString end;     // YYYYMMDD
    QString family;  // sales family, 10
};

// --- the field checks ---
QString Company(const QString& type, const QString& code);  // client or promoter in SUPAEMPR
QString StatusInactive(const QString& status);
QString ServingCompany(const QString& company);
QString ActionType(const QString& action);
QString Family(const QString& family);

// --- the periods ---
// The action of the key with exactly this start.
QString Find(const Key& key, const QString& start);
// The action of the key with exactly this start and end.
QString FindPeriod(const Key& key, const QString& start, const QString& end);
// Another action of the key whose period contains the day.
QString Containing(const Key& key, const QString& day);
// Another action of the key (another start than `start`) sharing at least one day with start..end.
QString Overlapping(const Key& key, const QString& start, const QString& end);

// --- the grid, the observation and the walk between clients ---
QString Listing(const QString& clientType, const QString& client);
QString Observations(const Key& key, const QString& start);
enum class Direction { Previous, Next };
QString Neighbour(Direction direction, const QString& dbKind, const QString& clientType, const QString& client);

// --- writes ---
QString Insert(const Record& record);
QString Update(const Record& record);
QString Delete(const Key& key, const QString& start);
QString DeleteObservations(const Key& key, const QString& start);
QStringList InsertObservations(const Key& key, const QString& start, const QStringList& pieces);

// --- the lists behind F2 ---
QString ServingCompanyList();
QString UnitList(const QString& company);
QString ActionTypeList();
QString FamilyList();

// --- value rules ---
// The observation is stored in the suite's observation lines.
using ObservationLines::CleanObservation;
using ObservationLines::ObservationPieces;
using ObservationLines::PadObservationLine;
// "YYYYMMDD" from a field's "DDMMYYYY", and back.
QString StoredDate(const QString& ddmmyyyy);
QString FieldDigits(const QString& yyyymmdd);
// "DD/MM/YYYY" from "YYYYMMDD" as the grid shows it.
QString GridDate(const QString& yyyymmdd);

}  // namespace CommercialActionSql
