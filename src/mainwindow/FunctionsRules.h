#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class Database;

// The rules of the functions query and of the about box's load that reach beyond one statement: how a
// register row is shown, which rows are the running module's own (by the main window's menu), which
// menu entries the module loads into the register and the load itself. No widgets.
namespace FunctionsRules {

// A menu control of the main window as the rules see it, in the window's control order.
struct MenuControl {
    QString name;     // "mnuTabXa"
    QString caption;  // as shown, access-key "&" included
    int helpContext = 0;
};

// A description with "&" is a menu that opens a submenu.
bool IsSubmenu(QStringView description);

// The description column of the query: one "-" per character of the trimmed code, then the description
// without its trailing blanks; a submenu's without its "&".
QString ShownDescription(QStringView code, QStringView description);

// Whether the row (its code without trailing blanks and its shown description) is an entry of the
// running module: a code "D…" names the help number "10…" of a numbered menu control (caption
// "10.x…"); any other code is itself the help number, and the control's caption, dash-indented like
// the row, must read as the row does. A control without a help number counts with the nearest
// earlier one's.
bool IsRunningModuleEntry(const QString& code, const QString& shownDescription, const QList<MenuControl>& controls);

// The register code of a menu entry: "D" followed by its help number from the third digit on, at most
// six digits ("D12" for 1012).
QString FunctionCode(int helpContext);

struct ModuleFunction {
    QString code;
    QString caption;
    QString name;
};

// The entries this module keeps in the register: controls named "mnu…" with a help number whose
// caption begins with "10.", in control order.
QList<ModuleFunction> ModuleFunctions(const QList<MenuControl>& controls);

enum class Loaded { Done, Locked };

struct LoadResult {
    Loaded outcome = Loaded::Done;
    int inserted = 0;
    int updated = 0;
};

// How many times the load starts over when another workstation inserted one of the codes meanwhile.
inline constexpr int LoadAttempts = 3;

// Writes the entries into the register under the module's title in one transaction: an existing code
// gets its name, caption and title again, a new one is inserted. Locked (nothing written) when another
// workstation holds a row; any other database error is thrown.
LoadResult LoadFunctions(Database& db, const QList<ModuleFunction>& functions, const QString& title);

}  // namespace FunctionsRules
