#pragma once

#include <QString>
#include <QStringList>

// The statement of the assets allocated per contract: the fixed assets moved to, or registered under,
// each contract of a range that has occurrences.
namespace AssetsPerContractSql {

// The orderings offered, in the list's order, and the ORDER BY keys each adds after the contract.
const QStringList& Orderings();
QString OrderingKeys(int ordering);

// `initial` and `final` are the contract codes as the fields hold them (15 characters); the asset
// statuses wanted: active, inactive or both.
QString Assets(const QString& initial, const QString& final, bool active, bool inactive, int ordering);

}  // namespace AssetsPerContractSql
