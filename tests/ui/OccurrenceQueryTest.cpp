/*
 * Tests the occurrence query screen frmConXaTap against the fixture's rows on each database
 * engine. SetUp writes the fixture statements, installs a capturing report printer and opens the
 * screen. Each test then drives the screen's widgets by object name, through the helpers field,
 * button, box, click and enter, and checks the grid, the printed lines, the exported files, the
 * stored export folder and the messages shown. gridRows and rowOf read the grid only from row 2
 * on, below its two fixed header rows.
 */
#include "ScreenTestBase.h"
#include "support/CapturingReport.h"
#include "support/ModalDialog.h"
#include "support/OccurrenceQueryFixture.h"
#include "support/Typing.h"
#include "parts/frmConsHist.h"
#include "parts/frmConsTextoVar.h"
#include "parts/UserFolders.h"
#include "parts/UserFoldersSql.h"
#include "queries/frmConXaTap.h"
#include "parts/frmTabExpGrid.h"
#include "support/ScriptedDialogs.h"
#include "support/WorkbookReader.h"
#include "widgets/FlexGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// Texts as gtest shows them in a failure.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The occurrence query on the fixture, seen on Thursday 10/12/2026 09:30.
class OccurrenceQueryTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because it provides target, services and window; a
        // skipped test stops here before touching the database.
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        // The fixture statements depend on the engine kind, and they are written before the screen
        // opens so that its first reads already see them.
        target->connect()->write(OccurrenceQueryFixture::Statements(target->dbKind()));
        // The printer is installed before the screen opens; the report test reads its captured
        // lines, markers included.
        services.reportPrinter = &printer;
        // qobject_cast gives null when OpenScreen returns nothing or another screen type, and the
        // ASSERT then ends the test.
        screen = qobject_cast<frmConXaTap*>(window->OpenScreen(QStringLiteral("frmConXaTap")));
        ASSERT_TRUE(screen);
        // Focus checks such as hasFocus and focusWidget only hold while the window is active.
        QApplication::setActiveWindow(window.get());
    }

    // Looks the child up by object name under the screen; a missing child records a failure naming
    // it and returns null. QLineEdit is the default type, because most lookups are text fields.
    template <typename T = QLineEdit>
    T* field(const QString& name) const
    {
        T* found = screen->findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    QPushButton* button(const char* name) const { return field<QPushButton>(QString::fromLatin1(name)); }
    QCheckBox* box(const QString& name) const { return field<QCheckBox>(name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Clears and types through real key events, so the field's own key handling runs. For example,
    // typing "5" into txtOcorrenciaInicial reads back as "5" padded to ten characters. The final
    // Return also moves the focus on, as the Como test shows with txtStatusInicial.
    void enter(const QString& name, const QString& text)
    {
        QLineEdit* edit = field(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        TypeText(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Column 3 of each data row (the occurrence number, or the child's word), with the time of a child.
    QStringList gridRows() const
    {
        const FlexGrid& g = screen->grid();
        QStringList out;
        // Row 2 is the first data row, since the grid keeps two fixed rows.
        for (int r = 2; r < g.rows(); ++r) {
            // Each line starts with the last character of columns 17 and 18 joined by a slash, for
            // example "1/1".
            QString line = g.textMatrix(r, 17).right(1) + QLatin1Char('/') + g.textMatrix(r, 18).right(1);
            // Child rows are recognised by the word in column 3; their time is column 5 from
            // character 11 on, so "04/12/2026 10:00" gives "10:00".
            if (g.textMatrix(r, 3) == QStringLiteral("RESPOSTA") || g.textMatrix(r, 3) == QStringLiteral("HISTÓRICO"))
                line += QLatin1Char(' ') + g.textMatrix(r, 3) + QLatin1Char(' ') + g.textMatrix(r, 5).mid(11);
            out << line;
        }
        return out;
    }
    // Returns the first data row whose column 1 holds the client and column 3 the number, or -1
    // when no row matches, which the tests use to show that a row has left the result.
    int rowOf(const QString& client, const QString& number) const
    {
        const FlexGrid& g = screen->grid();
        for (int r = 2; r < g.rows(); ++r)
            if (g.textMatrix(r, 1) == client && g.textMatrix(r, 3) == number)
                return r;
        return -1;
    }

    // Set in SetUp; stays null only when the test was skipped or the ASSERT failed.
    frmConXaTap* screen = nullptr;
    CapturingReportPrinter printer;
};

TEST_P(OccurrenceQueryTest, TheDefaultsListOpenOnTimeActiveOccurrencesWithTheirChildrenNewestFirst)
{
    click("cmdConsultar");
    const FlexGrid& g = screen->grid();
    // Three child rows follow the first occurrence row, and two further occurrence rows follow
    // them.
    EXPECT_EQ(gridRows(), (QStringList{"1/1", "1/1 HISTÓRICO 10:00", "1/1 RESPOSTA 09:15", "1/1 RESPOSTA 14:30",
                                       "2/1", "2/2"}));
    EXPECT_EQ(g.fixedRows(), 2);
    EXPECT_EQ(g.fixedCols(), 4);
    EXPECT_EQ(g.row(), 2);
    EXPECT_TRUE(g.isVisible());
    // Row 1 is the second header row, which holds the child rows' heading over column 4.
    EXPECT_EQ(g.textMatrix(1, 4), QStringLiteral("Resposta/Assunto"));
    // The occurrence row: registered Friday 04/12 10:00, open on Thursday 09:30.
    EXPECT_EQ(g.textMatrix(2, 5), QStringLiteral("04/12/2026 10:00"));
    // The day count uses a decimal comma.
    EXPECT_EQ(g.textMatrix(2, 7), QStringLiteral("3,96"));
    EXPECT_EQ(g.textMatrix(2, 12), QStringLiteral("Aberta"));
    // The follow-up: no days, its attachment, its status; the responses: delivery and conclusion.
    EXPECT_EQ(g.textMatrix(3, 7), QStringLiteral(" "));
    EXPECT_EQ(g.textMatrix(3, 10), QStringLiteral("\\\\srv\\anexos\\foto.png"));
    EXPECT_EQ(g.textMatrix(3, 14), QStringLiteral("Ana"));
    EXPECT_EQ(g.cellBackColor(3, 3), frmConXaTap::ChildColor);
    EXPECT_EQ(g.textMatrix(4, 6), QStringLiteral("09/12/2026"));
    EXPECT_EQ(g.textMatrix(4, 8).trimmed(), QString());  // not concluded
    EXPECT_EQ(g.textMatrix(5, 8), QStringLiteral("07/12/2026"));
    EXPECT_EQ(g.textMatrix(5, 7), QStringLiteral("0,00"));  // delivered on its registration day
    // Column 16 has zero width, so it is hidden; the workbook test leaves such columns out of the
    // sheet.
    EXPECT_EQ(g.colWidth(16), 0);
    // The print options are enabled once the result has rows; the empty result disables them.
    for (const QString& name : {QStringLiteral("chkImpObservacao"), QStringLiteral("chkImpHistorico")})
        EXPECT_TRUE(box(name)->isEnabled());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(OccurrenceQueryTest, LateForecastsAreRedAndTheFridayToMondayConclusionCountsOneDay)
{
    // Checking the other two situation boxes adds the late and the concluded occurrences to the
    // on-time ones.
    box(QStringLiteral("chkTipoRec(1)"))->click();
    box(QStringLiteral("chkTipoRec(2)"))->click();
    click("cmdConsultar");
    const FlexGrid& g = screen->grid();
    // Client and occurrence numbers are compared as the grid shows them, zero-padded to 5 and 10
    // digits.
    const int late = rowOf(QStringLiteral("00001"), QStringLiteral("0000000002"));
    const int concluded = rowOf(QStringLiteral("00001"), QStringLiteral("0000000003"));
    const int onTime = rowOf(QStringLiteral("00001"), QStringLiteral("0000000001"));
    ASSERT_GT(late, 0);
    ASSERT_GT(concluded, 0);
    // Only column 6, the forecast, is compared, and only the late row carries LateColor there.
    EXPECT_EQ(g.cellBackColor(late, 6), frmConXaTap::LateColor);
    EXPECT_NE(g.cellBackColor(concluded, 6), frmConXaTap::LateColor);
    EXPECT_NE(g.cellBackColor(onTime, 6), frmConXaTap::LateColor);
    // Registered Friday 27/11 10:00, concluded Monday 30/11: the Monday at 10:00 counts, less the weekend.
    EXPECT_EQ(g.textMatrix(concluded, 7), QStringLiteral("1,00"));
    EXPECT_EQ(g.textMatrix(concluded, 8), QStringLiteral("30/11/2026"));

    // With a result shown, a box changed runs the query again: without "No prazo" the on-time one goes.
    box(QStringLiteral("chkTipoRec(0)"))->click();
    // The on-time occurrence is gone while the late one stays, so the query ran again with the new
    // boxes.
    EXPECT_EQ(rowOf(QStringLiteral("00001"), QStringLiteral("0000000001")), -1);
    EXPECT_GT(rowOf(QStringLiteral("00001"), QStringLiteral("0000000002")), 0);
}

TEST_P(OccurrenceQueryTest, ComoFiltersTheDescriptionWithOrWithoutWildcards)
{
    // OptEntre(1) switches the description filter from a range to a single pattern, which disables
    // the final description.
    field<QRadioButton>(QStringLiteral("OptEntre(1)"))->click();
    enter(QStringLiteral("txtHistoricoInicial"), QStringLiteral("%REDE%"));
    EXPECT_FALSE(field(QStringLiteral("txtHistoricoFinal"))->isEnabled());
    EXPECT_TRUE(field(QStringLiteral("txtStatusInicial"))->hasFocus());
    click("cmdConsultar");
    // With the % signs, the first occurrence and its children match as well as the second
    // occurrence.
    EXPECT_EQ(gridRows(), (QStringList{"1/1", "1/1 HISTÓRICO 10:00", "1/1 RESPOSTA 09:15", "1/1 RESPOSTA 14:30", "2/1"}));

    enter(QStringLiteral("txtHistoricoInicial"), QStringLiteral("REDE"));
    click("cmdConsultar");
    // Without wildcards, only the second occurrence is left.
    EXPECT_EQ(gridRows(), QStringList{"2/1"});

    // "Entre" takes the final description again.
    field<QRadioButton>(QStringLiteral("OptEntre(0)"))->click();
    EXPECT_TRUE(field(QStringLiteral("txtHistoricoFinal"))->isEnabled());
}

TEST_P(OccurrenceQueryTest, RefusalsAndTheEmptyResult)
{
    // The last situation unchecked: refused, nothing runs.
    box(QStringLiteral("chkTipoRec(0)"))->click();
    // Unchecking the only checked situation is refused at once, before any query.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Pelo menos uma situação deverá ser escolhida"));
    // A query with no situation adds a second message and leaves the grid hidden.
    click("cmdConsultar");
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_FALSE(screen->grid().isVisible());
    // Checking the box again brings the default situation back for the rest of the test.
    box(QStringLiteral("chkTipoRec(0)"))->click();

    // Type final C makes the type range C to C, and codes 3 to 2 form an inverted code range.
    enter(QStringLiteral("txtTipoEmpresaFinal"), QStringLiteral("C"));
    enter(QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("3"));
    enter(QStringLiteral("txtCódigoEmpresaFinal"), QStringLiteral("2"));
    messages.shown.clear();
    click("cmdConsultar");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Código de Empresa inicial deve ser menor ou igual ao final."));
    // The code is shown padded to five digits, and the focus goes back to the field to correct.
    EXPECT_EQ(field(QStringLiteral("txtCódigoEmpresaInicial"))->text(), QStringLiteral("00003"));
    EXPECT_TRUE(field(QStringLiteral("txtCódigoEmpresaInicial"))->hasFocus());

    // An empty result: one empty row under the two header rows, nothing to print or export.
    enter(QStringLiteral("txtCódigoEmpresaFinal"), QStringLiteral("99999"));
    messages.shown.clear();
    click("cmdConsultar");
    EXPECT_TRUE(messages.shown.isEmpty());
    const FlexGrid& g = screen->grid();
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.textMatrix(2, 3), QString());
    EXPECT_TRUE(g.isVisible());
    EXPECT_FALSE(button("cmdImprimir")->isEnabled());
    EXPECT_FALSE(button("cmdGeraArq")->isEnabled());
    // The follow-up print option is disabled too, unlike after a result with rows.
    EXPECT_FALSE(box(QStringLiteral("chkImpHistorico"))->isEnabled());
}

TEST_P(OccurrenceQueryTest, DoubleClicksOpenTheTextsAndTheAttachment)
{
    click("cmdConsultar");
    QStringList observation;
    // Double-clicking column 4 on an occurrence row opens frmConsHist; its grid rows are collected
    // while the dialog is up.
    EXPECT_TRUE(DriveModal<frmConsHist>([&] { screen->grdconsulta_DblClick(2, 4); }, [&](frmConsHist& viewer) {
        for (int r = 0; r < viewer.grid().rows(); ++r)
            observation << viewer.grid().textMatrix(r, 0).trimmed();
    }));
    // On failure, the collected lines are printed joined by "|".
    EXPECT_TRUE(observation.contains(QStringLiteral("Switch do andar 2"))) << observation.join('|').toStdString();

    QString text;
    // Column 4 on the follow-up row opens frmConsTextoVar with that row's text.
    EXPECT_TRUE(DriveModal<frmConsTextoVar>([&] { screen->grdconsulta_DblClick(3, 4); },
                                            [&](frmConsTextoVar& viewer) { text = viewer.shownText(); }));
    // Only the start is compared, so anything the viewer shows after the long text does not
    // matter.
    EXPECT_TRUE(text.startsWith(OccurrenceQueryFixture::LongText())) << text.toStdString();

    // Column 10 on the follow-up row hands its attachment path to the desktop service instead of
    // opening a dialog.
    screen->grdconsulta_DblClick(3, 10);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0], QStringLiteral("\\\\srv\\anexos\\foto.png"));
}

TEST_P(OccurrenceQueryTest, TheReportWithFollowUpTextsAloneHasAFourteenLineHeader)
{
    // Code final 1 limits the range, as the header's "ATÉ T-00001" shows.
    enter(QStringLiteral("txtCódigoEmpresaFinal"), QStringLiteral("1"));
    click("cmdConsultar");
    // The follow-up option is checked only after the query, while it is enabled.
    box(QStringLiteral("chkImpHistorico"))->setChecked(true);
    // 14 header lines, the empty line and the occurrence's three: the page is full, the follow-up goes on.
    printer.linesPerPage = 18;
    click("cmdImprimir");
    // Continuation lines of a record are indented 55 columns, under the OCORRÊNCIA column.
    const QString blanks55(55, QLatin1Char(' '));
    const QStringList header{
        QStringLiteral("<regra>"),
        QStringLiteral("XAT -10.3.1- ").leftJustified(138) + QStringLiteral("PÁGINA :") + QString(8, QLatin1Char(' ')) +
            QStringLiteral("%1"),
        QStringLiteral("RELAÇÃO DE OCORRÊNCIAS POR CLIENTE -ATIVAS-PENDENTES").leftJustified(132) +
            QStringLiteral("DATA : 10/12/2026 09:30"),
        QString(),
        QStringLiteral("EMPRESA     DE: C-00000 ATÉ T-00001").leftJustified(57) +
            QStringLiteral("OCORRÊNCIA DE:            ATÉ ZZZZZZZZZZ").leftJustified(56) +
            QStringLiteral("TIPO   DE:            ATÉ ZZZZZZZZZZ"),
        QStringLiteral("RESPONSÁVEL DE:                 ATÉ ZZZZZZZZZZZZZZZ").leftJustified(57) +
            QStringLiteral("APLICAÇÃO  DE:                 ATÉ ZZZZZZZZZZZZZZZ").leftJustified(56) +
            QStringLiteral("STATUS DE:    ATÉ ZZ"),
        QString(),
        QStringLiteral("EMPRESA                                                OCORRÊNCIA DESCRIÇÃO"),
        QStringLiteral("                                                       CADASTRO         RETORNO PREV.    CONCLUÍDA   DIAS DEC. RESP. OCORRÊNCIA"),
        QStringLiteral("                                                       APLICAÇÃO       TIPO DA OCORRÊNCIA                        STATUS                  RESPONSÁVEL"),
        QStringLiteral("                                                       REGISTRO         RESPOSTA         CONCLUÍDA   DIAS DEC. RESPONSÁVEL"),
        QStringLiteral("                                                       REGISTRO         CONTATO/ASSUNTO                                         STATUS/RESPONSÁVEL"),
        QStringLiteral("<regra>"),
    };
    QStringList expected;
    auto page = [&](int number) {
        QStringList lines = header;
        lines[1].replace(QStringLiteral("%1"), QString::number(number));
        return lines;
    };
    expected << page(1);
    expected << QString() << QStringLiteral("C00001 Alfa Comercio Ltda                              0000000001 Falha na REDE local")
             << blanks55 + QStringLiteral("04/12/2026 10:00 11/12/2026 10:00                  3,96 Carla Cliente")
             << blanks55 + QStringLiteral("CTR1            REDE      -Rede                           AB-Aberta               DEMO")
             << QStringLiteral("<nova página>");
    expected << page(2);
    // Only the first expected.size() captured lines are compared. Comparing the joined text shows
    // the whole block when it fails.
    EXPECT_EQ(printer.lines.mid(0, expected.size()).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
    // The follow-up and its text in pieces of 90 come on the second page; no observation heading.
    EXPECT_TRUE(printer.lines.contains(blanks55 + OccurrenceQueryFixture::LongText().left(90)));
    // With observations not chosen, their heading never appears.
    EXPECT_FALSE(printer.lines.join('\n').contains(QStringLiteral("OBSERVAÇÃO")));
    // The captured output ends with its end marker.
    EXPECT_EQ(printer.lines.last(), QStringLiteral("<fim>"));
    // After printing, the focus moves to cmdFim.
    EXPECT_TRUE(button("cmdFim")->hasFocus());
}


// The export's default folder is written after the screen's own reads, and another connection sees
// it at once, export after export.
TEST_P(OccurrenceQueryTest, EachExportStoresItsFolderForTheNextOne)
{
    // Each file dialog takes the next queued answer; services holds the dialogs' address until it
    // is reset at the end.
    ScriptedFileDialogs dialogs;
    services.fileDialogs = &dialogs;
    QTemporaryDir dir;
    // A second folder lets each export store a folder different from the one before.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("outra")));
    click("cmdConsultar");
    ASSERT_GT(screen->grid().rows(), 2);
    click("cmdGeraArq");
    // Clicking cmdGeraArq opens the exporter as a child of the main window.
    frmTabExpGrid* exporter = window->findChild<frmTabExpGrid*>();
    ASSERT_TRUE(exporter);
    // OPCAO is matched padded to ten characters, and the stored folder is trimmed of padding
    // before comparing.
    const auto storedFolder = [&] {
        return stored(QStringLiteral("SELECT LOCALANEXO FROM PARAMIMPINT WHERE OPCAO = 'EXPGRID   '")).trimmed();
    };
    const auto exportTo = [&](const QString& path) {
        dialogs.answers.append(path);
        // Double-clicking txtArqLog opens the file dialog, which takes the queued path; cmdIncluir
        // then writes the file.
        QTest::mouseDClick(exporter->findChild<QLineEdit*>(QStringLiteral("txtArqLog")), Qt::LeftButton);
        QTest::mouseClick(exporter->findChild<QPushButton*>(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    };
    // The third pass returns to the first folder, so each export must overwrite the stored value
    // and not keep the first one.
    for (const QString& folder : {dir.path(), dir.path() + QStringLiteral("/outra"), dir.path()}) {
        exportTo(folder + QStringLiteral("/grade.csv"));
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/grade.csv"))) << folder.toStdString();
        EXPECT_EQ(storedFolder(), folder);
        // The screen's own reads between two exports.
        click("cmdConsultar");
    }
    // A file in a missing folder stores the program's folder, then is refused.
    exportTo(dir.path() + QStringLiteral("/nao-existe/c.txt"));
    // The folder is stored before the file is refused, so the program's folder is left behind.
    EXPECT_EQ(storedFolder(), desktop.programFolder());
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.last().text, QStringLiteral("Diretório ou Arquivo inválido"));
    // dialogs is a local that goes out of scope at the end, so services must not keep its address.
    services.fileDialogs = nullptr;
}

// The spreadsheet of the query: the grid's cells typed, the sheet named after the screen, the query's
// parameters among the document's properties.
TEST_P(OccurrenceQueryTest, TheWorkbookHoldsTheGridTypedAndTheQueryParameters)
{
    ScriptedFileDialogs dialogs;
    services.fileDialogs = &dialogs;
    QTemporaryDir dir;
    click("cmdConsultar");
    const FlexGrid& g = screen->grid();
    ASSERT_GT(g.rows(), 5);
    // The query already ran, so the export must use the parameters it ran with, not this later
    // edit.
    enter(QStringLiteral("txtTipoEmpresaFinal"), QStringLiteral("F"));  // typed after the query: not its parameter
    click("cmdGeraArq");
    frmTabExpGrid* exporter = window->findChild<frmTabExpGrid*>();
    ASSERT_TRUE(exporter);
    // The answer has no extension; the chosen filter makes the file ocorrencias.xlsx, read below.
    dialogs.answers.append(dir.filePath(QStringLiteral("ocorrencias")));
    dialogs.chosenFilters.append(QStringLiteral("Planilha do Excel (*.xlsx)"));
    QTest::mouseDClick(exporter->findChild<QLineEdit*>(QStringLiteral("txtArqLog")), Qt::LeftButton);
    QTest::mouseClick(exporter->findChild<QPushButton*>(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    services.fileDialogs = nullptr;

    const QJsonObject book = ReadWorkbook(dir.filePath(QStringLiteral("ocorrencias.xlsx")));
    // ReadWorkbook reports a failure through an "error" key, whose text is printed.
    ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
    EXPECT_EQ(book[QStringLiteral("sheets")].toArray(), QJsonArray{QStringLiteral("Consulta Ocorrências")});
    EXPECT_EQ(book[QStringLiteral("title")].toString(), QStringLiteral("Consulta Ocorrências"));
    // The sheet's column of each grid column: hidden ones are left out.
    const auto sheetCol = [&](int gridCol) {
        int col = 0;
        for (int c = 0; c < gridCol; ++c)
            col += g.colWidth(c) > 0 ? 1 : 0;
        return col;
    };
    // Panes freeze at grid column 4 and sheet row 3. If none of columns 0 to 3 is hidden,
    // sheetCol(4) is 4 and 'A'+4 gives "E3".
    EXPECT_EQ(book[QStringLiteral("freeze")].toString(), QString(QChar(u'A' + sheetCol(4))) + QStringLiteral("3"));
    // Each cell reads as a type letter, a colon, the value, then "|" and the number format; header
    // cells carry an extra "b:", and an empty string means an empty cell. Row and column are grid
    // coordinates.
    const struct {
        int row, col;
        QString cell;
    } cells[] = {
        {0, 3, QStringLiteral("b:s:Ocorrência|General")},
        {1, 4, QStringLiteral("b:s:Resposta/Assunto|General")},
        {2, 3, QStringLiteral("s:0000000001|General")},
        {2, 5, QStringLiteral("d:2026-12-04T10:00:00|dd/mm/yyyy hh:mm")},
        {2, 7, QStringLiteral("n:3.96|#,##0.00")},
        {2, 12, QStringLiteral("s:Aberta|General")},
        {3, 3, QStringLiteral("s:HISTÓRICO|General")},
        {3, 7, QString()},
        {3, 10, QStringLiteral("s:\\\\srv\\anexos\\foto.png|General")},
        {4, 6, QStringLiteral("d:2026-12-09T00:00:00|dd/mm/yyyy")},
        {4, 8, QString()},
        {5, 7, QStringLiteral("n:0|#,##0.00")},
        {5, 8, QStringLiteral("d:2026-12-07T00:00:00|dd/mm/yyyy")},
    };
    for (const auto& c : cells)
        EXPECT_EQ(WorkbookRow(book, c.row).value(sheetCol(c.col)), c.cell) << c.row << ", " << c.col;
    const QJsonObject parameters = book[QStringLiteral("custom")].toObject();
    // The custom properties hold the field texts and the checked states as Sim or Não.
    // txtTipoEmpresaFinal is still "T", the value the query ran with.
    const std::pair<const char*, const char*> expected[] = {
        {"txtTipoEmpresaInicial", "C"}, {"txtTipoEmpresaFinal", "T"}, {"txtCódigoEmpresaFinal", "99999"},
        {"txtOcorrenciaInicial", ""},   {"chkStatus(0)", "Sim"},      {"chkStatus(1)", "Não"},
        {"OptEntre(0)", "Sim"},         {"OptEntre(1)", "Não"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(parameters[QString::fromUtf8(name)].toString(), QString::fromUtf8(value)) << name;
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Limpar brings back every default, wherever the focus was and however it was pressed.
TEST_P(OccurrenceQueryTest, LimparRestoresEveryDefault)
{
    // Every field text expected after clearing, padding and fill characters included.
    const std::pair<const char*, QString> defaults[] = {
        {"txtTipoEmpresaInicial", QStringLiteral("C")},
        {"txtTipoEmpresaFinal", QStringLiteral("T")},
        {"txtCódigoEmpresaInicial", QStringLiteral("00000")},
        {"txtCódigoEmpresaFinal", QStringLiteral("99999")},
        {"txtOcorrenciaInicial", QString()},
        {"txtOcorrenciaFinal", QStringLiteral("ZZZZZZZZZZ")},
        {"txtTipoInicial", QString()},
        {"txtTipoFinal", QStringLiteral("ZZZZZZZZZZ")},
        {"txtResponsavelInicial", QString()},
        {"txtResponsavelFinal", QString(15, QLatin1Char('Z'))},
        {"txtAplicaçãoInicial", QString()},
        {"txtAplicaçãoFinal", QString(15, QLatin1Char('Z'))},
        {"txtHistoricoInicial", QString()},
        {"txtHistoricoFinal", QString(55, QLatin1Char('z'))},
        {"txtStatusInicial", QString()},
        {"txtStatusFinal", QStringLiteral("ZZ")},
    };
    // Clearing is checked both from the button and by calling Limpar directly.
    const std::function<void()> ways[] = {[&] { click("cmdLimpar"); }, [&] { screen->Limpar(); }};
    for (const auto& clear : ways) {
        // Each pass first moves fields, the description mode and a situation box away from their
        // defaults, then runs a query so a result is shown.
        enter(QStringLiteral("txtOcorrenciaInicial"), QStringLiteral("5"));
        EXPECT_EQ(field(QStringLiteral("txtOcorrenciaInicial"))->text(), QStringLiteral("5         "));
        enter(QStringLiteral("txtTipoInicial"), QStringLiteral("SUP"));
        field<QRadioButton>(QStringLiteral("OptEntre(1)"))->click();
        box(QStringLiteral("chkTipoRec(2)"))->click();
        click("cmdConsultar");
        // The focus is put elsewhere, so the check at the end shows that clearing moves it.
        field(QStringLiteral("txtOcorrenciaInicial"))->setFocus();
        clear();
        for (const auto& [name, value] : defaults)
            EXPECT_EQ(field(QString::fromUtf8(name))->text(), value) << name;
        EXPECT_TRUE(field<QRadioButton>(QStringLiteral("OptEntre(0)"))->isChecked());
        EXPECT_EQ(box(QStringLiteral("chkStatus(0)"))->isChecked(), true);
        EXPECT_EQ(box(QStringLiteral("chkStatus(1)"))->isChecked(), false);
        EXPECT_EQ(box(QStringLiteral("chkTipoRec(0)"))->isChecked(), true);
        EXPECT_EQ(box(QStringLiteral("chkTipoRec(1)"))->isChecked(), false);
        EXPECT_EQ(box(QStringLiteral("chkTipoRec(2)"))->isChecked(), false);
        // Clearing leaves the focus on the first field, txtTipoEmpresaInicial.
        EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("txtTipoEmpresaInicial")));
    }
}

// The TEST_P cases need this instantiation; it supplies the engine each run uses.
INSTANTIATE_ON_BOTH_ENGINES(OccurrenceQueryTest);

}  // namespace
