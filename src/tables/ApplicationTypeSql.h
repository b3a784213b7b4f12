#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// Statements of the response hours per contract and occurrence type (APLTIPOOCOR) and of their copy
// to other contracts, with the conversions of the values they store.
namespace ApplicationTypeSql {

inline constexpr int ContractWidth = 15;
inline constexpr int TypeWidth = 10;
inline constexpr int ObservationWidth = 30;
inline constexpr int MaxHours = 100000;

// Wrap-round sentinels of the walk by contract.
inline const QString LastContractSentinel = QStringLiteral("ZZZZZZZZZZZZZZZ");
inline const QString FirstContractSentinel = QString(ContractWidth, QLatin1Char(' '));

// A code or text as stored: apostrophes blanked, padded with blanks or cut to the width.
QString Normalised(const QString& text, int width);

// The extra condition of the contract check: the contract has contract information.
QString ContractInformationCondition();

// Lookup lists: contracts with occurrences (and how many), active occurrence types.
QString ContractsWithOccurrences();
QString ActiveTypes();

QString Grid(const QString& contract);
QString Row(const QString& contract, const QString& type);
QString Type(const QString& type);
QString PreviousContract(const QString& contract);
QString NextContract(const QString& contract);

// Writes; {today} is the server date as the product's date literal.
QString Insert(const QString& contract, const QString& type, int hours, const QString& observation,
               const QDate& today, const QString& userId, const QString& dbKind);
QString Update(const QString& contract, const QString& type, int hours, const QString& observation,
               const QDate& today, const QString& userId, const QString& dbKind);
QString Delete(const QString& contract, const QString& type);

// The copy to other contracts.
QString CopySourceRows(const QString& source);
QString CopyTargets(const QString& initial, const QString& final, const QString& source);
QString CopyDeleteTarget(const QString& target);
QString CopyAllRows(const QString& target, const QString& source, const QDate& today, const QString& userId,
                    const QString& dbKind);
QString CopyMissingRows(const QString& target, const QString& source, const QDate& today, const QString& userId,
                        const QString& dbKind);

// The whole hours of a typed text read the Brazilian way ("1.500" and "1500,9" are 1500): its integer
// part. Empty text is 0 hours; a text that is no number gives nothing.
std::optional<qint64> TypedHours(const QString& text);

// Hours as the screen shows them: "##,##0" with the Brazilian grouping (1500 -> "1.500").
QString ShownHours(qint64 hours);

}  // namespace ApplicationTypeSql
