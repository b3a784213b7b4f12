#pragma once

#include <QDate>
#include <QString>

// The statements of the company e-mail addresses (table InfoEmailCFT) and of the checks that lead to
// them. Every value enters the text through the quoting helper, padded or cut to its column width.
namespace CompanyEmailSql {

inline constexpr int KindWidth = 1;
inline constexpr int CodeWidth = 5;
inline constexpr int AddressWidth = 50;
inline constexpr int NameWidth = 50;
inline constexpr int UserWidth = 15;

// True for the company kinds the suite knows: C, F, T, R and O.
bool IsCompanyKind(const QString& kind);

// The user's right on the kind's companies, as REG. Empty for a kind that names no rights column.
QString KindRight(const QString& user, const QString& kind);

QString Company(const QString& kind, const QString& code);
QString StatusInactive(const QString& status);

// Every address of the company, by address.
QString Addresses(const QString& kind, const QString& code);
QString Address(const QString& kind, const QString& code, const QString& address);
// The company before or after kind+code among those that have addresses (the key joined as text).
QString Previous(const QString& dbKind, const QString& kind, const QString& code);
QString Next(const QString& dbKind, const QString& kind, const QString& code);
QString Grid(const QString& kind, const QString& code);

struct AddressRow {
    QString kind;
    QString code;
    QString address;
    QString name;
    bool envio = true;
    bool resposta = true;
};

QString Insert(const AddressRow& row, const QDate& today, const QString& user, const QString& dbKind);
QString Update(const AddressRow& row, const QDate& today, const QString& user, const QString& dbKind);
QString Delete(const QString& kind, const QString& code, const QString& address);

}  // namespace CompanyEmailSql
