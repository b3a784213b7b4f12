#pragma once

#include "CommercialActionSql.h"
#include "db/ResultSet.h"

#include <QString>
#include <QStringList>

#include <optional>

class Database;

// The commercial actions' work with the database: the reads behind the field checks and the walk
// between clients; the periods of one key (client, serving company, unit, promoter and action type)
// never share a day, and an action is written, changed or deleted together with all its observation
// lines, in one transaction. No widgets: the screen maps its fields to these and shows what they answer.
// A lock by another workstation is an answer; any other database error is thrown, for the screen's
// error policy.
namespace CommercialActionRules {

// --- the field checks: what is stored of a typed code, none when it is not stored ---
// A client ("C") or promoter ("R") of the company register.
struct Party {
    QString name;
    bool inactive = false;  // its status is an inactive one
};
std::optional<Party> FindParty(Database& db, const QString& type, const QString& code);
std::optional<QString> ServingCompanyName(Database& db, const QString& company);
std::optional<QString> ActionTypeDescription(Database& db, const QString& action);
std::optional<QString> FamilyDescription(Database& db, const QString& family);

// The start of a period, as the start-date field checks it.
enum class Start {
    Existing,  // an action of the key begins on that day: it is the one to change or delete
    Taken,     // the day lies inside another action of the key
    Free,      // a new action may begin there
};
Start CheckStart(Database& db, const CommercialActionSql::Key& key, const QString& start);

// A whole period start..end ("YYYYMMDD").
enum class Period {
    Accepted,
    StartAfterEnd,
    Collides,  // another action of the key shares at least one day with it
};
// An action's stored period is accepted as it is; any new or changed period must not share a day
// with another action of the key (the action that begins on `start` itself is not another one).
Period CheckPeriod(Database& db, const CommercialActionSql::Key& key, const QString& start, const QString& end);

enum class Written {
    Saved,
    Locked,    // another workstation holds the rows: nothing was written
    Collides,  // another action of the key took days of the period meanwhile: nothing was written
    Exists,    // Insert: an action of the key with that start was stored meanwhile
    Gone,      // Update: the action was deleted meanwhile
};

// The action and its observation pieces (at most 99 are stored), in one transaction.
Written Insert(Database& db, const CommercialActionSql::Record& record, const QStringList& observationPieces);
// The action's end and family, and its observation lines replaced by the pieces, in one transaction.
Written Update(Database& db, const CommercialActionSql::Record& record, const QStringList& observationPieces);

enum class Deletion {
    Deleted,
    Locked,
    Refused,  // rows of other tables refer to the action: nothing was deleted
};
// The action with its observation lines, in one transaction. An action already gone is Deleted.
Deletion Delete(Database& db, const CommercialActionSql::Key& key, const QString& start);

// The stored action of the key that begins on `start`, or an empty result.
ResultSet FindAction(Database& db, const CommercialActionSql::Key& key, const QString& start);

// The action's observation: its lines joined in line order.
QString Observation(Database& db, const CommercialActionSql::Key& key, const QString& start);

// The first action of the client that neighbours the given one; past the last client (or before the
// first) the walk comes round from the other end. Empty when no client has an action.
ResultSet NeighbourClient(Database& db, CommercialActionSql::Direction direction, const QString& dbKind,
                          const QString& client);

}  // namespace CommercialActionRules
