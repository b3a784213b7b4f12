/*
 * Checks the text and message box that ReportError produces for database and other errors, that a
 * lost connection is announced only once, and the lock warning. The fixture routes every message
 * into a recording service. It also sets the active screen name in the shared session, and the
 * report prints that name as its program line.
 */
#include "core/ReportError.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "db/DbError.h"
#include "support/RecordingMessageService.h"

#include <gtest/gtest.h>

namespace {

class ReportErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.messages = &messages;
        Session().ActiveScreenName = QStringLiteral("frmMovXaOcor");
    }
    RecordingMessageService messages;
    Services services;
};

TEST_F(ReportErrorTest, FourLinesWithoutComplementFiveWithIt)
{
    // The report is four lines, each ended by CR: the error number after "Error #" and two blanks,
    // the message, the source with the SQL state, and the screen name. The native code 7 does not
    // appear.
    const DbError error(3146, QStringLiteral("42P01"), 7, QStringLiteral("relação inexistente"), QStringLiteral("SELECT"));
    const QString four = ReportError(services, error);
    EXPECT_EQ(four, QStringLiteral("Error #  3146\r    relação inexistente\r    (Origem : ODBC 42P01)\r"
                                   "  (Programa : frmMovXaOcor)\r"));
    // A complement adds a fifth line followed by a blank. A complement of blanks only adds
    // nothing, leaving four CRs.
    const QString five = ReportError(services, ErrorInfo{61, QStringLiteral("Disco cheio"), QStringLiteral("Arquivo")},
                                     QStringLiteral("Dispositivo não esta pronto: D:"));
    EXPECT_TRUE(five.endsWith(QStringLiteral("  (Programa : frmMovXaOcor)\r  Dispositivo não esta pronto: D: \r")));
    EXPECT_EQ(ReportError(services, ErrorInfo{1, {}, {}}, QStringLiteral("   ")).count(QLatin1Char('\r')), 4);

    // Each of the three calls also showed one box, with no icon, an OK button and the program's
    // title.
    ASSERT_EQ(messages.shown.size(), 3);
    EXPECT_EQ(messages.shown[0].text, four);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("MirtXat"));
}

// Every call after the one that found the connection gone fails too; the user hears of the loss once.
TEST_F(ReportErrorTest, ALostConnectionIsToldOnce)
{
    const struct {
        quint64 lostConnection;
        bool shown;
    } cases[] = {{0, true}, {900001, true}, {900001, false}, {0, true}, {900002, true}, {900002, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lostConnection);
        messages.shown.clear();
        DbError error(3151, QStringLiteral("08S01"), 0, QStringLiteral("conexão perdida"), QStringLiteral("SELECT"));
        error.setLostConnection(c.lostConnection);
        // The text is still built and returned when the box is held back.
        const QString text = ReportError(services, ErrorInfo::From(error));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Error #  3151\r")));
        EXPECT_EQ(messages.shown.size(), c.shown ? 1 : 0);
    }
}

TEST_F(ReportErrorTest, LockWarning)
{
    // The lock warning is a single box with the warning icon.
    ShowLockWarning(services);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
}

}  // namespace
