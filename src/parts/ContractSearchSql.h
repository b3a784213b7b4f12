#pragma once

#include <QString>

// The statements of the contract search and of its unit window. Filter texts keep their "%" and "_"
// wildcards and go through the quoting helper; every LIKE takes the dialect's one form.
namespace ContractSearchSql {

struct Filter {
    QString code;  // texts of one character are ignored
    QString shortDescription;
    QString description;
    QString centre;  // accounting centre of a unit row
    bool open = false;
    bool closed = false;
    // Units allowed for payables, receivables, accounting, budget, fixed assets (any of the checked).
    bool payables = false;
    bool receivables = false;
    bool accounting = false;
    bool budget = false;
    bool fixedAssets = false;
    bool contracts = false;  // only applications with contract information
};

QString Conditions(const Filter& filter, const QString& dbKind);
QString Statement(const Filter& filter, const QString& dbKind);

// The unit rows of one application.
QString UnitsStatement(const QString& application);

}  // namespace ContractSearchSql
