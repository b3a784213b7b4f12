/*
 * Drives the frmConXaAco query screen over seeded rows and checks its grid, its printed reports
 * and its refusal messages. SetUp writes one client's occurrences, HISTOCOR follow-ups and
 * RESPOCOR responses through a separate connection. It then routes report output into a capturing
 * printer and opens the screen from the main window. Each test sets the filters, types the company
 * code and clicks cmdConsultar, then reads the grid's text matrix, row heights and cell colours.
 * Printed reports are compared line by line with golden files. A printer that closes the screen
 * partway through a report checks how an interrupted report ends.
 */
#include "ScreenTestBase.h"
#include "core/SqlDialect.h"
#include "parts/PrintFrame.h"
#include "queries/frmConXaAco.h"
#include "support/CapturingReport.h"
#include "widgets/FlexGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// With MIRT_GOLDEN_OUT set, the printed report is also written there, to review a changed report.
void WriteForReview(const char* file, const QStringList& printed)
{
    // An unset or empty variable means no review copy is written, so normal runs touch no files
    // outside the golden folder.
    const QString folder = qEnvironmentVariable("MIRT_GOLDEN_OUT");
    if (folder.isEmpty())
        return;
    QFile out(folder + QLatin1Char('/') + QString::fromLatin1(file));
    // If the file cannot be opened, the review copy is silently skipped; the golden comparison
    // still runs and decides the result.
    if (out.open(QIODevice::WriteOnly | QIODevice::Text))
        out.write((printed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// A text of `length` characters: "A1234567890B1234567890..." so that a cut shows where it fell.
QString Numbered(int length)
{
    // Each pass appends a letter and "123456789", ten characters, with the letter cycling through
    // A to Z via i % 26. Numbered(25) builds "A123456789B123456789C123456789" and keeps
    // "A123456789B123456789C1234".
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += QLatin1Char(char('A' + i % 26)) + QStringLiteral("123456789");
    return text.left(length);
}

// Client C00001 with two open occurrences: the first, late, has a follow-up entry with an attachment
// and a 150-character text, an open response of 120 characters and a concluded one; the second has
// nothing. A follow-up of an inactive status and one of another contact stay out by default.
class FollowUpQueryTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        // A skipped engine has no target to seed, so SetUp stops before touching it.
        if (IsSkipped())
            return;
        // The digits are day, month, year, hour, minute and second: "05122026100000" shows in the
        // grid as "05/12/2026 10:00". SqlDateTime turns them into SQL text for the target's
        // dbKind, which is placed in the statements unquoted.
        const auto at = [this](const char* digits) { return SqlDateTime(QString::fromLatin1(digits), target->dbKind()); };
        // The three key columns shared by the first occurrence's follow-ups and responses.
        const QString key = QStringLiteral("'C', '00001', '0000000001'");
        // The 'XX' status is the one with ATIVO 'N'. The RESPOCOR row at '1100' has no delivery
        // date and CONCLUIDO 'N', which makes it the open response. The row at '1500' has a
        // delivery date and 'S', which makes it the concluded one. The follow-up of 'João Pedro'
        // is the one the contact filter "João" must leave out.
        target->connect()->write(QStringList{
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('CO', 'Contato feito', 'S')"),
            QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('XX', 'Cancelado', 'N')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('C', '00001', "
                           "'Padaria Sol')"),
            QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                           "Status, Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, "
                           "MatrConc, CodigoMatricula) VALUES (%1, 'Impressora parada', 'Ana', 'SUP', 'AB', %2, %3, "
                           "NULL, 'DEMO', 'CTR1', '01', '0001', 'DEMO', ' ', 'DEMO')")
                .arg(key, at("01122026081500"), at("05122026100000")),
            QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                           "Status, Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, "
                           "MatrConc, CodigoMatricula) VALUES ('C', '00001', '0000000002', 'Troca de senha', 'Rui', "
                           "'SUP', 'AB', %1, %2, NULL, 'DEMO', 'CTR1', '01', '0001', 'DEMO', ' ', 'DEMO')")
                .arg(at("02122026090000"), at("20122026090000")),
            QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                           "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO) VALUES (%1, %2, '0930', "
                           "'CO', 'DEMO', 'João', 'Visita técnica', 0, '%3', 'C:\\\\anexos\\\\foto.jpg', 'N')")
                .arg(key, at("03122026000000"), Numbered(150)),
            QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                           "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO) VALUES (%1, %2, '1000', "
                           "'CO', 'DEMO', 'João Pedro', 'Retorno', 0, ' ', ' ', 'N')")
                .arg(key, at("04122026000000")),
            QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                           "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO) VALUES (%1, %2, '1100', "
                           "'XX', 'DEMO', 'João', 'Cancelado', 0, ' ', ' ', 'N')")
                .arg(key, at("04122026000000")),
            QStringLiteral("INSERT INTO RESPOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, MATRICULA, "
                           "DATARESP, RESPOSTA, DOCUMENTO, CONCLUIDO, CODIGOMATRICULA) VALUES (%1, %2, '1100', 'DEMO', "
                           "NULL, '%3', ' ', 'N', 'DEMO')")
                .arg(key, at("04122026000000"), Numbered(120)),
            QStringLiteral("INSERT INTO RESPOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, MATRICULA, "
                           "DATARESP, RESPOSTA, DOCUMENTO, CONCLUIDO, CODIGOMATRICULA) VALUES (%1, %2, '1500', 'DEMO', "
                           "%3, 'Entregue ao cliente', ' ', 'S', 'DEMO')")
                .arg(key, at("02122026000000"), at("03122026000000"))});
        // The screen prints through services.reportPrinter, so every report is captured in
        // printer.lines instead of reaching a real device.
        services.reportPrinter = &printer;
        // qobject_cast yields null when OpenScreen returns nothing or another widget type, and the
        // ASSERT then ends the test before any use of screen.
        screen = qobject_cast<frmConXaAco*>(window->OpenScreen(QStringLiteral("frmConXaAco")));
        ASSERT_TRUE(screen);
        // Messages shown while the screen opened are discarded, so the tests count only the
        // messages caused by their own actions.
        messages.shown.clear();
    }

    // Object names are converted from UTF-8 because some carry accents, such as
    // "txtCódigoEmpresaInicial". A missing name gives a null pointer.
    template <typename T>
    T* child(const char* name) { return screen->findChild<T*>(QString::fromUtf8(name)); }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void consultar(const char* code = "00001")
    {
        child<QLineEdit>("txtCódigoEmpresaInicial")->setText(QString::fromLatin1(code));
        click("cmdConsultar");
    }
    // Fixed rows are skipped, so list index i is grid row fixedRows() + i. With 4 fixed rows,
    // index 5 is grid row 9.
    QStringList column(int col)
    {
        QStringList texts;
        const FlexGrid& g = screen->grid();
        for (int r = g.fixedRows(); r < g.rows(); ++r)
            texts << g.textMatrix(r, col);
        return texts;
    }
    void expectGolden(const char* file)
    {
        QFile golden(QStringLiteral(MIRT_GOLDEN_DIR "/") + QString::fromLatin1(file));
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text)) << file;
        // SkipEmptyParts drops blank lines from the golden file. This is why expectGolden replaces
        // every empty printed line with "<vazia>": blank report lines stay visible and the line
        // counts still match.
        const QStringList expected = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList printed = printer.lines;
        for (QString& line : printed)
            if (line.isEmpty())
                line = QStringLiteral("<vazia>");
        // The review copy is written before the comparison, so it exists even when the comparison
        // fails.
        WriteForReview(file, printed);
        // Both sides are compared as one joined std::string, so a failure shows the whole report
        // as text.
        EXPECT_EQ(printed.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    }

    frmConXaAco* screen = nullptr;
    CapturingReportPrinter printer;
};

TEST_P(FollowUpQueryTest, AnalyticRowsAndReport)
{
    consultar();
    const FlexGrid& g = screen->grid();
    // The analytic layout has four fixed rows; the synthetic layout checked later has two.
    EXPECT_EQ(g.fixedRows(), 4);
    EXPECT_EQ(g.fixedCols(), 3);
    EXPECT_EQ(child<QLabel>("lblEmpresa")->text(), QStringLiteral("Padaria Sol"));
    // Newest occurrence first; the follow-up with its contact and text rows, the attachment, the response.
    EXPECT_EQ(column(0), (QStringList{"0000000002", "0000000001", "HISTÓRICO", "", "", "ANEXO", "HISTÓRICO", "",
                                      "RESPOSTA"}));
    // With 4 fixed rows, the expected column above puts occurrence 0000000002 at row 4, occurrence
    // 0000000001 at row 5, its follow-up at rows 6 to 8 and the ANEXO row at row 9. The attachment
    // path sits in column 3 of that row.
    EXPECT_EQ(g.textMatrix(9, 3), QStringLiteral("C:\\anexos\\foto.jpg"));
    // Column 5 of the occurrence row shows its Prevista value, at("05122026100000"), formatted as
    // day/month/year hour:minute.
    EXPECT_EQ(g.textMatrix(5, 5), QStringLiteral("05/12/2026 10:00"));
    EXPECT_EQ(g.cellBackColor(5, 5), QColor(Qt::red));  // open and late
    EXPECT_NE(g.cellBackColor(4, 5), QColor(Qt::red));
    // An open occurrence has a NULL Conclusao, which the grid shows as ten blanks.
    EXPECT_EQ(g.textMatrix(4, 6), QString(10, QLatin1Char(' ')));
    EXPECT_TRUE(child<QPushButton>("cmdImprimir")->isEnabled());

    click("cmdImprimir");
    // Clicking cmdImprimir prints into printer.lines, which expectGolden then compares.
    expectGolden("followup_analytic.txt");
    EXPECT_TRUE(child<QPushButton>("cmdFim")->isEnabled());
}

TEST_P(FollowUpQueryTest, LongTextsTakeOneLinePerPieceInTheGridAndItsFrozenColumns)
{
    consultar();
    // Lets pending events run before any row height is read, so the sizes set after the fill have
    // reached both views.
    QCoreApplication::processEvents();
    const FlexGrid& g = screen->grid();
    // The first QTableView found below the grid is taken as the frozen-column view whose row
    // heights must follow the grid's.
    const QTableView* frozen = g.findChild<QTableView*>();
    ASSERT_NE(frozen, nullptr);
    if (const QString folder = qEnvironmentVariable("MIRT_SCREENSHOTS"); !folder.isEmpty()) {
        FlexGrid* shown = screen->findChild<FlexGrid*>();
        // Only when screenshots are asked for: the shown grid is scrolled so that grid row 8 is at
        // the top. View rows are counted without the fixed rows.
        shown->scrollTo(shown->model()->index(8 - g.fixedRows(), 0), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        window->grab().save(folder + QStringLiteral("/followup-analytic.png"));
    }

    // One text line is 240 twips in pixels, which is 1/6 inch at 1440 twips per inch.
    const int line = g.twipsToPixels(240);
    // Both views number their rows without the fixed rows, as the model does, so grid row 8 is
    // view row 4.
    const auto height = [&](const QTableView& view, int row) { return view.rowHeight(row - g.fixedRows()); };
    // Row 8: the follow-up's 150-character text; row 12: the open response of 120 characters. Both
    // are three 55-character pieces; the occurrence, contact and attachment rows keep one line.
    for (const int row : {8, 12}) {
        // 150 characters split as 55 + 55 + 40 and 120 as 55 + 55 + 10, so both rows need three
        // lines.
        EXPECT_EQ(height(g, row), 3 * line) << row;
        // The frozen view has to match the grid's row height, or the frozen columns would drift
        // out of line with the rest of the row.
        EXPECT_EQ(height(*frozen, row), 3 * line) << row;
        EXPECT_TRUE(g.cellWordWrap(row, 3)) << row;
        // Top alignment keeps the first piece of a wrapped text on the row's top line.
        const int shown = g.model()->index(row - g.fixedRows(), 3).data(Qt::TextAlignmentRole).toInt();
        EXPECT_TRUE(shown & Qt::AlignTop) << row;
    }
    for (const int row : {5, 6, 7, 9, 11}) {
        // Single-line rows are only checked to be under two lines, not equal to one line.
        EXPECT_LT(height(g, row), 2 * line) << row;
        EXPECT_EQ(height(*frozen, row), height(g, row)) << row;
        EXPECT_FALSE(g.cellWordWrap(row, 3)) << row;
    }

    // The synthetic layout shows one line per response: the refilled grid has no tall row left.
    child<QRadioButton>("OptTipo1")->setChecked(true);
    // Changing the layout radio button does not refill the grid here; the query is run again.
    consultar();
    QCoreApplication::processEvents();
    // In the synthetic layout the rows are 0000000002, 0000000001, HISTÓRICO, ANEXO, HISTÓRICO and
    // RESPOSTA. The contact and text rows are gone, and the concluded response is absent because
    // chkConcluidoResp is still unchecked.
    ASSERT_EQ(column(0).indexOf(QStringLiteral("RESPOSTA")), 5);  // its 120 characters on one line
    for (int row = g.fixedRows(); row < g.rows(); ++row) {
        EXPECT_LT(height(g, row), 2 * line) << row;
        EXPECT_EQ(height(*frozen, row), height(g, row)) << row;
        EXPECT_FALSE(g.cellWordWrap(row, 3)) << row;
    }
}

TEST_P(FollowUpQueryTest, SyntheticReportWithConcludedResponsesDatedByDelivery)
{
    child<QRadioButton>("OptTipo1")->setChecked(true);
    child<QCheckBox>("chkConcluidoResp")->setChecked(true);
    consultar();
    // Two fixed rows here, so grid row 4 is the third row of the list below: the concluded
    // response.
    EXPECT_EQ(screen->grid().fixedRows(), 2);
    // The concluded response sorts as at 00:00 of its delivery day, before the follow-up of 09:30.
    EXPECT_EQ(column(0), (QStringList{"0000000002", "0000000001", "RESPOSTA", "HISTÓRICO", "ANEXO", "HISTÓRICO",
                                      "RESPOSTA"}));
    // The concluded response was registered on 02/12 but delivered on 03/12. Column 1 shows the
    // delivery day.
    EXPECT_EQ(screen->grid().textMatrix(4, 1), QStringLiteral("03/12/2026"));
    // The golden report was taken at 30 lines per page.
    printer.linesPerPage = 30;
    click("cmdImprimir");
    expectGolden("followup_synthetic.txt");

    // The 11 header lines and 9 row lines leave 4 free lines on a page of 24: a last page with only its
    // header follows; 5 free lines on a page of 25 need none.
    for (const auto& [perPage, extraPage] : {std::pair{24, true}, std::pair{25, false}}) {
        // Each click prints the report anew, and the 25-line case expects no marker right after
        // the 24-line case had one. So printer.lines holds only the latest report.
        printer.linesPerPage = perPage;
        click("cmdImprimir");
        EXPECT_EQ(printer.lines.contains(QStringLiteral("<nova página>")), extraPage) << perPage;
        if (extraPage) {
            EXPECT_EQ(printer.lines.mid(printer.lines.indexOf(QStringLiteral("<nova página>")) + 1).size(), 11);
        }
    }
}

TEST_P(FollowUpQueryTest, FiltersAndRefusals)
{
    // A contact without % finds that contact only; a company without matching occurrences says so.
    child<QLineEdit>("txtContato")->setText(QStringLiteral("João"));
    consultar();
    EXPECT_EQ(column(3).mid(2, 2), (QStringList{"Visita técnica", "João"}));
    EXPECT_FALSE(column(3).contains(QStringLiteral("Retorno")));
    // With a result shown, a box re-runs the query at once.
    child<QCheckBox>("chkConcluidoOcor")->setChecked(true);
    child<QCheckBox>("chkAbertoOcor")->setChecked(false);
    // With only concluded occurrences asked for and none concluded, the grid shows the single row
    // "Sem movimento" and printing is disabled.
    EXPECT_EQ(column(3), QStringList{"Sem movimento"});
    EXPECT_FALSE(child<QPushButton>("cmdImprimir")->isEnabled());

    // A null uncheck leaves the boxes as they are. "0000A" is a code no client has.
    const struct {
        const char* uncheck;
        const char* code;
        QString text;
    } refusals[] = {
        {"chkAbertoResp", "00001", QStringLiteral("Pelo menos uma das opções deverá ser selecionada.")},
        {nullptr, "0000A", QStringLiteral("Cliente não cadastrado, verifique e corrija.")},
    };
    for (const auto& refusal : refusals) {
        messages.shown.clear();
        if (refusal.uncheck)
            child<QCheckBox>(refusal.uncheck)->setChecked(false);
        consultar(refusal.code);
        ASSERT_EQ(messages.shown.size(), 1) << refusal.code;
        EXPECT_EQ(messages.shown[0].text, refusal.text);
        // chkAbertoResp is checked again after each case, so the next case and the date check
        // start from a valid set of options.
        child<QCheckBox>("chkAbertoResp")->setChecked(true);
    }
    messages.shown.clear();
    // A final date one month before the initial date, which is refused when the query runs.
    child<QLineEdit>("txtFinalOcor")->setText(QStringLiteral("01/11/2026"));
    child<QLineEdit>("txtInicialOcor")->setText(QStringLiteral("01/12/2026"));
    consultar();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Data final menor que Data inicial. Verifique e corrija."));
}

// Client C00002 with four occurrences: three open ones, each with follow-ups and responses, some with
// attachments, and a concluded one with its own follow-up; client C00003 shares the occurrence numbers.
// The grid shows each listed occurrence with its own entries only, row for row as the history is
// meant to read, in both layouts.
TEST_P(FollowUpQueryTest, SeveralOccurrencesEachWithItsOwnEntries)
{
    const auto at = [this](const char* digits) { return SqlDateTime(QString::fromLatin1(digits), target->dbKind()); };
    QStringList rows{QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('C', "
                                    "'00002', 'Mercado Lua')")};
    // concluded is SQL text: "NULL" for an open occurrence, or a date literal from at(). All
    // occurrences share the same Cadastro and Prevista values.
    const auto occurrence = [&](const char* code, const char* number, const char* description, const QString& concluded) {
        rows << QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, "
                               "TipoOcor, Status, Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, "
                               "Unidade, MatrCad, MatrConc, CodigoMatricula) VALUES ('C', '%1', '%2', '%3', 'Bia', "
                               "'SUP', 'AB', %4, %5, %6, 'DEMO', 'CTR1', '01', '0001', 'DEMO', ' ', 'DEMO')")
                    .arg(QString::fromLatin1(code), QString::fromLatin1(number), QString::fromUtf8(description),
                         at("01122026080000"), at("30122026080000"), concluded);
    };
    const auto followUp = [&](const char* code, const char* number, const char* day, const char* time,
                              const char* subject, const QString& text, const char* attachment) {
        rows << QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                               "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO) VALUES ('C', '%1', "
                               "'%2', %3, '%4', 'CO', 'SUPORTE1', 'Caio', '%5', 0, '%6', '%7', 'N')")
                    .arg(QString::fromLatin1(code), QString::fromLatin1(number), at(day), QString::fromLatin1(time),
                         QString::fromUtf8(subject), text, QString::fromLatin1(attachment));
    };
    // An empty delivered gives DATARESP NULL and CONCLUIDO 'N'; a delivery date gives 'S'. So a
    // response counts as concluded exactly when it has a delivery date.
    const auto response = [&](const char* number, const char* day, const char* time, const QString& delivered,
                              const QString& text, const char* attachment) {
        rows << QStringLiteral("INSERT INTO RESPOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, "
                               "MATRICULA, DATARESP, RESPOSTA, DOCUMENTO, CONCLUIDO, CODIGOMATRICULA) VALUES ('C', "
                               "'00002', '%1', %2, '%3', 'DEMO', %4, '%5', '%6', '%7', 'DEMO')")
                    .arg(QString::fromLatin1(number), at(day), QString::fromLatin1(time),
                         delivered.isEmpty() ? QStringLiteral("NULL") : delivered, text, QString::fromLatin1(attachment),
                         delivered.isEmpty() ? QStringLiteral("N") : QStringLiteral("S"));
    };
    occurrence("00002", "0000000001", "Rede fora", QStringLiteral("NULL"));
    occurrence("00002", "0000000002", "Balança", QStringLiteral("NULL"));
    // Occurrence 0000000003 is concluded, so neither layout below lists it or its follow-up.
    occurrence("00002", "0000000003", "Concluída antes", at("05122026000000"));
    occurrence("00002", "0000000004", "Sem nada", QStringLiteral("NULL"));
    // Client 00003 reuses number 0000000001. Its follow-up "Do outro cliente" must not appear
    // under client 00002's occurrence 0000000001.
    occurrence("00003", "0000000001", "Outro cliente", QStringLiteral("NULL"));
    followUp("00002", "0000000001", "02122026000000", "0900", "Primeiro contato", Numbered(70), "C:\\anexos\\rede.pdf");
    followUp("00002", "0000000001", "03122026000000", "1430", "Retorno", QStringLiteral(" "), " ");
    followUp("00002", "0000000002", "02122026000000", "1000", "Calibração", QStringLiteral("Ajuste feito"), " ");
    followUp("00002", "0000000002", "06122026000000", "0800", "Nova visita", QStringLiteral(" "), "C:\\anexos\\b.jpg");
    followUp("00002", "0000000003", "02122026000000", "1100", "Da concluída", QStringLiteral(" "), " ");
    followUp("00003", "0000000001", "02122026000000", "1100", "Do outro cliente", QStringLiteral(" "), " ");
    response("0000000001", "02122026000000", "1000", {}, Numbered(80), "C:\\anexos\\resp.doc");
    response("0000000001", "01122026000000", "1500", at("04122026000000"), QStringLiteral("Entregue"), " ");
    // Dated 05/12 09:15, this response falls between occurrence 0000000002's follow-ups of 02/12
    // and 06/12, so entries of different kinds are ordered by date and time together.
    response("0000000002", "05122026000000", "0915", {}, QStringLiteral("Em análise"), " ");
    target->connect()->write(rows);

    // One string per data row, with every column joined by '|', so order and content are checked
    // at once.
    const auto gridRows = [&] {
        QStringList lines;
        const FlexGrid& g = screen->grid();
        for (int r = g.fixedRows(); r < g.rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g.cols(); ++c)
                cells << g.textMatrix(r, c);
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    };
    // Analytic: each follow-up with its contact and text rows; attachments after their entry.
    consultar("00002");
    // Every occurrence has the same Cadastro, so they list by number, highest first: 4, 2, 1.
    // Inside an occurrence, entries run by date and time. A follow-up whose text is blank gets
    // only its contact row. The 70- and 80-character texts stay whole in one cell, and the
    // concluded response of 0000000001 is absent.
    EXPECT_EQ(gridRows(), (QStringList{
          QStringLiteral("0000000004|01/12/2026|08:00|Sem nada|Bia|30/12/2026 08:00|          |CTR1|SUP|Aberta|S"),
          QStringLiteral("0000000002|01/12/2026|08:00|Balança|Bia|30/12/2026 08:00|          |CTR1|SUP|Aberta|S"),
          QStringLiteral("HISTÓRICO|02/12/2026|10:00|Calibração|SUPORTE1||N|||Contato feito|S"),
          QStringLiteral("|||Caio|||||||"),
          QStringLiteral("|||Ajuste feito|||||||"),
          QStringLiteral("RESPOSTA|05/12/2026|09:15|Em análise|DEMO||N||||"),
          QStringLiteral("HISTÓRICO|06/12/2026|08:00|Nova visita|SUPORTE1||N|||Contato feito|S"),
          QStringLiteral("|||Caio|||||||"),
          QStringLiteral("ANEXO|||C:\\anexos\\b.jpg|||||||"),
          QStringLiteral("0000000001|01/12/2026|08:00|Rede fora|Bia|30/12/2026 08:00|          |CTR1|SUP|Aberta|S"),
          QStringLiteral("HISTÓRICO|02/12/2026|09:00|Primeiro contato|SUPORTE1||N|||Contato feito|S"),
          QStringLiteral("|||Caio|||||||"),
          QStringLiteral("|||A123456789B123456789C123456789D123456789E123456789F123456789G123456789|||||||"),
          QStringLiteral("ANEXO|||C:\\anexos\\rede.pdf|||||||"),
          QStringLiteral("RESPOSTA|02/12/2026|10:00|A123456789B123456789C123456789D123456789E123456789F123456789G123456789H123456789|DEMO||N||||"),
          QStringLiteral("ANEXO|||C:\\anexos\\resp.doc|||||||"),
          QStringLiteral("HISTÓRICO|03/12/2026|14:30|Retorno|SUPORTE1||N|||Contato feito|S"),
          QStringLiteral("|||Caio|||||||"),
                          }));
    // Synthetic with the concluded responses, dated by their delivery.
    child<QRadioButton>("OptTipo1")->setChecked(true);
    child<QCheckBox>("chkConcluidoResp")->setChecked(true);
    consultar("00002");
    // Compared with the analytic rows, the contact and text rows are gone. The 80-character
    // response is cut to its first 55 characters. The concluded response now appears last, dated
    // 04/12 by its delivery and timed by its HORA of 15:00.
    EXPECT_EQ(gridRows(), (QStringList{
          QStringLiteral("0000000004|01/12/2026|08:00|Sem nada|Bia|30/12/2026 08:00|          |CTR1|SUP|Aberta|S"),
          QStringLiteral("0000000002|01/12/2026|08:00|Balança|Bia|30/12/2026 08:00|          |CTR1|SUP|Aberta|S"),
          QStringLiteral("HISTÓRICO|02/12/2026|10:00|Calibração|SUPORTE1||N|||Contato feito|S"),
          QStringLiteral("RESPOSTA|05/12/2026|09:15|Em análise|DEMO||N||||"),
          QStringLiteral("HISTÓRICO|06/12/2026|08:00|Nova visita|SUPORTE1||N|||Contato feito|S"),
          QStringLiteral("ANEXO|||C:\\anexos\\b.jpg|||||||"),
          QStringLiteral("0000000001|01/12/2026|08:00|Rede fora|Bia|30/12/2026 08:00|          |CTR1|SUP|Aberta|S"),
          QStringLiteral("HISTÓRICO|02/12/2026|09:00|Primeiro contato|SUPORTE1||N|||Contato feito|S"),
          QStringLiteral("ANEXO|||C:\\anexos\\rede.pdf|||||||"),
          QStringLiteral("RESPOSTA|02/12/2026|10:00|A123456789B123456789C123456789D123456789E123456789F1234|DEMO||N||||"),
          QStringLiteral("ANEXO|||C:\\anexos\\resp.doc|||||||"),
          QStringLiteral("HISTÓRICO|03/12/2026|14:30|Retorno|SUPORTE1||N|||Contato feito|S"),
          QStringLiteral("RESPOSTA|04/12/2026|15:00|Entregue|DEMO||S||||"),
                          }));
}

// A device that closes the screen once the report has printed some lines, as a user would meanwhile.
class ClosingPrinter : public CapturingReportPrinter {
public:
    // Wraps the capturing device in one that counts printed lines. Printing then goes through the
    // wrapper while the lines still land in this printer's capture.
    std::unique_ptr<ReportDevice> Begin(QWidget* w, int orientation) override
    {
        auto device = CapturingReportPrinter::Begin(w, orientation);
        struct Closing : ReportDevice {
            std::unique_ptr<ReportDevice> inner;
            QWidget* screen;
            int printed = 0;
            // Every call except printLine is forwarded unchanged, so the captured output matches
            // an uninterrupted run up to the close.
            int linesPerPage() const override { return inner->linesPerPage(); }
            void advance(double l) override { inner->advance(l); }
            void printLine(const QString& t) override
            {
                inner->printLine(t);
                // At the 16th printed line the close is queued rather than called. It runs when
                // the report code next processes events, so the report must notice a closed screen
                // between lines.
                if (++printed == 16)
                    QMetaObject::invokeMethod(screen, &QWidget::close, Qt::QueuedConnection);
            }
            void rule() override { inner->rule(); }
            void newPage() override { inner->newPage(); }
            void setFont() override { inner->setFont(); }
            void end() override { inner->end(); }
            bool ok() const override { return inner->ok(); }
        };
        auto closing = std::make_unique<Closing>();
        closing->inner = std::move(device);
        // target must be set before the report begins; a null target would queue the close on no
        // widget.
        closing->screen = target;
        return closing;
    }
    QWidget* target = nullptr;
};

TEST_P(FollowUpQueryTest, ClosingTheScreenDuringAReportEndsItWithTheInterruptionLine)
{
    ClosingPrinter closing;
    // Replaces the fixture's printer for this test, so the report goes through the closing device.
    services.reportPrinter = &closing;
    closing.target = screen;
    consultar();
    click("cmdImprimir");
    ASSERT_GE(closing.lines.size(), 3);
    // The interruption line followed by "<fim>" shows the report ended through its normal end
    // after the close, not by stopping mid-line.
    EXPECT_EQ(closing.lines.at(closing.lines.size() - 2), PrintFrame::InterruptedLine);
    EXPECT_EQ(closing.lines.last(), QStringLiteral("<fim>"));
    // The whole report has 26 lines; the rows after the close were not printed.
    EXPECT_LT(closing.lines.size(), 24);
}

INSTANTIATE_ON_BOTH_ENGINES(FollowUpQueryTest);

}  // namespace
