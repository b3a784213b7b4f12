/*
 * GoogleTest UI tests, run on each database engine, for the screen that lists the user's sent and
 * received mail, opened through the main window's menu action. SetUp gives user DEMO an address
 * and sends every report to a capturing printer. fixture() stores three mails: a waiting one with
 * a 250-character recipient list, an older delivered one, and a newer received one. Each test
 * opens the screen after seeding and clicks its controls by object name. It then checks the grid
 * cells, the messages shown, and the lines the printer captured. The tests cover the status boxes,
 * the date and hour bounds, printing and closing while printing, double-click actions, and a user
 * with no address.
 */
#include "ScreenTestBase.h"
#include "core/Characters.h"
#include "core/ReportDevice.h"
#include "parts/frmConsTextoVar.h"
#include "email/EmailQueryRules.h"
#include "email/frmConEMLGer.h"
#include "parts/PrintFrame.h"
#include "support/CapturingReport.h"
#include "support/MailboxRows.h"
#include "support/ModalDialog.h"
#include "support/Typing.h"
#include "widgets/FlexGrid.h"
#include "widgets/MaskedEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The user DEMO (ana@empresa.com.br) with the main window open and the report captured.
class EmailQueryTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        // A skipped test returns here, so nothing below touches the window or the database.
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        // The window is made active and awaited so that focus checks such as hasFocus on cmdFim
        // can hold later.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->Activate();
        // Messages left over from base setup are dropped, so every test counts its warnings from
        // zero.
        messages.shown.clear();
        // Every report the screen prints goes into printer.lines, which the report test reads
        // back.
        services.reportPrinter = &printer;
        // The matricula literal is padded to fifteen characters to match the stored key.
        // UserWithoutAnAddressCannotQuery deletes this table to take the address away again.
        target->connect()->write(QStringLiteral("UPDATE GRLAMATR SET AMATR_EMAIL = 'ana@empresa.com.br' WHERE "
                                                "AMATR_MATRICULA = 'DEMO           '"));
    }

    // The menu action is triggered first, then the open screen is fetched by form name.
    // qobject_cast yields null if it is not a frmConEMLGer, which each test stops on with
    // ASSERT_TRUE.
    frmConEMLGer* open()
    {
        window->action(QStringLiteral("mnuConEMLGer"))->trigger();
        return qobject_cast<frmConEMLGer*>(window->openScreen(QStringLiteral("frmConEMLGer")));
    }

    // Searches the screen's children recursively by object name and returns null when none
    // matches. Names such as "chkConcluido(0)" carry the index inside the name.
    template <typename T>
    static T* child(QWidget* screen, const char* name)
    {
        return screen->findChild<T*>(QString::fromUtf8(name));
    }

    // Left click at the centre of the named widget, as a user would, so the screen's click
    // handlers run.
    static void click(QWidget* screen, const char* name)
    {
        QTest::mouseClick(child<QWidget>(screen, name), Qt::LeftButton);
    }

    // Builds one INSERT per row in the dialect of the engine under test and writes them all in a
    // single call.
    void insert(const QList<MailRow>& rows)
    {
        QStringList inserts;
        for (const MailRow& m : rows)
            inserts << InsertMail(m, target->dbKind());
        target->connect()->write(inserts);
    }

    // Row 0 holds the headings, so data starts at row 1. A grid with only its heading row yields
    // an empty list.
    static QStringList column(const FlexGrid& grid, int col)
    {
        QStringList out;
        for (int r = 1; r < grid.rows(); ++r)
            out << grid.textMatrix(r, col);
        return out;
    }

    // A waiting mail to a 250-character recipient list, one delivered before it and one received after.
    QString fixture()
    {
        QString list;
        for (int i = 0; Characters::Count(list) < 250; ++i)
            list += QStringLiteral("destinatario%1@empresa.com.br;").arg(i, 2, 10, QLatin1Char('0'));
        // Cutting to 249 and adding 'z' leaves 250 characters, which the report splits into 70,
        // 70, 70 and 40.
        list = list.left(249) + QLatin1Char('z');
        MailRow longList;
        longList.to = list;
        longList.subject = QStringLiteral("Lista longa");
        // No delivery moment is set, so this mail is waiting. Its document and number appear in
        // the report's DOCUMENTO line.
        longList.queued = QStringLiteral("05012024080000");
        longList.document = QStringLiteral("OCOR");
        longList.number = QStringLiteral("0000000123");
        // A sent mail delivered on 04/01. Its copy and its quoted attachment each get their own
        // report line.
        MailRow old;
        old.to = QStringLiteral("cliente@outra.com");
        old.copy = QStringLiteral("gerente@empresa.com.br");
        old.subject = QStringLiteral("Antigo");
        old.queued = QStringLiteral("04012024090000");
        old.delivered = QStringLiteral("04012024100000");
        old.attachment1 = QStringLiteral("\"C:\\anexos\\proposta.pdf\"");
        // A sender is set, so this is the received mail, marked RE. Its body's line breaks show as
        // blanks in the viewer.
        MailRow received;
        received.from = QStringLiteral("joao@cliente.com");
        received.to = QStringLiteral("ana@empresa.com.br");
        received.subject = QStringLiteral("Resposta do cliente");
        received.body = QStringLiteral("Obrigado.\nAtenciosamente,\nJoão");
        received.queued = QStringLiteral("06012024110000");
        received.delivered = QStringLiteral("06012024111500");
        insert({longList, old, received});
        return list;
    }

    CapturingReportPrinter printer;
};

TEST_P(EmailQueryTest, BoxesRunTheQueryAndOneMustStayChecked)
{
    fixture();
    frmConEMLGer* screen = open();
    ASSERT_TRUE(screen);
    // The menu action stays checked while the screen is open. The closing test checks that it is
    // unchecked afterwards.
    EXPECT_TRUE(window->action(QStringLiteral("mnuConEMLGer"))->isChecked());
    EXPECT_TRUE(screen->windowTitle().startsWith(
        QStringLiteral("Consulta e-mails Enviados/Recebidos - DEMO () - 10/12/2026 09:30")));
    // Before any query, printing is off, the file button is hidden and the grid is hidden.
    EXPECT_FALSE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(screen, "cmdGeraArq")->isVisible());
    EXPECT_FALSE(screen->grid().isVisible());

    // Unchecking Enviadas runs the query at once: received mails only, with their headings.
    click(screen, "chkConcluido(0)");
    FlexGrid& grid = screen->grid();
    ASSERT_TRUE(grid.isVisible());
    // The grid has 23 columns. Columns 10 to 22 are hidden by zero width but still hold data, such
    // as the key read from column 22 below.
    EXPECT_EQ(grid.cols(), 23);
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("De"));
    EXPECT_EQ(grid.textMatrix(0, 3), QStringLiteral("Recebido em"));
    EXPECT_EQ(grid.textMatrix(0, 6), QStringLiteral("Para"));
    EXPECT_EQ(column(grid, 2), QStringList{QStringLiteral("Resposta do cliente")});
    // Column 0 holds the kind of mail: RE for received, EN for sent.
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("RE"));
    EXPECT_EQ(grid.textMatrix(1, 3), QStringLiteral("06/01/2024 11:15"));
    for (int c = 10; c < 23; ++c)
        EXPECT_EQ(grid.colWidth(c), 0) << c;
    EXPECT_GT(grid.colWidth(1), 0);

    // Both unchecked: refused, nothing runs.
    click(screen, "chkConcluido(1)");
    // With Enviadas already unchecked, unchecking Recebidas is refused with a warning. The grid
    // keeps the previous result.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Pelo menos um status de email deverá ser escolhido"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(column(grid, 2), QStringList{QStringLiteral("Resposta do cliente")});
    // Consultar with no status chosen gives the same warning again, making two messages.
    click(screen, "cmdConsultar");
    EXPECT_EQ(messages.shown.size(), 2);

    // Limpar checks both again without running anything.
    messages.shown.clear();
    click(screen, "cmdLimpar");
    EXPECT_TRUE(child<QCheckBox>(screen, "chkConcluido(0)")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(screen, "chkConcluido(1)")->isChecked());
    EXPECT_FALSE(grid.isVisible());
    EXPECT_FALSE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());
    EXPECT_TRUE(messages.shown.isEmpty());

    // Both boxes: the joined headings, newest first; a waiting mail has no delivery moment.
    click(screen, "cmdConsultar");
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("De/Para"));
    EXPECT_EQ(grid.textMatrix(0, 6), QStringLiteral("Copia Oculta/Para"));
    // Newest first: received on 06/01, waiting on 05/01, delivered on 04/01.
    EXPECT_EQ(column(grid, 2), (QStringList{QStringLiteral("Resposta do cliente"), QStringLiteral("Lista longa"),
                                            QStringLiteral("Antigo")}));
    // The waiting mail has zeros in the hidden column 22 where a delivery moment would be, while
    // column 3 shows its queue time.
    EXPECT_EQ(grid.textMatrix(2, 22), QStringLiteral("00000000000000"));
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("05/01/2024 08:00"));
    // Column 8 shows the first attachment exactly as stored, quotes included.
    EXPECT_EQ(grid.textMatrix(3, 8), QStringLiteral("\"C:\\anexos\\proposta.pdf\""));
    EXPECT_TRUE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());
}

TEST_P(EmailQueryTest, DatesAndHoursAreCheckedAndBoundTheQuery)
{
    fixture();
    frmConEMLGer* screen = open();
    ASSERT_TRUE(screen);
    auto* from = child<MaskedEdit>(screen, "txtInicial");
    auto* to = child<MaskedEdit>(screen, "txtFinal");
    auto* fromHour = child<MaskedEdit>(screen, "txtHoraInicio");
    auto* toHour = child<MaskedEdit>(screen, "txtHoraFinal");
    // A six-digit date is accepted and widened to 05012024 once Consultar runs, as checked below.
    TypeText(from, QStringLiteral("050124"));
    TypeText(to, QStringLiteral("06012024"));
    // 24:00 is rejected: a warning is shown, focus moves to the hour field, and Fim stays usable.
    TypeText(fromHour, QStringLiteral("2400"));
    click(screen, "cmdConsultar");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Hora inválida. Corrija e tente novamente."));
    EXPECT_TRUE(fromHour->hasFocus());
    EXPECT_EQ(from->digits(), QStringLiteral("05012024"));  // the short date widened
    EXPECT_TRUE(child<QPushButton>(screen, "cmdFim")->isEnabled());

    // "930" is 09:30; the 04/01 mail falls outside, the 06/01 one up to 11:15 inside.
    fromHour->clear();
    TypeText(fromHour, QStringLiteral("930"));
    TypeText(toHour, QStringLiteral("1115"));
    click(screen, "cmdConsultar");
    // Three digits are padded to 0930.
    EXPECT_EQ(fromHour->digits(), QStringLiteral("0930"));
    EXPECT_EQ(messages.shown.size(), 1);
    // The bounds run from 05/01 09:30 to 06/01 11:15. The waiting mail, queued at 08:00, and the
    // 04/01 mail fall outside; the received mail falls inside.
    EXPECT_EQ(column(screen->grid(), 2), (QStringList{QStringLiteral("Resposta do cliente")}));

    // The final hour before 11:15:00 leaves it out too; the waiting 08:00 mail stays out (before 09:30).
    toHour->clear();
    // At 11:14 the received mail drops out even though it was queued at 11:00, so its delivery
    // moment, 11:15, is what the bound compares.
    TypeText(toHour, QStringLiteral("1114"));
    click(screen, "cmdConsultar");
    // An empty result still shows one blank data row after the heading, and printing stays off.
    EXPECT_EQ(screen->grid().rows(), 2);
    EXPECT_TRUE(column(screen->grid(), 0).join(QString()).isEmpty());  // one empty row
    EXPECT_FALSE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());
}

TEST_P(EmailQueryTest, ReportPrintsTheGridInItsSortWithLongListsInPieces)
{
    const QString list = fixture();
    frmConEMLGer* screen = open();
    ASSERT_TRUE(screen);
    click(screen, "cmdConsultar");
    FlexGrid& grid = screen->grid();
    // Clicking heading 3 sorts by the date key, ascending on the first click: 04/01, 05/01, 06/01.
    emit grid.headerClicked(3);  // by the date key, ascending first
    EXPECT_EQ(column(grid, 2), (QStringList{QStringLiteral("Antigo"), QStringLiteral("Lista longa"),
                                            QStringLiteral("Resposta do cliente")}));
    // Meanwhile the queue changes: the report does not read it again.
    target->connect()->write(QStringLiteral("DELETE FROM GRLAEVML"));

    click(screen, "cmdImprimir");
    EXPECT_EQ(printer.lastOrientation, 2);
    const QStringList& lines = printer.lines;
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("<regra>"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("XAT - ")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("E-MAILS ENVIADOS E RECEBIDOS")));
    // The report headings have fixed columns: SELECIONADO POR starts at column 78, and the date
    // heading on the next line at column 138.
    EXPECT_EQ(lines[4], QStringLiteral("TODOS OS REGISTRO").leftJustified(77, QLatin1Char(' ')) +
                            QStringLiteral("SELECIONADO POR"));
    EXPECT_EQ(lines[6], QStringLiteral("   DE/PARA").leftJustified(74, QLatin1Char(' ')) + QStringLiteral("ASSUNTO"));
    EXPECT_EQ(lines[7], QStringLiteral("           COPIA OCULTA/PARA").leftJustified(137, QLatin1Char(' ')) +
                            QStringLiteral("RECEBIDO/ENVIADO"));
    EXPECT_EQ(lines[8], QStringLiteral("<regra>"));

    // The rows in the grid's order.
    const auto lineOf = [&](const QString& start) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start))
                return i;
        return -1;
    };
    const int old = lineOf(QStringLiteral("EN cliente@outra.com"));
    // The long list is found by "EN " followed by its first 70 characters, the width of one
    // recipient piece.
    const int longList = lineOf(QStringLiteral("EN ") + list.left(70));
    const int received = lineOf(QStringLiteral("RE joao@cliente.com"));
    ASSERT_GE(old, 0);
    ASSERT_GT(longList, old);
    ASSERT_GT(received, longList);

    // The delivered mail: copy and attachment lines; the date at column 138.
    EXPECT_EQ(lines[old], QStringLiteral("EN cliente@outra.com").leftJustified(74, QLatin1Char(' ')) +
                              QStringLiteral("Antigo"));
    EXPECT_EQ(lines[old + 1], QString(137, QLatin1Char(' ')) + QStringLiteral("04/01/2024 10:00"));
    EXPECT_EQ(lines[old + 2], QStringLiteral("    COPIA  gerente@empresa.com.br"));
    EXPECT_EQ(lines[old + 3], QStringLiteral("    ANEXO  \"C:\\anexos\\proposta.pdf\""));
    EXPECT_EQ(lines[old + 4], QString());

    // 250 characters of recipients: 70, 70, 70 and 40 at column 4.
    EXPECT_EQ(lines[longList].mid(3, 70), list.left(70));
    EXPECT_EQ(lines[longList + 1], QStringLiteral("   ") + list.mid(70, 70));
    EXPECT_EQ(lines[longList + 2], QStringLiteral("   ") + list.mid(140, 70));
    EXPECT_EQ(lines[longList + 3], QStringLiteral("   ") + list.mid(210));
    EXPECT_EQ(list.mid(210).size(), 40);
    // The waiting mail's date line shows its queue time. The next line carries its document and
    // number.
    EXPECT_EQ(lines[longList + 4], QString(137, QLatin1Char(' ')) + QStringLiteral("05/01/2024 08:00"));
    EXPECT_EQ(lines[longList + 5], QStringLiteral("           DOCUMENTO: OCOR NÚMERO: 0000000123"));
    // The capturing device ends every report with "<fim>".
    EXPECT_EQ(lines.last(), QStringLiteral("<fim>"));

    // After printing, the buttons are enabled again, the grid is usable, and focus rests on
    // cmdFim.
    EXPECT_TRUE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdConsultar")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdFim")->hasFocus());
    EXPECT_TRUE(grid.isEnabled());
}

// A report device that closes the screen while the report is being printed.
class ClosingPrinter : public ReportPrinterService {
public:
    // Both arguments are ignored. The device writes into this service's lines, so the text
    // survives after the device is destroyed.
    std::unique_ptr<ReportDevice> Begin(QWidget*, int) override
    {
        class Device : public CapturingReportDevice {
        public:
            Device(QStringList& lines, QWidget* screen) : CapturingReportDevice(lines, 60), screen_(screen) {}
            void printLine(const QString& text) override
            {
                // The line is captured before the screen closes, so the line that triggers the
                // close is kept.
                CapturingReportDevice::printLine(text);
                // The first sent mail's opening line closes the screen partway through the report.
                if (text.startsWith(QStringLiteral("EN ")) && screen_)
                    screen_->close();
            }

        private:
            QWidget* screen_;
        };
        return std::make_unique<Device>(lines, screen);
    }
    QStringList lines;
    QWidget* screen = nullptr;
};

TEST_P(EmailQueryTest, ClosingWhilePrintingEndsTheReportWithTheInterruptionLine)
{
    fixture();
    frmConEMLGer* screen = open();
    ASSERT_TRUE(screen);
    // In the default newest-first order, the received mail prints first, then the waiting mail,
    // which is the first EN row, then the delivered one.
    click(screen, "cmdConsultar");
    ClosingPrinter closing;
    closing.screen = screen;
    services.reportPrinter = &closing;
    click(screen, "cmdImprimir");
    ASSERT_GE(closing.lines.size(), 3);
    // The interruption line comes just before the closing "<fim>".
    EXPECT_EQ(closing.lines[closing.lines.size() - 2], PrintFrame::InterruptedLine);
    EXPECT_EQ(closing.lines.last(), QStringLiteral("<fim>"));
    // The row being printed is finished; the rows after it are not printed.
    EXPECT_EQ(closing.lines.filter(QStringLiteral("Lista longa")).size(), 1);
    EXPECT_TRUE(closing.lines.filter(QStringLiteral("Antigo")).isEmpty());
    // Closing the screen unchecks its menu action.
    EXPECT_FALSE(window->action(QStringLiteral("mnuConEMLGer"))->isChecked());
}

TEST_P(EmailQueryTest, DoubleClickShowsTheBodyOrOpensTheAttachment)
{
    fixture();
    // The temporary directory and its file are removed when the test ends.
    QTemporaryDir files;
    const QString present = files.filePath(QStringLiteral("contrato.txt"));
    {
        QFile f(present);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anexo");
    }
    MailRow withFile;
    withFile.to = QStringLiteral("cliente@outra.com");
    withFile.subject = QStringLiteral("Com anexo");
    withFile.queued = QStringLiteral("07012024080000");
    // Attachments are stored in quotes. The first points to the real file; the second points to a
    // path that does not exist.
    withFile.attachment1 = QLatin1Char('"') + present + QLatin1Char('"');
    withFile.attachment2 = QStringLiteral("\"/nao/existe/planilha.xls\"");
    insert({withFile});

    frmConEMLGer* screen = open();
    ASSERT_TRUE(screen);
    click(screen, "cmdConsultar");
    FlexGrid& grid = screen->grid();
    ASSERT_EQ(grid.textMatrix(1, 2), QStringLiteral("Com anexo"));

    // Column 8 opens the first attachment through the desktop service, with the quotes removed.
    emit grid.cellDoubleClicked(1, 8);
    EXPECT_EQ(desktop.opened, QStringList{present});
    EXPECT_TRUE(messages.shown.isEmpty());
    // Column 9, the second attachment, points nowhere, so only a warning is shown.
    emit grid.cellDoubleClicked(1, 9);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Anexo do email se encontra em local inválido, verifique e corrija."));
    // Newest first, row 3 is the waiting mail.
    emit grid.cellDoubleClicked(3, 8);  // a mail without attachments: nothing
    emit grid.cellDoubleClicked(0, 2);  // the header: nothing
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(desktop.opened.size(), 1);

    // The received mail's body, line breaks as blanks.
    QString shown;
    QString title;
    // DriveModal performs the double-click, then reads the viewer while it is open.
    EXPECT_TRUE(DriveModal<frmConsTextoVarEm>([&] { emit grid.cellDoubleClicked(2, 2); },
                                              [&](frmConsTextoVarEm& viewer) {
                                                  shown = viewer.shownText();
                                                  title = viewer.windowTitle();
                                              }));
    EXPECT_EQ(title, QStringLiteral("Consulte o corpo da mensagem"));
    // The body's line breaks are shown as blanks.
    EXPECT_EQ(shown.trimmed(), QStringLiteral("Obrigado. Atenciosamente, João"));
    // The waiting mail's body is found by its missing delivery.
    ASSERT_EQ(grid.textMatrix(3, 2), QStringLiteral("Lista longa"));
    EXPECT_TRUE(DriveModal<frmConsTextoVarEm>([&] { emit grid.cellDoubleClicked(3, 1); },
                                              [&](frmConsTextoVarEm& viewer) { shown = viewer.shownText(); }));
    EXPECT_EQ(shown.trimmed(), QStringLiteral("Corpo"));
}

TEST_P(EmailQueryTest, UserWithoutAnAddressCannotQuery)
{
    // With no user rows, DEMO has no address. Consultar warns, the grid stays hidden, and the
    // buttons stay usable.
    target->connect()->write(QStringLiteral("DELETE FROM GRLAMATR"));
    frmConEMLGer* screen = open();
    ASSERT_TRUE(screen);
    click(screen, "cmdConsultar");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Não existe e-mail cadastrado para o usuário"));
    EXPECT_FALSE(screen->grid().isVisible());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdLimpar")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdConsultar")->isEnabled());
}

// Registers every test above once for each engine the macro lists.
INSTANTIATE_ON_BOTH_ENGINES(EmailQueryTest);

}  // namespace
