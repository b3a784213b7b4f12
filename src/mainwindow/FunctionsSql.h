#pragma once

#include <QString>

// The statements of the suite's menu-function register MirtMenuSel: the functions query (its lookup
// list, the existence test and the two lists) and the about box's load of this module's entries.
// Values are neutralised here (apostrophes and NULs become blanks).
namespace FunctionsSql {

inline constexpr int CodeWidth = 8;   // Funcao
inline constexpr int TextWidth = 80;  // Descricao, Nome, Modulo

// The description filter on a column: "{column} LIKE '%{filter trimmed}%' ", or the filter as typed
// when it holds "%" or "_" (an empty filter matches every row). On PostgreSQL a backslash in the
// filter is doubled, so that it stands for itself there as on the other engines.
QString DescriptionFilter(const QString& column, const QString& filter, const QString& dbKind);

// The test that a row of MIRTMENUSEL is the parent of the row of MIRTMENUSEL1 (its code is the child's
// without the last one or two characters), in the product's dialect.
QString ParentTest(const QString& dbKind);

// Whether any description matches: one column, the codes.
QString Existence(const QString& filter, const QString& dbKind);

// The rows shown, columns FUNCAO, DESCRICAOF, MODULO, NOME, in code and module order. With
// `withMenus` the submenus (descriptions with "&") that match or have a matching entry right below
// them come along, followed by the matching entries that are no submenus; without, every match.
QString List(const QString& filter, bool withMenus, const QString& dbKind);

// The F2 list of the description field (CODIGO, NOME).
QString LookupList();

// --- the load of the module's own entries ---
QString Find(const QString& code);
QString Update(const QString& code, const QString& caption, const QString& name, const QString& title);
QString Insert(const QString& code, const QString& caption, const QString& name, const QString& title);

}  // namespace FunctionsSql
