#include "db/Database.h"
#include "mainwindow/FunctionsRules.h"
#include "mainwindow/FunctionsSql.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

namespace {

using FunctionsRules::MenuControl;

// Menu controls shaped as the main window's: three numbered menus of 7, 6 and 5 entries (two of them
// about status), and the unnumbered menus after them.
QList<MenuControl> mainMenuControls()
{
    QList<MenuControl> controls;
    const int entries[] = {7, 6, 5};
    for (int g = 1; g <= 3; ++g) {
        controls.append({QStringLiteral("mnuGrupo%1").arg(g), QStringLiteral("10.%1- &Grupo").arg(g), 100 + g});
        for (int i = 1; i <= entries[g - 1]; ++i) {
            QString caption = QStringLiteral("10.%1.%2- Entrada").arg(g).arg(i);
            if (g == 1 && i == 2)
                caption = QStringLiteral("10.1.2- Status da Ocorrência");
            if (g == 1 && i == 3)
                caption = QStringLiteral("10.1.3- Status do Histórico");
            controls.append({QStringLiteral("mnuItem%1%2").arg(g).arg(i), caption, 1000 + 10 * g + i});
        }
    }
    for (const char* name : {"mnuCalculadora", "mnuEml", "mnuMovEmlEn", "mnuJan", "mnuAjuda", "mnuVolta", "mnuSai"})
        controls.append({QString::fromLatin1(name), QStringLiteral("&Outro"), 0});
    return controls;
}

// The register with another module's entries (one of them with a one-character code, which the
// parent test must survive on every engine).
class FunctionsRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        QStringList inserts;
        const auto row = [&](const char* code, const char* caption, const char* name) {
            inserts << FunctionsSql::Insert(QString::fromUtf8(code), QString::fromUtf8(caption),
                                            QString::fromUtf8(name), QStringLiteral("MirtVen"));
        };
        row("E1", "1- &Cadastros", "mnuCadVe");
        row("E11", "1.1- Status do Cliente", "mnuCadVeSta");
        row("E12", "1.2- Produtos", "mnuCadVePro");
        row("E2", "2- &Movimento", "mnuMovVe");
        row("E21", "2.1- Pedidos", "mnuMovVePed");
        row("X", "&Status", "mnuX");
        db->write(inserts);
    }

    QStringList column(const QString& sql, int col = 0)
    {
        QStringList out;
        const ResultSet rows = db->read(sql);
        for (qsizetype r = 0; r < rows.rowCount(); ++r)
            out << rows.value(r, col).trimmed();
        return out;
    }
};

TEST_P(FunctionsRulesTest, LoadingTwiceKeepsOneRowPerCodeAndOnlyTheNumberedEntries)
{
    const QList<FunctionsRules::ModuleFunction> functions = FunctionsRules::ModuleFunctions(mainMenuControls());
    ASSERT_EQ(functions.size(), 21);  // 3 menus, 7 + 6 + 5 items
    FunctionsRules::LoadResult first = FunctionsRules::LoadFunctions(*db, functions, QStringLiteral("MirtXat"));
    EXPECT_EQ(first.outcome, FunctionsRules::Loaded::Done);
    EXPECT_EQ(first.inserted, 21);

    // A stale row of an earlier version is brought up to date by the second load.
    db->write(QStringLiteral("UPDATE MirtMenuSel SET Descricao = 'antiga', Nome = 'mnuVelho', Modulo = 'Outro' "
                             "WHERE Funcao = 'D12     '"));
    FunctionsRules::LoadResult second = FunctionsRules::LoadFunctions(*db, functions, QStringLiteral("MirtXat"));
    EXPECT_EQ(second.inserted, 0);
    EXPECT_EQ(second.updated, 21);

    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM MirtMenuSel WHERE Modulo = '%1'")
                         .arg(QStringLiteral("MirtXat").leftJustified(80))),
              QStringList{QStringLiteral("21")});
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(DISTINCT Funcao) FROM MirtMenuSel")), QStringList{QStringLiteral("27")});
    const ResultSet d12 = db->read(QStringLiteral("SELECT Funcao, Descricao, Nome, Modulo FROM MirtMenuSel WHERE Funcao = 'D12     '"));
    ASSERT_EQ(d12.rowCount(), 1);
    EXPECT_EQ(d12.value(0, 1), QStringLiteral("10.1.2- Status da Ocorrência").leftJustified(80));
    EXPECT_EQ(d12.value(0, 2), QStringLiteral("mnuItem12").leftJustified(80));
    EXPECT_EQ(d12.value(0, 3), QStringLiteral("MirtXat").leftJustified(80));
    // Only captions beginning with "10.": no Calculadora, EMail, Janela, ?, Voltar or Sair.
    const QStringList captions = column(QStringLiteral("SELECT Descricao FROM MirtMenuSel WHERE Funcao LIKE 'D%' ORDER BY 1"));
    for (const QString& caption : captions)
        EXPECT_TRUE(caption.startsWith(QLatin1String("10."))) << caption.toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT Funcao FROM MirtMenuSel WHERE Funcao LIKE 'D%' ORDER BY 1")).mid(0, 4),
              (QStringList{QStringLiteral("D1"), QStringLiteral("D11"), QStringLiteral("D12"), QStringLiteral("D13")}));
}

// Another workstation holding a register row: nothing of the load is kept, and it can be run again.
TEST_P(FunctionsRulesTest, ALockedRowLeavesTheRegisterAsItWas)
{
    const QList<FunctionsRules::ModuleFunction> functions = FunctionsRules::ModuleFunctions(mainMenuControls());
    db->write(FunctionsSql::Insert(QStringLiteral("D31"), QStringLiteral("antiga"), QStringLiteral("mnuVelho"),
                                   QStringLiteral("MirtXat")));
    {
        auto other = target->connect();
        Transaction holding(*other);
        other->execute(QStringLiteral("UPDATE MirtMenuSel SET Nome = 'outro' WHERE Funcao = 'D31     '"));
        EXPECT_EQ(FunctionsRules::LoadFunctions(*db, functions, QStringLiteral("MirtXat")).outcome,
                  FunctionsRules::Loaded::Locked);
    }
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM MirtMenuSel WHERE Funcao LIKE 'D%'")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(FunctionsRules::LoadFunctions(*db, functions, QStringLiteral("MirtXat")).outcome, FunctionsRules::Loaded::Done);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM MirtMenuSel WHERE Funcao LIKE 'D%'")), QStringList{QStringLiteral("21")});
}

// The lists run on the engine: the submenus with a matching entry right below them come along, and the
// wildcard forms behave as the Part says.
TEST_P(FunctionsRulesTest, TheListsRunOnTheEngine)
{
    FunctionsRules::LoadFunctions(*db, FunctionsRules::ModuleFunctions(mainMenuControls()), QStringLiteral("MirtXat"));
    const QStringList withMenus = column(FunctionsSql::List(QStringLiteral("Status"), true, kind()));
    EXPECT_EQ(withMenus, (QStringList{QStringLiteral("D1"), QStringLiteral("D12"), QStringLiteral("D13"),
                                      QStringLiteral("E1"), QStringLiteral("E11"), QStringLiteral("X")}));
    EXPECT_EQ(column(FunctionsSql::List(QStringLiteral("%Status%"), true, kind())), withMenus);
    EXPECT_EQ(column(FunctionsSql::List(QStringLiteral("Status"), false, kind())),
              (QStringList{QStringLiteral("D12"), QStringLiteral("D13"), QStringLiteral("E11"), QStringLiteral("X")}));
    EXPECT_EQ(column(FunctionsSql::List(QStringLiteral("Status%"), false, kind())), QStringList{});
    EXPECT_EQ(column(FunctionsSql::List(QStringLiteral("&Status%"), false, kind())), QStringList{QStringLiteral("X")});
    EXPECT_EQ(column(FunctionsSql::List(QStringLiteral("10.1._-%"), false, kind())).size(), 7);
    // An empty filter lists every row: every submenu and every entry.
    EXPECT_EQ(column(FunctionsSql::List(QString(), true, kind())).size(), 27);
    EXPECT_EQ(column(FunctionsSql::Existence(QStringLiteral("Status"), kind())).size(), 4);
    EXPECT_TRUE(column(FunctionsSql::Existence(QStringLiteral("Nada disso"), kind())).isEmpty());
    // A backslash is a character like any other, also at the end of the filter.
    EXPECT_TRUE(column(FunctionsSql::Existence(QStringLiteral("Status\\"), kind())).isEmpty());
    EXPECT_TRUE(column(FunctionsSql::List(QStringLiteral("10.1\\%"), true, kind())).isEmpty());
    EXPECT_EQ(column(FunctionsSql::LookupList()).size(), 27);
}

INSTANTIATE_ON_BOTH_ENGINES(FunctionsRulesTest);

}  // namespace
