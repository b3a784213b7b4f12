#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

// What the demo database holds. Every row follows from these values: the same options give the
// same database.
struct DemoOptions {
    std::uint64_t seed = 1;
    QDate today;               // reference date: late, on time and password renewals are relative to it
    int companies = 300;       // register companies of every kind
    int occurrences = 3000;    // spread over the clients
    int heavyCompany = 0;      // extra occurrences of client C 00001
    QString mailFolder;        // default folders of the e-mail attachments (PARAMIMPEMAIL)
    QString attachmentFolder;

    static constexpr int MinimumCompanies = 5;
};
