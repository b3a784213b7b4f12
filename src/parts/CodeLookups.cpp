/*
 * Answers the descriptions shown beside codes, and the existence checks for units and contracts,
 * each with a first-row read through readFirst. readFirst reports a database error with the
 * caller's source text, answers it as a missing row, and for the type and status names marks the
 * lookups ended so that no later read is made. Inside a MemoScope, remembered keeps each
 * description in a per-kind hash and also keeps the last answer. PreloadListNames can fill those
 * hashes in bulk, but only while a scope is alive. When the scope ends, all remembered answers are
 * dropped.
 */
#include "CodeLookups.h"

#include "CodeLookupsSql.h"
#include "core/Characters.h"
#include "core/DbKind.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace {

// n blank characters, the answer for a missing description.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Exactly `width` characters.
QString Fixed(const QString& text, int width) { return Characters::PadRight(text, width); }

}  // namespace

// Only a reference to the services is kept, so they must outlive this object. endProgram may be
// empty.
CodeLookups::CodeLookups(const Services& services, std::function<void()> endProgram)
    : services_(services), endProgram_(std::move(endProgram))
{
}

Database& CodeLookups::db() const
{
    return DatabaseOf(services_);
}

// Once ended_ is set, every read answers "not found" without touching the database. The value is
// taken from `column` of the first row.
CodeLookups::Read CodeLookups::readFirst(const QString& sql, const QString& errorSource, bool endsProgram, int column)
{
    Read answer;
    if (ended_)
        return answer;
    try {
        const ResultSet rows = db().readFirst(sql);
        if (!rows.isEmpty()) {
            answer.found = true;
            answer.value = rows.value(0, column);
        }
    } catch (const DbError& e) {
        ErrorInfo info = ErrorInfo::From(e);
        info.source = errorSource;
        ReportError(services_, info);
        if (endsProgram) {
            // ended_ is set before endProgram_ runs, so any lookup made while the program closes
            // is skipped.
            ended_ = true;
            if (endProgram_)
                endProgram_();
        }
    }
    return answer;
}

// Outside a scope, every call asks the database. Inside one, any answer is stored, including the
// blank answer given after a failed read, so a code is asked at most once per scope.
template <typename Ask>
QString CodeLookups::remembered(Memo memo, const QString& key, Ask ask)
{
    if (!memoOn_)
        return ask();
    // A list often repeats the code of the row before: that answer is at hand without hashing.
    LastAnswer& last = lastAnswers_[memo];
    if (last.valid && last.key == key)
        return last.value;
    QHash<QString, QString>& known = memos_[memo];
    auto it = known.constFind(key);
    if (it == known.constEnd())
        it = known.insert(key, ask());
    last = {true, key, *it};
    return last.value;
}

// Kind "N" uses the full-name memo, and any other kind the short-name memo. A company that is not
// found gives a single blank.
QString CodeLookups::SuiteCompanyName(const QString& code, const QString& kind)
{
    const bool full = kind == QLatin1String("N");
    return remembered(full ? CompanyName : CompanyShortName, code, [&] {
        const Read r = readFirst(CodeLookupsSql::SuiteCompanyName(code, kind),
                                 QStringLiteral("Erro na obtenção da Empresa: ") + code, false);
        return r.found ? r.value : QStringLiteral(" ");
    });
}

QString CodeLookups::UnitName(const QString& company, const QString& unit, const QString& kind)
{
    const bool brief = kind == QLatin1String("A");
    // Company and unit are joined by the 0x1f separator, so company "AB" with unit "C" and company
    // "A" with unit "BC" stay distinct keys. A blank name is answered like a missing one.
    return remembered(brief ? UnitShortName : UnitFullName, company + QChar(0x1f) + unit, [&] {
        const Read r = readFirst(CodeLookupsSql::UnitName(company, unit, kind),
                                 QStringLiteral("Erro na obtenção da Empresa/Unidade: ") + company + QLatin1Char('/') + unit,
                                 false);
        const QString missing = Blanks(kind == QLatin1String("A") ? 20 : 50);
        return r.value.trimmed().isEmpty() ? missing : r.value;
    });
}

QString CodeLookups::ApplicationName(const QString& contract, const QString& kind)
{
    const bool full = kind == QLatin1String("N");
    return remembered(full ? ApplicationDescription : ApplicationAbbreviation, contract, [&] {
        const Read r = readFirst(CodeLookupsSql::ApplicationName(contract, kind),
                                 QStringLiteral("Erro na obtenção da aplicação: ") + contract, false);
        // A missing contract gives blanks, but a registered blank description is returned as
        // stored.
        return r.found ? r.value : Blanks(kind == QLatin1String("N") ? 80 : 20);
    });
}

QString CodeLookups::OccurrenceTypeName(const QString& code)
{
    // A failed read here ends the program. The answer is always fixed at 20 characters, and a
    // missing type gives blanks.
    return remembered(TypeName, code, [&] {
        const Read r = readFirst(CodeLookupsSql::OccurrenceTypeName(code),
                                 QStringLiteral("Erro obtendo tipo da ocorrência: ") + code, true);
        return Fixed(r.found ? r.value : QString(), 20);
    });
}

QString CodeLookups::OccurrenceStatusName(const QString& code)
{
    return remembered(StatusName, code, [&] {
        const Read r = readFirst(CodeLookupsSql::OccurrenceStatusName(code),
                                 QStringLiteral("Erro obtendo status da ocorrência: ") + code, true);
        return Fixed(r.found ? r.value : QString(), 20);
    });
}

// This does nothing outside a scope or after an end. Rows are gathered into local hashes first and
// merged at the end, so a failed read adds nothing partial.
void CodeLookups::PreloadListNames(const QString& dbKind)
{
    if (!memoOn_ || ended_)
        return;
    // Each name as its own read answers it.
    const auto typeOrStatus = [](QStringView name) { return Fixed(name.toString(), 20); };
    const auto unitShortName = [](QStringView name) { return name.trimmed().isEmpty() ? Blanks(20) : name.toString(); };
    const auto read = [&](const QString& sql, const std::function<void(const RowView&)>& take) {
        try {
            db().readEach(sql, [&](const RowView& row) {
                take(row);
                return true;
            });
            return true;
        } catch (const DbError&) {
            return false;  // each code is asked on its own, and that read reports its error
        }
    };
    std::array<QHash<QString, QString>, MemoCount> names;
    // The first character of column 0 tags the row: T type, S status, E company, U unit. Column 1
    // holds the code, column 2 the unit and column 3 the name. Unit keys are built exactly as
    // UnitName builds them.
    if (DbKind::isOwnEngine(dbKind)) {
        const bool done = read(CodeLookupsSql::ListNames(), [&](const RowView& row) {
            const QString code = row.view(1).toString();
            switch (row.view(0).isEmpty() ? u' ' : row.view(0).front().unicode()) {
            case u'T': names[TypeName].insert(code, typeOrStatus(row.view(3))); break;
            case u'S': names[StatusName].insert(code, typeOrStatus(row.view(3))); break;
            case u'E': names[CompanyShortName].insert(code, row.view(3).toString()); break;
            case u'U': names[UnitShortName].insert(code + QChar(0x1f) + row.view(2).toString(), unitShortName(row.view(3))); break;
            default: break;
            }
        });
        // If the single read fails, nothing at all is merged.
        if (!done)
            return;
    } else {
        for (const auto& [memo, sql] : {std::pair{TypeName, CodeLookupsSql::OccurrenceTypeNames()},
                                        std::pair{StatusName, CodeLookupsSql::OccurrenceStatusNames()}}) {
            const bool done = read(sql, [&](const RowView& row) {
                names[memo].insert(row.view(0).toString(), typeOrStatus(row.view(1)));
            });
            // A failed read drops only its own hash, and the other one is still merged.
            if (!done)
                names[memo].clear();
        }
    }
    // Preloaded names are added to the memos. Codes not listed are still asked one by one.
    for (int memo = 0; memo < MemoCount; ++memo)
        memos_[memo].insert(names[memo]);
}

bool CodeLookups::UnitExists(const QString& company, const QString& unit)
{
    return readFirst(CodeLookupsSql::UnitExists(company, unit),
                     QStringLiteral("Erro na verificação da Empresa/Unidade: ") + company + QLatin1Char('/') + unit, false)
        .found;
}

// The detail is read only when the contract itself is found. Both reads report errors with the
// same source text.
bool CodeLookups::ApplicationAllowed(const QString& contract, const QString& contractCondition, const QString& company,
                                     const QString& detailCondition)
{
    const QString source = QStringLiteral("Erro na verificação da Empresa/Aplicação: ") + contract + QLatin1Char('/') + company;
    if (!readFirst(CodeLookupsSql::ApplicationRegistered(contract, contractCondition), source, false).found)
        return false;
    return readFirst(CodeLookupsSql::ApplicationDetail(contract, company, detailCondition), source, false).found;
}

// The closing date is read from column 1. A missing row or a failed read gives "FALSE".
QString CodeLookups::ApplicationClosingDate(const QString& contract)
{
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
