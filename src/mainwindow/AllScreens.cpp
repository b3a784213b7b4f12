/*
 * Registers a factory under each screen's form name; each factory builds its screen with the
 * shared Services. The code-table screens have no class each: they come from
 * CodeTableScreens::All(), each built as a CodeTableScreen from its definition. They take the help
 * context of the menu entry with the same form name, or 0 when there is none.
 */
#include "AllScreens.h"

#include "MenuTree.h"
#include "commercial/frmMovXaAcc.h"
#include "email/frmConEMLGer.h"
#include "email/frmMovEMLEn.h"
#include "email/frmMovXaEmail.h"
#include "email/frmTabImpEmail.h"
#include "email/frmTabXaEEm.h"
#include "frmGridConFun.h"
#include "frmTabAmb.h"
#include "login/frmGridCNoti.h"
#include "occurrences/frmMovXaAco.h"
#include "occurrences/frmMovXaAbr.h"
#include "occurrences/frmMovXaApo.h"
#include "occurrences/frmMovXaOcor.h"
#include "occurrences/frmMovXaRes.h"
#include "parts/ScreenRegistry.h"
#include "queries/frmConXaAco.h"
#include "queries/frmConXaApB.h"
#include "queries/frmConXaStO.h"
#include "queries/frmConXaTad.h"
#include "queries/frmConXaTap.h"
#include "tables/CodeTableScreens.h"
#include "tables/frmTabXaApT.h"

void AllScreens::Register()
{
    using ScreenRegistry::Register;
    Register(QStringLiteral("frmTabAmb"), [](Services& s) { return new frmTabAmb(s); });
    Register(QStringLiteral("frmGridConFun"), [](Services& s) { return new frmGridConFun(s); });
    Register(QStringLiteral("frmGridCNoti"), [](Services& s) { return new frmGridCNoti(s); });
    Register(QStringLiteral("frmMovXaOcor"), [](Services& s) { return new frmMovXaOcor(s); });
    Register(QStringLiteral("frmMovXaMAco"), [](Services& s) { return new frmMovXaMAco(s); });
    Register(QStringLiteral("frmMovXaMRes"), [](Services& s) { return new frmMovXaMRes(s); });
    Register(QStringLiteral("frmMovXaApo"), [](Services& s) { return new frmMovXaApo(s); });
    Register(QStringLiteral("frmMovXaAbr"), [](Services& s) { return new frmMovXaAbr(s); });
    Register(QStringLiteral("frmConXaTap"), [](Services& s) { return new frmConXaTap(s); });
    Register(QStringLiteral("frmConXaTad"), [](Services& s) { return new frmConXaTad(s); });
    // Each factory keeps a reference to its element of All(), so those definitions must stay alive
    // for as long as the registry may call the factory.
    for (const CodeTableDefinition& table : CodeTableScreens::All())
        Register(table.formName, [&table](Services& s) {
            // The menu item is looked up each time the screen is created, not at registration.
            const MenuItem* item = MenuItemOfForm(table.formName);
            return new CodeTableScreen(table, item ? item->helpContext : 0, s);
        });
    Register(QStringLiteral("frmTabXaApT"), [](Services& s) { return new frmTabXaApT(s); });
    Register(QStringLiteral("frmMovXaAcc"), [](Services& s) { return new frmMovXaAcc(s); });
    Register(QStringLiteral("frmTabXaEEm"), [](Services& s) { return new frmTabXaEEm(s); });
    Register(QStringLiteral("frmTabImpEmail"), [](Services& s) { return new frmTabImpEmail(s); });
    Register(QStringLiteral("frmConXaAco"), [](Services& s) { return new frmConXaAco(s); });
    Register(QStringLiteral("frmConXaApB"), [](Services& s) { return new frmConXaApB(s); });
    Register(QStringLiteral("frmConXaStO"), [](Services& s) { return new frmConXaStO(s); });
    Register(QStringLiteral("frmConEMLGer"), [](Services& s) { return new frmConEMLGer(s); });
    Register(QStringLiteral("frmMovEMLEn"), [](Services& s) { return new frmMovEMLEn(s); });
    // Opened by the occurrence register and the response screens.
    Register(QStringLiteral("frmMovXaEmail"), [](Services& s) { return new frmMovXaEmail(s); });
    Register(QStringLiteral("frmMovXaEmaiR"), [](Services& s) { return new frmMovXaEmaiR(s); });
}
