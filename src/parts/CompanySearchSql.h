#pragma once

#include <QString>

// The statement of the company search. The filter texts keep their "%" and "_" wildcards; every text
// goes through the quoting helper, so an apostrophe becomes a blank instead of ending the literal.
// Every LIKE takes the dialect's one form (Sql dialect helpers): the padded column compared without its
// trailing blanks where the engine needs it.
namespace CompanySearchSql {

struct Filter {
    // The checked type boxes, in the order F, C, T, R, O: the letters ("FC" = suppliers and clients).
    QString types;
    QString code;       // "00000" or a text of one character: no condition
    QString shortName;  // texts of one character (such as "%") are ignored
    QString legalName;
    QString cnpj;       // matched after the leading position of the stored CNPJ
    QString cpf;
    bool active = true;
    bool inactive = true;
};

// "WHERE AEMPR_TIPO IN ('F','C') " followed by the conditions of the filled filters.
QString Conditions(const Filter& filter, const QString& dbKind);

QString Statement(const Filter& filter, const QString& dbKind);

}  // namespace CompanySearchSql
