/*
 * Matches register rows against the main window's menu controls and loads the module's numbered
 * menu entries into the register. Only controls whose name begins with "mnu", in any case, take
 * part. Register codes are derived from help numbers, and rows are shown indented by one dash per
 * code character. LoadFunctions does a find, then an insert or update, per entry inside one
 * transaction. On a duplicate-key refusal it repeats the whole pass, up to LoadAttempts times.
 */
#include "FunctionsRules.h"

#include "FunctionsSql.h"
#include "core/Characters.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace FunctionsRules {

namespace {

bool isMenuControl(const MenuControl& control)
{
    return control.name.startsWith(QLatin1String("mnu"), Qt::CaseInsensitive);
}

QString dashes(QStringView code)
{
    // One dash per character of the trimmed code: "D12" gives "---".
    return QString(Characters::Count(code.trimmed()), QLatin1Char('-'));
}

}  // namespace

bool IsSubmenu(QStringView description)
{
    return description.contains(QLatin1Char('&'));
}

QString ShownDescription(QStringView code, QStringView description)
{
    const QString text = TrimmedRight(description).toString();
    // For example, code "D12" with description "&Tabelas  " gives "---" followed by the
    // description with its blanks trimmed and its "&" removed.
    return dashes(code) + (IsSubmenu(text) ? RemoveAmpersands(text) : text);
}

bool IsRunningModuleEntry(const QString& code, const QString& shownDescription, const QList<MenuControl>& controls)
{
    const QString trimmedCode = TrimmedRight(code).toString();
    // A blank code or "0" is never an entry of the running module.
    if (trimmedCode.isEmpty() || trimmedCode == QLatin1String("0"))
        return false;
    const bool moduleCode = trimmedCode.startsWith(QLatin1Char('D'));
    // "D12" is looked for as help number "1012". mid(1, 7) keeps at most seven characters after
    // the "D". Any other code is compared to the help number unchanged.
    const QString wanted = moduleCode ? QStringLiteral("10") + trimmedCode.mid(1, 7) : trimmedCode;
    // inherited keeps the last non-zero help number seen on a menu control, so a control without
    // one is matched with the nearest earlier one's.
    int inherited = 0;
    for (const MenuControl& control : controls) {
        if (!isMenuControl(control))
            continue;
        if (control.helpContext != 0)
            inherited = control.helpContext;
        if (QString::number(inherited) != wanted)
            continue;
        if (moduleCode) {
            // A numbered caption has "." as its third character, as in "10.x".
            if (control.caption.size() > 2 && control.caption.at(2) == QLatin1Char('.'))
                return true;
        } else if (dashes(trimmedCode) + control.caption.trimmed() == shownDescription.trimmed()) {
            return true;
        }
    }
    return false;
}

QString FunctionCode(int helpContext)
{
    // 1012 gives "12" and so "D12". mid(2, 6) keeps at most six digits, and a number under three
    // digits gives just "D".
    return QLatin1Char('D') + QString::number(helpContext).mid(2, 6);
}

QList<ModuleFunction> ModuleFunctions(const QList<MenuControl>& controls)
{
    QList<ModuleFunction> functions;
    for (const MenuControl& control : controls) {
        if (!isMenuControl(control) || control.helpContext == 0)
            continue;
        // Leading blanks in the caption are ignored for the "10." test.
        if (!control.caption.trimmed().startsWith(QLatin1String("10.")))
            continue;
        functions.append({FunctionCode(control.helpContext), control.caption.trimmed(), control.name.trimmed()});
    }
    return functions;
}

LoadResult LoadFunctions(Database& db, const QList<ModuleFunction>& functions, const QString& title)
{
    // The loop ends only by return or throw. Each attempt starts a fresh transaction and fresh
    // counts.
    for (int attempt = 1;; ++attempt) {
        try {
            LoadResult result;
            Transaction transaction(db);
            for (const ModuleFunction& f : functions) {
                if (db.readFirst(FunctionsSql::Find(f.code)).isEmpty()) {
                    db.execute(FunctionsSql::Insert(f.code, f.caption, f.name, title));
                    ++result.inserted;
                } else {
                    db.execute(FunctionsSql::Update(f.code, f.caption, f.name, title));
                    ++result.updated;
                }
            }
            transaction.commit();
            return result;
        } catch (const DbError& e) {
            // A lock ends the load at once with zero counts, without retrying.
            if (RefusalOf(e) == Refusal::Locked)
                return {Loaded::Locked, 0, 0};
            // Another workstation inserted one of the codes meanwhile: it exists now, so start over.
            if (RefusalOf(e) != Refusal::Duplicate || attempt == LoadAttempts)
                throw;
        }
    }
}

}  // namespace FunctionsRules
