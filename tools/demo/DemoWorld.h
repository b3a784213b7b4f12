#pragma once

#include "DemoVocabulary.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The keys generated so far, so that every later table refers to rows that exist.
struct DemoWorld {
    struct SuiteCompany {
        QString code;  // 2
        QString name;
        QString shortName;
        QStringList units;  // 8 each, blank-padded
        QString bank;       // of its advance account
        QString agency;     // 10, blank-padded
    };
    struct User {
        QString id;  // trimmed; padded to 15 when written
        QString name;
        QString email;  // empty: the user cannot send mail
        bool active = true;
    };
    struct Company {
        QChar kind;  // C F T R O
        int code = 0;
        QString legalName;
        QString shortName;
        QStringList contacts;  // 1 to 3 names
        QStringList emails;    // addresses of its people
        QString domain;
        bool person = false;  // CPF instead of CNPJ
        const DemoVocabulary::City* city = nullptr;
        QDate registered;
        int representative = -1;  // company index of its representative (clients)
    };
    struct ContractDetail {
        int company = 0;  // suite company index
        QString unit;
    };
    struct Contract {
        QString code;  // trimmed; padded to 15 when written
        int client = 0;  // company index
        QDate start;
        bool closed = false;
        QDate closedOn;  // invalid for an open contract, or a closed one without closing date
        std::vector<ContractDetail> details;
    };
    struct Resource {
        QString code;  // 10
        int company = 0;
        QString unit;  // unit of measure of its group, 4
        bool timeRange = true;  // hours (HORA) or a quantity in its unit
    };
    struct OccurrenceRef {
        int client = 0;  // company index
        int number = 0;
        QString description;
        int responsible = 0;  // user index
        QDate registered;
    };

    QDate today;
    std::vector<SuiteCompany> suiteCompanies;
    std::vector<User> users;
    std::vector<int> activeUsers;  // users that can be made responsible
    int demoUser = 0;

    std::vector<Company> companies;
    std::vector<int> clients;          // company indexes of kind C, client C 00001 first
    std::vector<int> representatives;  // kind R
    std::vector<int> suppliers;        // kind F

    QStringList openStatuses;    // STATUSOCOR codes for open occurrences
    QStringList closedStatuses;  // and for concluded ones
    QStringList followUpStatuses;
    QStringList types;           // active TIPOOCOR codes
    QStringList inactiveTypes;
    QStringList actionTypes;     // GRLAACCO
    QStringList families;        // GRLAFAVE
    QStringList activities;      // CADATIVIDADE
    std::vector<QStringList> assetStatuses;  // STATUSBEM codes per suite company

    std::vector<Contract> contracts;
    std::vector<std::vector<int>> contractsOfClient;  // by position in `clients`
    std::vector<int> responseHours;                   // contracts x types, -1 without a row
    std::vector<Contract> internalApplications;       // of the suite companies themselves, no INFOCONTR row

    std::vector<Resource> resources;
    std::vector<std::vector<int>> resourcesOfCompany;  // by suite company index

    std::vector<OccurrenceRef> mailSamples;  // a few occurrences for the mail queue
};
