#pragma once

#include "CompanyDetailsSql.h"

#include <QString>

#include <array>
#include <optional>

class Database;

// The company details window's reads, one per box, each answered as the box shows it. No widgets;
// database errors are thrown (DbError) for the window's error policy. The company is a one-letter type
// and a five-digit code.
namespace CompanyDetailsRules {

struct Contact {
    QString name;
    QString phone;
    QString telex;
    QString fax;  // the third contact has none
};

struct Register {
    QString name;
    QString shortName;
    QString address;
    QString taxNumber;
    QString municipalRegistration;
    QString stateRegistration;
    QString registered;  // DD/MM/YYYY
    QString updated;
    QString status;      // "code - description"
    QString representative;
    std::array<Contact, 3> contacts;
};
// Empty when the company is not in the register.
std::optional<Register> ReadRegister(Database& db, const QString& type, const QString& code);

struct Holder {
    QString name;
    QString taxNumber;  // the CNPJ or the CPF, whichever alone is set; empty otherwise
    QString phone;
    QString email;
};
// Empty holders when the company has none registered.
std::array<Holder, 3> ReadHolders(Database& db, const QString& type, const QString& code);

struct Representative {
    QString name;
    QString zone;        // "code - description"
    QString commission;  // "code - description"
};
// Empty when the representative is not registered as one.
std::optional<Representative> ReadRepresentative(Database& db, const QString& representativeCode);

struct Credit {
    QString market;     // "code - description"
    QString situation;  // "code - name", or the code alone when it names no situation
    QString range;      // the limit's range as "code - description"; empty when none holds it
};
std::optional<Credit> ReadCredit(Database& db, const QString& type, const QString& code);

struct BankAccount {
    QString bank;
    QString agency;
    QString account;
    QString form;  // the collection's portfolio or the payment form; empty for an advance account
};
BankAccount CollectionBank(Database& db, const QString& type, const QString& code);
BankAccount PaymentBank(Database& db, const QString& type, const QString& code);

// The suite company's default advance account (bank, agency and account joined); empty when none is
// registered.
std::optional<QString> DefaultAdvanceAccount(Database& db, const QString& company);
// The company's own account at the default advance account's bank and agency; empty when it has none.
BankAccount AdvanceAccount(Database& db, const QString& company, const QString& defaultAccount, const QString& type,
                           const QString& code);

QString Pix(Database& db, const QString& type, const QString& code);

// The last day a document was registered, or an installment settled, and that day's total.
struct LastDay {
    QString date;    // DD/MM/YYYY; empty when there is none
    QString amount;  // formatted; zero when there is no day
};
struct LastDocuments {
    LastDay registered;
    LastDay settled;
};
LastDocuments ReadLastDocuments(Database& db, CompanyDetailsSql::Side side, const QString& type, const QString& code,
                                const QString& userId);

}  // namespace CompanyDetailsRules
