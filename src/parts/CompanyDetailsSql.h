#pragma once

#include "db/ResultSet.h"

#include <QString>

// The statements of the company details window and the display forms of its stored values. The
// company is always written as a one-letter type and a five-digit code.
namespace CompanyDetailsSql {

QString Register(const QString& type, const QString& code);
QString Holders(const QString& type, const QString& code);
QString Representative(const QString& representativeCode);
QString Credit(const QString& type, const QString& code);
QString CreditSituation(const QString& situation);
// `limitSql` is the credit limit already written as a positive SQL amount.
QString CreditRange(const QString& limitSql);
QString CollectionBank(const QString& type, const QString& code);
QString PaymentBank(const QString& type, const QString& code);
QString Pix(const QString& type, const QString& code);
QString AlternativeAddresses(const QString& type, const QString& code);

// The description of a code in one of the suite's code tables: "STEM", "ZONA", "TICO" or "MERC".
// Empty for any other key.
QString Description(const QString& tableKey, const QString& code);
QString DefaultAccount(const QString& company, const QString& kind);
// The company's own account at the default advance bank and agency.
QString AdvanceAccount(const QString& company, const QString& bank, const QString& agency, const QString& type,
                       const QString& code);

// The four statements of one side of the last documents: payables (DocumentoP, ParcelaP) or
// receivables (DocumentoR, ParcelaR), limited to the companies the user may work for. The value
// statements take the day's bounds as SQL date-time literals.
enum class Side { Payables, Receivables };
QString LastRegistration(Side side, const QString& type, const QString& code, const QString& userId);
QString RegistrationValue(Side side, const QString& type, const QString& code, const QString& userId,
                          const QString& dayStart, const QString& dayEnd);
QString LastSettlement(Side side, const QString& type, const QString& code, const QString& userId);
QString SettlementValue(Side side, const QString& type, const QString& code, const QString& userId,
                        const QString& dayStart, const QString& dayEnd);

// Stored "YYYYMMDD" as "DD/MM/YYYY"; "00/00/0000" when it is no valid date.
QString StoredDate(const QString& yyyymmdd);
// A date or date-time read from the database as "DDMMYYYY"; empty when blank or unreadable.
QString DatabaseDateDigits(const QString& text);
// A postal code zero-padded to 8 digits as "#####-###".
QString PostalCode(const QString& cep);
// The first company of the rows (SUPAEMPR columns) as the register and the details show it: the address
// in one line (the number zero-padded to five digits), and the tax number (the CPF of a person, "F",
// else the CNPJ), formatted.
QString AddressLine(const ResultSet& company);
QString TaxNumber(const ResultSet& company);
// A holder's telephone as "(##)####-####"; digits beyond the pattern widen its first group.
QString HolderPhone(const QString& phone);

}  // namespace CompanyDetailsSql
