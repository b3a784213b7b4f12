/*
 * Drives the assets-per-contract query screen against a database seeded in SetUp with reference
 * rows, one occurrence each for CTRA and CTRB, five assets and four transfers, and then opened
 * with a capturing report printer. Tests choose an ordering in the combo box, press buttons by
 * object name and read the grid back from row 2 on as "column 0|column 6|column 7" strings. The
 * order in SetUp matters: all rows are written before the screen opens, and the messages shown
 * while opening are cleared so each test counts only its own.
 */
#include "ScreenTestBase.h"
#include "core/SqlDialect.h"
#include "parts/GridExport.h"
#include "queries/frmConXaApB.h"
#include "support/CapturingReport.h"
#include "widgets/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Contracts A and B have occurrences, C has none. Asset 1 was never moved (under A); asset 2 was
// moved to A twice; asset 3 was moved to A and then to B; asset 4 is inactive under B; asset 5 lies
// under C.
class AssetsPerContractTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        // Turns a ddMMyyyyHHmmss digit string into an SQL datetime literal for the target's
        // engine, so the same seed data works on either database; e.g. "05062026143000" is later
        // shown as "05/06/2026 14:30".
        const auto at = [this](const char* digits) { return SqlDateTime(QString::fromLatin1(digits), target->dbKind()); };
        // Pads a contract code to 15 characters with trailing blanks, e.g. "CTRA" plus 11 spaces,
        // and every INSERT below uses this padded form so the keys in GRLAAPLC, CADOCOR, CADBENS
        // and TRANSFBENS hold the same text.
        const auto contract = [](const char* code) { return QString::fromLatin1(code).leftJustified(15); };
        // Only CTRA gets a GRLAAPLC row, which is why the expected header rows read "CTRA|Contrato
        // Alfa|" but "CTRB||".
        QStringList rows{
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO STATUSBEM (CODIGOEMP, CODIGO, ATIVO) VALUES ('01', 'AT', 'S')"),
            QStringLiteral("INSERT INTO STATUSBEM (CODIGOEMP, CODIGO, ATIVO) VALUES ('01', 'IN', 'N')"),
            QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO) VALUES ('%1', 'Contrato Alfa')")
                .arg(contract("CTRA"))};
        // The contract's last letter picks the occurrence number, so CTRA gets 0000000001 and CTRB
        // gets 0000000002; CTRC gets no occurrence, and its asset 5 never appears in the expected
        // grid.
        for (const char* c : {"CTRA", "CTRB"})
            rows << QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, "
                                   "TipoOcor, Status, Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, "
                                   "Unidade, MatrCad, MatrConc, CodigoMatricula) VALUES ('C', '00001', '%1', 'x', 'x', "
                                   "'SUP', 'AB', NULL, NULL, NULL, 'DEMO', '%2', '01', '0001', 'DEMO', ' ', 'DEMO')")
                        .arg(QString::fromLatin1(c).right(1) == u"A" ? QStringLiteral("0000000001")
                                                                      : QStringLiteral("0000000002"),
                             contract(c));
        // A null warranty becomes SQL NULL below. The contract here is the asset's current
        // APLICACAODEST, but the expected grid lists asset 2, seeded under CTRC, under CTRA
        // because of its transfers.
        const struct {
            const char* number;
            const char* status;
            const char* description;
            const char* contract;
            const char* acquired;
            const char* warranty;
        } assets[] = {
            {"0000000001", "AT", "Servidor de arquivos", "CTRA", "10012026000000", "10012028000000"},
            {"0000000002", "AT", "Impressora laser", "CTRC", "15022026000000", nullptr},
            {"0000000003", "AT", "Notebook", "CTRA", "20012026000000", nullptr},
            {"0000000004", "IN", "Monitor antigo", "CTRB", "05052025000000", nullptr},
            {"0000000005", "AT", "Roteador", "CTRC", "05052025000000", nullptr},
        };
        // Placeholders %4 and %5 are unquoted because `at` already yields a complete literal, or
        // the text NULL.
        for (const auto& a : assets)
            rows << QStringLiteral("INSERT INTO CADBENS (CODIGOEMP, NUMEROBEM, STATUS, MARCA, MODELO, COMPLEMENTO, "
                                   "DESCRICAO, INCORPORACAO, GARANTIA, APLICACAODEST) VALUES ('01', '%1', '%2', 'Marca', "
                                   "'M1', 'Sala 2', '%3', %4, %5, '%6')")
                        .arg(QString::fromLatin1(a.number), QString::fromLatin1(a.status),
                             QString::fromLatin1(a.description), at(a.acquired),
                             a.warranty ? at(a.warranty) : QStringLiteral("NULL"), contract(a.contract));
        // Asset 2 goes to CTRA twice, and the expected grid shows only the later time, 05/06/2026
        // 14:30. Asset 3 goes to CTRA and then to CTRB and is listed under both, each time with
        // its own transfer time.
        const struct {
            const char* number;
            const char* contract;
            const char* moved;
        } moves[] = {{"0000000002", "CTRA", "01032026100000"},
                     {"0000000002", "CTRA", "05062026143000"},
                     {"0000000003", "CTRA", "01022026090000"},
                     {"0000000003", "CTRB", "01042026090000"}};
        for (const auto& m : moves)
            rows << QStringLiteral("INSERT INTO TRANSFBENS (CODIGOEMP, NUMEROBEM, APLICACAODEST, DATATRANSF) VALUES "
                                   "('01', '%1', '%2', %3)")
                        .arg(QString::fromLatin1(m.number), contract(m.contract), at(m.moved));
        // All seed rows are sent in one write call, before the screen opens.
        target->connect()->write(rows);
        // The printer keeps the report's lines in memory, and the report test compares them with a
        // golden file.
        services.reportPrinter = &printer;
        // qobject_cast yields null if the opened screen is not a frmConXaApB, and the ASSERT then
        // stops SetUp.
        screen = qobject_cast<frmConXaApB*>(window->OpenScreen(QStringLiteral("frmConXaApB")));
        ASSERT_TRUE(screen);
        messages.shown.clear();
    }

    template <typename T>
    T* child(const char* name) { return screen->findChild<T*>(QString::fromUtf8(name)); }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void order(const char* entry) { child<QComboBox>("CmbOrdenação")->setCurrentText(QString::fromUtf8(entry)); }
    // Each data row as "column 0 | column 6 | column 7", trimmed.
    QStringList rows()
    {
        QStringList out;
        const FlexGrid& g = screen->grid();
        // Rows 0 and 1 are fixed header rows (fixedRows() is 2), so the data starts at row 2.
        for (int r = 2; r < g.rows(); ++r)
            out << (g.textMatrix(r, 0).trimmed() + u'|' + g.textMatrix(r, 6).trimmed() + u'|' +
                    g.textMatrix(r, 7).trimmed());
        return out;
    }

    frmConXaApB* screen = nullptr;
    CapturingReportPrinter printer;
};

// Expected layout per contract: a header row with the code and description, one row per asset with
// its allocation date, a count line in column 6, and an empty separator row before the next
// contract.
TEST_P(AssetsPerContractTest, ListsEachContractsAssetsWithTheirAllocation)
{
    order("Nº do Bem");
    click("cmdConsultar");
    EXPECT_EQ(rows(), (QStringList{"CTRA|Contrato Alfa|",
                                   "0000000001|Sala 2|10/01/2026 00:00",
                                   "0000000002|Sala 2|05/06/2026 14:30",
                                   "0000000003|Sala 2|01/02/2026 09:00",
                                   "|Nº de Bens em CTRA = 3|",
                                   "||",
                                   "CTRB||",
                                   "0000000003|Sala 2|01/04/2026 09:00",
                                   "|Nº de Bens em CTRB = 1|"}));
    const FlexGrid& g = screen->grid();
    EXPECT_EQ(g.fixedRows(), 2);
    // Column 8 holds the warranty: asset 1's 10012028000000 shows as 10/01/2028, and asset 2's
    // NULL shows as ten blanks, the width of a dd/MM/yyyy date.
    EXPECT_EQ(g.textMatrix(3, 8), QStringLiteral("10/01/2028"));
    EXPECT_EQ(g.textMatrix(4, 8), QString(10, QLatin1Char(' ')));
    EXPECT_TRUE(g.cellFontBold(2, 0));

    // The export writes the rows as shown.
    GridExport::Options delimited;
    delimited.delimited = true;
    delimited.delimiter = QStringLiteral(";");
    // Row 6 is the CTRA count line with its text in column 6, so six delimiters come before it and
    // four after, one field per column across eleven columns.
    EXPECT_EQ(GridExport::Line(g, 6, delimited), QStringLiteral(";;;;;;Nº de Bens em CTRA = 3;;;;"));

    // With a result shown, checking "Inativos" runs the query again at once.
    child<QCheckBox>("chkTipoRec1")->setChecked(true);
    // Asset 4 has the inactive status IN and appears only now, under CTRB, which raises that
    // contract's count from 1 to 2.
    EXPECT_TRUE(rows().contains(QStringLiteral("0000000004|Sala 2|05/05/2025 00:00")));
    EXPECT_TRUE(rows().contains(QStringLiteral("|Nº de Bens em CTRB = 2|")));

    // "Descrição" sorts each contract's assets by their description only.
    order("Descrição");
    click("cmdConsultar");
    // mid(1, 3) skips the CTRA header row; the descriptions "Impressora laser", "Notebook" and
    // "Servidor de arquivos" sort alphabetically into assets 2, 3 and 1.
    EXPECT_EQ(rows().mid(1, 3), (QStringList{"0000000002|Sala 2|05/06/2026 14:30", "0000000003|Sala 2|01/02/2026 09:00",
                                            "0000000001|Sala 2|10/01/2026 00:00"}));
}

// Each check is set up so that only one message appears: first no ordering is chosen, then
// unchecking chkTipoRec0 warns at once without Consultar, then a reversed range is tried with an
// ordering set.
TEST_P(AssetsPerContractTest, RefusesAMissingOrderingAndNoAssetKind)
{
    click("cmdConsultar");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Não foi escolhida nenhuma opção de ordenação"));
    messages.shown.clear();
    child<QCheckBox>("chkTipoRec0")->setChecked(false);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Pelo menos um tipo de movimento deve ser escolhido"));
    messages.shown.clear();
    child<QLineEdit>("txtAplicacaoInicial")->setText(QStringLiteral("CTRB"));
    // "CTRB" to "CTRA" is a descending range, which Consultar refuses.
    child<QLineEdit>("txtAplicacaoFinal")->setText(QStringLiteral("CTRA"));
    order("Nº do Bem");
    click("cmdConsultar");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Aplicação inicial deve ser menor que final"));
}

TEST_P(AssetsPerContractTest, TheReportPrintsTheGridsRows)
{
    order("Nº do Bem");
    click("cmdConsultar");
    click("cmdImprimir");
    QFile golden(QStringLiteral(MIRT_GOLDEN_DIR "/assets_report.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    // SkipEmptyParts drops blank golden lines, so empty printed lines are replaced by "<vazia>"
    // below to keep both lists aligned.
    const QStringList expected = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList printed = printer.lines;
    for (QString& line : printed)
        if (line.isEmpty())
            line = QStringLiteral("<vazia>");
    // When MIRT_GOLDEN_OUT names a folder, the printed lines are also written there, so they can
    // be inspected or copied over the golden file; the comparison still runs.
    if (const QString folder = qEnvironmentVariable("MIRT_GOLDEN_OUT"); !folder.isEmpty()) {
        QFile out(folder + QStringLiteral("/assets_report.txt"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Text))
            out.write((printed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    // Both sides are joined into one std::string, so a mismatch prints the two texts in full.
    EXPECT_EQ(printed.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_ON_BOTH_ENGINES(AssetsPerContractTest);

}  // namespace
