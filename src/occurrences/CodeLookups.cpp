/*
 * Looks up names and checks keys in the session database, each lookup reading only the first row
 * of its query. readFirst runs the SQL and reports database errors with a source text. For the
 * occurrence type and status lookups an error also ends the program, once; after that every lookup
 * answers not found without reading. The name lookups go through remembered, which caches answers
 * by a kind letter plus arguments while memoOn_ is set, and each name lookup supplies its own
 * filler when nothing is found.
 */
#include "CodeLookups.h"

#include "CodeLookupsSql.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace {

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Exactly `width` characters.
QString Fixed(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' '), true); }

}  // namespace

CodeLookups::CodeLookups(std::function<void()> endProgram) : endProgram_(std::move(endProgram)) {}

CodeLookups::Read CodeLookups::readFirst(const QString& sql, const QString& errorSource, bool endsProgram, int column)
{
    Read answer;
    if (ended_)
        return answer;
    try {
        const ResultSet rows = SessionDatabase().read(sql);
        if (!rows.isEmpty()) {
            answer.found = true;
            answer.value = rows.value(0, column);
        }
    } catch (const DbError& e) {
        // NoCurrentRecord counts as an empty result and is not reported.
        if (e.number() == DbErrorNumber::NoCurrentRecord)
            return answer;
        ErrorInfo info = ErrorInfo::From(e);
        info.source = errorSource;
        ReportError(info);
        // ended_ makes the end happen only once, and the callback may be empty.
        if (endsProgram) {
            ended_ = true;
            if (endProgram_)
                endProgram_();
        }
    }
    return answer;
}

QString CodeLookups::remembered(const QString& key, const std::function<QString()>& ask)
{
    // With memoisation off, every call runs its query again.
    if (!memoOn_)
        return ask();
    const auto it = memo_.constFind(key);
    if (it != memo_.constEnd())
        return *it;
    const QString value = ask();
    memo_.insert(key, value);
    return value;
}

QString CodeLookups::SuiteCompanyName(const QString& code, const QString& kind)
{
    // Each cache key starts with its own letter and joins the parts with a 0x1f separator, keeping
    // keys of different lookups apart.
    return remembered(QStringLiteral("E\x1f") + kind + QChar(0x1f) + code, [&] {
        const Read r = readFirst(CodeLookupsSql::SuiteCompanyName(code, kind),
                                 QStringLiteral("Erro na obtenção da Empresa: ") + code, false);
        // A missing company gives a single blank.
        return r.found ? r.value : QStringLiteral(" ");
    });
}

QString CodeLookups::UnitName(const QString& company, const QString& unit, const QString& kind)
{
    return remembered(QStringLiteral("U\x1f") + kind + QChar(0x1f) + company + QChar(0x1f) + unit, [&] {
        const Read r = readFirst(CodeLookupsSql::UnitName(company, unit, kind),
                                 QStringLiteral("Erro na obtenção da Empresa/Unidade: ") + company + QLatin1Char('/') + unit,
                                 false);
        const QString missing = Blanks(kind == QLatin1String("A") ? 20 : 50);
        // Here a found but blank name counts as missing too: 20 blanks for kind "A", 50 for any
        // other kind.
        return r.value.trimmed().isEmpty() ? missing : r.value;
    });
}

QString CodeLookups::ApplicationName(const QString& contract, const QString& kind)
{
    return remembered(QStringLiteral("A\x1f") + kind + QChar(0x1f) + contract, [&] {
        const Read r = readFirst(CodeLookupsSql::ApplicationName(contract, kind),
                                 QStringLiteral("Erro na obtenção da aplicação: ") + contract, false);
        // Only a missing row gets blanks, 80 for kind "N" and 20 otherwise; a blank value that was
        // found is returned as it is.
        return r.found ? r.value : Blanks(kind == QLatin1String("N") ? 80 : 20);
    });
}

QString CodeLookups::OccurrenceTypeName(const QString& code)
{
    return remembered(QStringLiteral("T\x1f") + code, [&] {
        const Read r = readFirst(CodeLookupsSql::OccurrenceTypeName(code),
                                 QStringLiteral("Erro obtendo tipo da ocorrência: ") + code, true);
        // Found or not, the answer is exactly 20 characters: a 25-character name keeps its first
        // 20, "ABC" gets 17 trailing blanks, and a missing type becomes 20 blanks.
        return Fixed(r.found ? r.value : QString(), 20);
    });
}

QString CodeLookups::OccurrenceStatusName(const QString& code)
{
    return remembered(QStringLiteral("S\x1f") + code, [&] {
        const Read r = readFirst(CodeLookupsSql::OccurrenceStatusName(code),
                                 QStringLiteral("Erro obtendo status da ocorrência: ") + code, true);
        return Fixed(r.found ? r.value : QString(), 20);
    });
}

bool CodeLookups::UnitExists(const QString& company, const QString& unit)
{
    return readFirst(CodeLookupsSql::UnitExists(company, unit),
                     QStringLiteral("Erro na verificação da Empresa/Unidade: ") + company + QLatin1Char('/') + unit, false)
        .found;
}

bool CodeLookups::ApplicationAllowed(const QString& contract, const QString& contractCondition, const QString& company,
                                     const QString& detailCondition)
{
    const QString source = QStringLiteral("Erro na verificação da Empresa/Aplicação: ") + contract + QLatin1Char('/') + company;
    // Two reads are needed: the contract must be registered under its condition and then have a
    // detail row for the company. The first miss returns false without running the second query.
    if (!readFirst(CodeLookupsSql::ApplicationRegistered(contract, contractCondition), source, false).found)
        return false;
    return readFirst(CodeLookupsSql::ApplicationDetail(contract, company, detailCondition), source, false).found;
}

QString CodeLookups::ApplicationClosingDate(const QString& contract)
{
    // Reads column 1 of the first row; with no row the text "FALSE" comes back.
    const Read r = readFirst(CodeLookupsSql::ApplicationClosingDate(contract),
                             QStringLiteral("Erro na verificação do encerramento da Aplicação: ") + contract, false, 1);
    return r.found ? r.value : QStringLiteral("FALSE");
}

bool CodeLookups::ApplicationOfCompany(const QString& contract, const QString& companyType,
                                       const QString& companyCode)
{
    return readFirst(CodeLookupsSql::ApplicationOfCompany(contract, companyType, companyCode),
                     QStringLiteral("Erro na verificação de Cliente/Aplicação"), false)
        .found;
}
