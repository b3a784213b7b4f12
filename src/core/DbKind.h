#pragma once

#include <QString>

// The database products a configuration file may name. The first six are the suite's historical
// products; SQLITE (embedded, one file) and POSTGRESQL (shared server) are the engines this program
// runs on. Statements that switch on the product give these two the branch of "the other products"
// unless that branch does not run on them.
namespace DbKind {

inline const QString SqlServer = QStringLiteral("SQLSERVER");
inline const QString SybaseSrv = QStringLiteral("SYBASESRV");
inline const QString SybaseAny = QStringLiteral("SYBASEANY");
inline const QString Oracle = QStringLiteral("ORACLE");
inline const QString SqlBase = QStringLiteral("SQLBASE");
inline const QString Access = QStringLiteral("ACCESS");
inline const QString Sqlite = QStringLiteral("SQLITE");
inline const QString Postgresql = QStringLiteral("POSTGRESQL");

// Compared case-sensitively and whole, as stored in the configuration file.
bool isKnown(const QString& kind);
bool isTransactSql(const QString& kind);  // SQLSERVER or SYBASESRV
// SQLITE or POSTGRESQL: the engines whose statements this program may write its own way, as long as
// they answer the same rows.
bool isOwnEngine(const QString& kind);

}  // namespace DbKind
