/*
 * Holds the main window's menu bar as one list that is built on first use and then shared for the
 * rest of the run. It also finds the item that opens a given screen by scanning that list. Menus
 * keep their menu-bar order and items keep their menu order, and the lookup depends on that order.
 */
#include "MenuTree.h"

const QList<Menu>& MainMenuTree()
{
    // A function-local static is built once, so the references and pointers handed out stay valid
    // for the whole program. A trailing true puts a separator after that item; for example,
    // "mnuTabXaEEm" closes the Tabelas menu with one. Items with no number have help context 0,
    // and "{}" leaves the form name empty.
    static const QList<Menu> tree{
        {"mnuTabXa", "10.1- &Tabelas", 101,
         {{"mnuTabImpEmail", "10.1.1- Parâmetros para anexos de Emails", "frmTabImpEmail", 1011},
          {"mnuTabXaSta", "10.1.2- Status da Ocorrência", "frmTabXaSta", 1012},
          {"mnuTabXaSth", "10.1.3- Status do Histórico", "frmTabXaSth", 1013},
          {"mnuTabXaTip", "10.1.4- Tipo da Ocorrência", "frmTabXaTip", 1014},
          {"mnuTabXaTac", "10.1.5- Tipo da Ação Comercial", "frmTabXaTac", 1015},
          {"mnuTabXaApT", "10.1.6- Aplicação x Tipo da Ocorrência", "frmTabXaApT", 1016},
          {"mnuTabXaEEm", "10.1.7- Emails das Empresas", "frmTabXaEEm", 1017, true}}},
        {"mnuMovXa", "10.2- &Movimento", 102,
         {{"mnuMovXaOcor", "10.2.1- Ocorrências", "frmMovXaOcor", 1021},
          {"mnuMovXaMAco", "10.2.2- Acompanhamento de Ocorrências", "frmMovXaMAco", 1022},
          {"mnuMovXaMRes", "10.2.3- Respostas de Ocorrências", "frmMovXaMRes", 1023},
          {"mnuMovXaApo", "10.2.4- Recursos em Ocorrências", "frmMovXaApo", 1024},
          {"mnuMovXaAbr", "10.2.5- Reabertura de Ocorrências", "frmMovXaAbr", 1025},
          {"mnuMovXaAcc", "10.2.6- Ação Comercial", "frmMovXaAcc", 1026, true}}},
        {"mnuConXa", "10.3- &Consultas", 103,
         {{"mnuConXaTap", "10.3.1- Consulta Ocorrências", "frmConXaTap", 1031},
          {"mnuConXaTad", "10.3.2- Situação das Ocorrências", "frmConXaTad", 1032},
          {"mnuConXaAco", "10.3.3- Acompanhamento do Cliente por Ocorrência", "frmConXaAco", 1033},
          {"mnuConXaApB", "10.3.4- Bens Alocados por Aplicação", "frmConXaApB", 1034},
          {"mnuConXaStO", "10.3.5- Situação Geral de Ocorrências", "frmConXaStO", 1035, true}}},
        {"mnuCalculadora", "C&alculadora", 0, {}},
        {"mnuEml", "&EMail", 0,
         {{"mnuMovEmlEn", "Novo", "frmMovEMLEn"}, {"mnuConEMLGer", "Consulta", "frmConEMLGer"}}},
        {"mnuJan", "&Janela", 0, {{"mnuJanCas", "&Cascata", {}}, {"mnuTabAmb", "Parâmetros de Telas", "frmTabAmb"}}},
        {"mnuAjuda", "&?", 0,
         {{"mnuAjudaAjuda", "Ajuda", {}},
          {"mnuAjudaSobre", "Sobre", "frmSobre"},
          {"mnuGridConFun", "Consulta Funções", "frmGridConFun"},
          {"mnuGridCNoti", "Notificações", "frmGridCNoti"}}},
        {"mnuVolta", "&Voltar", 0, {}},
        {"mnuSai", "&Sair", 0, {}},
    };
    return tree;
}

// Only items are compared, never the menus' own names, and the first match in bar order wins. An
// empty name therefore returns "mnuJanCas", the first item whose form name is empty.
const MenuItem* MenuItemOfForm(const QString& formName)
{
    for (const Menu& menu : MainMenuTree())
        for (const MenuItem& item : menu.items)
            if (item.formName == formName)
                return &item;
    // Also returned for the names of menus without items, such as "mnuCalculadora".
    return nullptr;
}
