#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <functional>

class Database;
struct Services;

// The descriptions shown beside typed codes and the checks of contracts, asked of the suite's tables
// and the module's code tables through the services' database. Each answer is one read; a failed read
// shows the standard error box
// with the routine's own source text and gives the answer for a missing row. After an error in the
// occurrence type or status name the program cannot go on: `endProgram` runs (the screen closes the
// main window) and no further read is made.
class CodeLookups {
public:
    explicit CodeLookups(const Services& services, std::function<void()> endProgram = {});

    // The name (kind "N") or short name of a suite company; a single blank when it is not registered.
    QString SuiteCompanyName(const QString& code, const QString& kind);
    // The short name (kind "A", else 20 blanks) or name (else 50 blanks) of a unit.
    QString UnitName(const QString& company, const QString& unit, const QString& kind);
    // The description (kind "N", else 80 blanks) or abbreviation (else 20 blanks) of a contract.
    QString ApplicationName(const QString& contract, const QString& kind);
    // Exactly 20 characters: the description cut or padded, or blanks.
    QString OccurrenceTypeName(const QString& code);
    QString OccurrenceStatusName(const QString& code);

    bool UnitExists(const QString& company, const QString& unit);
    bool ApplicationAllowed(const QString& contract, const QString& contractCondition, const QString& company,
                            const QString& detailCondition);
    // "FALSE" for an open or unregistered contract, otherwise its closing date "YYYYMMDD" as stored.
    QString ApplicationClosingDate(const QString& contract);
    bool ApplicationOfCompany(const QString& contract, const QString& companyType, const QString& companyCode);

    // Inside a memo scope: reads the occurrence types and statuses whole, two reads in place of two
    // per code (on a server every read costs its round trips); on SQLite and PostgreSQL one read, which
    // brings the short names of the suite's companies and units as well (small tables, whose codes a
    // list repeats). A code not found there, or a failed read, is asked on its own as without the
    // preload.
    void PreloadListNames(const QString& dbKind);

    // While a scope lives the five descriptions are remembered by their arguments, so that filling a
    // list asks the database once per code.
    class MemoScope {
    public:
        explicit MemoScope(CodeLookups& lookups) : lookups_(lookups) { lookups_.memoOn_ = true; }
        ~MemoScope()
        {
            lookups_.memoOn_ = false;
            for (auto& memo : lookups_.memos_)
                memo.clear();
            lookups_.lastAnswers_ = {};
        }
        MemoScope(const MemoScope&) = delete;
        MemoScope& operator=(const MemoScope&) = delete;

    private:
        CodeLookups& lookups_;
    };

private:
    // A field of the first row of `sql`. 3021 is no error; other errors are reported with the source
    // text and answered as a missing row.
    struct Read {
        bool found = false;
        QString value;
    };
    Read readFirst(const QString& sql, const QString& errorSource, bool endsProgram, int column = 0);
    // One memo per description and kind ("any other kind" reads the same column, so it shares one).
    enum Memo { CompanyName, CompanyShortName, UnitShortName, UnitFullName, ApplicationDescription,
                ApplicationAbbreviation, TypeName, StatusName, MemoCount };
    template <typename Ask>
    QString remembered(Memo memo, const QString& key, Ask ask);

    Database& db() const;
    const Services& services_;
    std::function<void()> endProgram_;
    bool ended_ = false;
    bool memoOn_ = false;
    struct LastAnswer {
        bool valid = false;
        QString key;
        QString value;
    };
    std::array<QHash<QString, QString>, MemoCount> memos_;
    std::array<LastAnswer, MemoCount> lastAnswers_;
};
