/*
 * Checks the company details window as opened from the company search, against rows written into
 * the target database, and checks the SQL and display helpers behind it. The fixture's SetUp seeds
 * a sparsely registered supplier. addFullCompany adds a fully registered customer along with its
 * lookups, accounts, addresses, documents and installments. openDetails drives the search into the
 * modal details window, runs the caller's checks and closes it with Esc. text reads a label or
 * line edit by object name, and advanceWarnings counts the recorded advance-agency warnings. The
 * parameterised tests run once per engine; the last two tests call the helpers directly.
 */
#include "ScreenTestBase.h"
#include "support/ModalDialog.h"
#include "parts/CompanyDetailsSql.h"
#include "parts/frmBuscaCFT.h"
#include "parts/frmConsEmpDetalhe.h"
#include "support/ScriptedDialogs.h"
#include "support/WaitUntil.h"
#include "widgets/FlexGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// advanceWarnings matches this exact text together with the warning icon, so any change in wording
// makes the count zero rather than failing on the text.
const QString AdvanceWarning = QStringLiteral("Agência padrão de adiantamento não foi cadastrada, verifique e corrija.");

// An installment row with every amount column; payables have three more deductions.
QString Installment(const QString& table, const QString& key, const QString& settled, const QString& docto,
                    const QString& amounts, bool payable)
{
    // Twenty-two shared columns: eight key columns (through Parcela), settlement date and
    // document, then twelve amounts from Valor to ValorOutroC.
    const QString columns = QStringLiteral(
        "CodigoEmp, CodigoUnidade, TipoEmpresa, CodigoEmpresa, CodigoDocumento, Serie, Numero, Parcela, Recebimento,"
        " DoctoRecebimento, Valor, ValorMulta, ValorJuros, ValorDesconto, ValorIRRF, ValorINSS, ValorCSLL,"
        " ValorCOFINS, ValorPIS, ValorISS, ValorOutroD, ValorOutroC");
    // The payable columns are appended right after ValorOutroC, so `amounts` must hold 15 values
    // in column order for payables and 12 for receivables. Because `key` is placed before
    // `settled` and `docto` unchanged, callers pass SQL text: quoted literals or NULL. The key
    // must hold eight values, so callers add the Parcela to the seven-value document key.
    return QStringLiteral("INSERT INTO %1 (%2%3) VALUES (%4, %5, %6, %7)")
        .arg(table, columns, payable ? QStringLiteral(", ValorRURAL, ValorRAT, ValorSENAR") : QString(), key,
             settled, docto, amounts);
}

}  // namespace

class CompanyDetailsTest : public ScreenTestBase {
protected:
    // Seeds supplier '00002' with only a register row, which gives the sparse-company test its
    // blanks. AEMPR_CGC_CPF 'F' makes the details window show AEMPR_CPF formatted as a CPF in
    // lblCNPJ. '00000000' and the non-existent day '20240230' both show as 00/00/0000.
    void SetUp() override
    {
        // When the base marks the test as skipped, the database is neither written nor opened.
        ScreenTestBase::SetUp();
        if (IsSkipped())
            return;
        // With this separator set, the money labels below are still expected in the form 1.234,56.
        Session().DecimalSeparator = QStringLiteral(".");
        // This short name appears in parentheses in the window title that the full test expects.
        Session().CompanyShortName = QStringLiteral("MATRIZ");
        auto db = target->connect();
        // The sparsely registered company: its register row and nothing else.
        db->write(QStringLiteral(
            "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_STATUS,"
            " AEMPR_CGC_CPF, AEMPR_CPF, AEMPR_NRO, AEMPR_CEP, AEMPR_DT_CADASTRO, AEMPR_DT_ULT_ATUAL) VALUES ('F',"
            " '00002', 'Fornecedor Pessoa Fisica', 'FORN PF', '09', 'F', '12345678909', 7, '80010000', '00000000',"
            " '20240230')"));
        // The session database is opened after the seed row is written. Later rows come from
        // addFullCompany through a separate connection.
        openSessionDatabase();
    }

    // Writes the full customer 'C' '00001' and every row the details window joins to it: status,
    // zone, commission type, market and credit lookups, the representative '00007', holders,
    // collection data, payment data for companies '02' and '01', the '01' default advance account
    // and its accounts, PIX, two addresses, and payable and receivable history. Call it before the
    // window is opened.
    void addFullCompany()
    {
        // Seven values matching the first seven key columns of DocumentoP and ParcelaP for company
        // '01'. %1 takes the document number.
        const QString docKey = QStringLiteral("'01', 'UNID0001', 'C', '00001', 'NF', '1', '%1'");
        // The same key shape for receivables, with document 'DUP' and series 'A'.
        const QString recKey = QStringLiteral("'01', 'UNID0001', 'C', '00001', 'DUP', 'A', '%1'");
        // Nine zero amounts that fill the columns after Valor in the cancelled and unsettled
        // installments.
        const QString zeros9 = QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0, 0");
        auto db = target->connect();
        // Several values are stored raw to exercise formatting. The trailing spaces in the name
        // and street are trimmed. '1310100' becomes 01310-100, number 123 becomes 00123, and the
        // invalid '20241399' shows as 00/00/0000. The credit limit 1500 is expected as band B2,
        // which lies between A1 (10×100=1000) and B2 (20×100=2000), and the bands are inserted out
        // of order. Only the '01' CPAAEMDF row (237/4321) is expected, matching the session
        // company code.
        db->write(QStringList{
            QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_DESCRICAO) VALUES ('01', 'ATIVO')"),
            QStringLiteral("INSERT INTO GRLAZONA (AZONA_CODIGO, AZONA_DESCRICAO) VALUES ('05', 'Zona Sul')"),
            QStringLiteral("INSERT INTO GRLATICO (ATICO_CODIGO, ATICO_DESCRICAO) VALUES ('P', 'Percentual')"),
            QStringLiteral("INSERT INTO GRLAMERC (AMERC_CODIGO, AMERC_DESCRICAO) VALUES ('001', 'Interno')"),
            QStringLiteral(
                "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_STATUS,"
                " AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_CPF, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST,"
                " AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_CEP, AEMPR_PAIS, AEMPR_INSC_MUN, AEMPR_INSC_EST,"
                " AEMPR_DT_CADASTRO, AEMPR_DT_ULT_ATUAL, AEMPR_REPR, AEMPR_NOME_CONT1, AEMPR_NOME_CONT2,"
                " AEMPR_NOME_CONT3, AEMPR_FONE_CONT1, AEMPR_FONE_CONT3, AEMPR_TELEX_CONT2, AEMPR_FAX_CONT1,"
                " AEMPR_FAX_CONT2) VALUES ('C', '00001', 'Alfa Comercio Ltda  ', 'ALFA', '01', 'J',"
                " '012345678000195', '99999999999', 'Rua das Flores  ', 123, 'Sala 4', 'Centro', 'Sao Paulo', 'SP',"
                " '1310100', 'Brasil', 'IM-555', 'IE-777', '20240105', '20241399', '00007', 'Ana', 'Bruno', 'Carla',"
                " '1130001000', '1130003000', '11999990002', '1130001099', '1130002099')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('R', '00007',"
                           " 'Representacoes Sul SA')"),
            QStringLiteral("INSERT INTO SUPADREP (ADREP_TIPO, ADREP_CODIGO, ADREP_ZONA_ATUA, ADREP_TIPO_COMI) VALUES"
                           " ('R', '00007', '05', 'P')"),
            QStringLiteral(
                "INSERT INTO InfoExtCFT (TipoEmpresa, CodigoEmpresa, NomeTitular1, NomeTitular2, NomeTitular3,"
                " CGCTitular1, CGCTitular2, CGCTitular3, CPFTitular1, CPFTitular2, CPFTitular3, Telefone1, Telefone2,"
                " Telefone3, EMail1, EMail2) VALUES ('C', '00001', 'Joao Silva', 'Beta Participacoes', 'Sem Documento',"
                " '00000000000000', '011222333000181', '00000000000000', '12345678909', '00000000000',"
                " '00000000000', '1133334444', '0000000000 ', '11987654321', 'joao@alfa.com.br', 'beta@alfa.com.br')"),
            QStringLiteral("INSERT INTO InfoCredCFT (TipoEmpresa, CodigoEmpresa, SituacaoCred, LimiteCred, Mercado)"
                           " VALUES ('C', '00001', '02', 1500.00, '001')"),
            QStringLiteral("INSERT INTO SituacaoCred (Codigo, Nome) VALUES ('02', 'Liberado')"),
            QStringLiteral("INSERT INTO TabLimCred (Codigo, Descricao, QtdReferencias, Referencia) VALUES"
                           " ('A1', 'Ate mil', 10, 100.00), ('C3', 'Ate cinco mil', 50, 100.00),"
                           " ('B2', 'Ate dois mil', 20, 100.00)"),
            QStringLiteral("INSERT INTO InfoCobCFT (TipoEmpresa, CodigoEmpresa, CodigoBanco, CodigoAgencia, CodigoConta,"
                           " CodigoCarteira) VALUES ('C', '00001', '341', '1234', '567890', '109')"),
            QStringLiteral("INSERT INTO CPAAEMDF (AEMDF_EMPRESA, AEMDF_UNIDADE, AEMDF_TIPO, AEMDF_CODIGO, AEMDF_BANCO,"
                           " AEMDF_AGENCIA, AEMDF_CONTA_CORR, AEMDF_FORMA_PGTO) VALUES ('02', 'UNID0001', 'C', '00001',"
                           " '001', '9999', '111111', 'CH'), ('01', 'UNID0001', 'C', '00001', '237', '4321', '998877',"
                           " 'DP')"),
            QStringLiteral("INSERT INTO ContaPadrao (CodigoEmp, Tipo, CodigoBanco, CodigoAgencia, CodigoConta) VALUES"
                           " ('01', 'AD', '104', '0001000000', '000000000001')"),
            QStringLiteral("INSERT INTO Conta (CodigoEmp, CodigoBanco, CodigoAgencia, Codigo) VALUES ('01', '104',"
                           " '0001000000', 'C00001      '), ('01', '104', '0001000000', 'C00002      ')"),
            QStringLiteral("INSERT INTO INFOPIXCFT (TipoEmpresa, CodigoEmpresa, CHAVEPIX) VALUES ('C', '00001',"
                           " 'financeiro@alfa.com.br')"),
            QStringLiteral(
                "INSERT INTO SUPAENDR (AENDR_TIPO_EMPR, AENDR_CODIGO, AENDR_NUM_ENDER, AENDR_RUA_AV, AENDR_NRO,"
                " AENDR_COMPL, AENDR_BAIRRO_DIST, AENDR_CEP, AENDR_CIDADE, AENDR_ESTADO, AENDR_PAIS, AENDR_CGC_CPF,"
                " AENDR_CGC, AENDR_CPF, AENDR_INSC_EST) VALUES ('C', '00001', 2, 'Rua B', 10, '', 'Vila Nova',"
                " '04001000', 'Campinas', 'SP', 'Brasil', 'F', '000000000000000', '12345678909', 'ISENTO'),"
                " ('C', '00001', 1, 'Av Paulista  ', 1578, 'Conj 12', 'Bela Vista', '1310100', 'Sao Paulo', 'SP',"
                " 'Brasil', 'J', '012345678000195', '00000000000', '111222333')"),
            // Payables: two documents on the last day (the one registered last counts), an older one and
            // a newer one of a company the user may not work for.
            QStringLiteral("INSERT INTO DocumentoP (CodigoEmp, CodigoUnidade, TipoEmpresa, CodigoEmpresa,"
                           " CodigoDocumento, Serie, Numero, Emissao, Cadastro, ValorTotal, Status) VALUES"
                           " (%1, '2024-01-02 10:00:00', '2024-01-02 10:00:00', 99.00, 'A '),"
                           " (%2, '2024-03-10 08:00:00', '2024-03-10 16:00:00', 750.25, 'A '),"
                           " (%3, '2024-03-10 15:00:00', '2024-03-10 09:00:00', 500.00, 'A '),"
                           " (%4, '2024-02-20 08:00:00', '2024-02-20 08:00:00', 10.00, 'T '),"
                           " ('02', 'UNID0001', 'C', '00001', 'NF', '1', '900', '2025-01-01 08:00:00',"
                           " '2025-01-01 08:00:00', 1.00, 'A ')")
                .arg(docKey.arg(QStringLiteral("100")), docKey.arg(QStringLiteral("101")),
                     docKey.arg(QStringLiteral("102")), docKey.arg(QStringLiteral("103"))),
            Installment(QStringLiteral("ParcelaP"), docKey.arg(QStringLiteral("100")) + QStringLiteral(", '001'"),
                        QStringLiteral("'2024-04-02 10:00:00'"), QStringLiteral("'PAG000001'"),
                        QStringLiteral("500, 10, 5, 20, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0"), true),
            // Later settlements that do not count: a cancelled installment and a cancelled document.
            Installment(QStringLiteral("ParcelaP"), docKey.arg(QStringLiteral("101")) + QStringLiteral(", '001'"),
                        QStringLiteral("'2024-06-01 10:00:00'"), QStringLiteral("'PAGPARCAN '"),
                        QStringLiteral("1, ") + zeros9 + QStringLiteral(", 0, 0, 0, 0, 0"), true),
            Installment(QStringLiteral("ParcelaP"), docKey.arg(QStringLiteral("103")) + QStringLiteral(", '001'"),
                        QStringLiteral("'2024-07-01 10:00:00'"), QStringLiteral("'PAG000003'"),
                        QStringLiteral("2, ") + zeros9 + QStringLiteral(", 0, 0, 0, 0, 0"), true),
            Installment(QStringLiteral("ParcelaP"), docKey.arg(QStringLiteral("102")) + QStringLiteral(", '001'"),
                        QStringLiteral("NULL"), QStringLiteral("NULL"),
                        QStringLiteral("3, ") + zeros9 + QStringLiteral(", 0, 0, 0, 0, 0"), true),
            QStringLiteral("INSERT INTO DocumentoR (CodigoEmp, CodigoUnidade, TipoEmpresa, CodigoEmpresa,"
                           " CodigoDocumento, Serie, Numero, Emissao, Cadastro, ValorTotal, Status) VALUES"
                           " (%1, '2024-02-02 11:00:00', '2024-02-02 11:00:00', 1234.56, 'A ')")
                .arg(recKey.arg(QStringLiteral("200"))),
            Installment(QStringLiteral("ParcelaR"), recKey.arg(QStringLiteral("200")) + QStringLiteral(", '001'"),
                        QStringLiteral("'2024-02-20 09:00:00'"), QStringLiteral("'REC000001'"),
                        QStringLiteral("1234.56, 0, 0, 0, 0, 0, 0, 0, 0, 34.56, 0, 0"), false),
        });
    }

    // Searches the company by code in the company search, presses "Dados Cadastrais" and runs
    // `inspect` while the details window is open; Esc then closes it.
    void openDetails(const QString& code, const std::function<void(frmConsEmpDetalhe&)>& inspect)
    {
        // A local search form: it is destroyed when the helper returns, after the details window
        // has closed.
        frmBuscaCFT search(services, nullptr);
        search.show();
        search.findChild<QLineEdit*>(QStringLiteral("txtCódigo"))->setText(code);
        search.Processar();
        // Row 0 holds the headers, so at least two rows means the code matched. A failing ASSERT
        // here only returns from this helper, and the test then fails without inspecting anything.
        ASSERT_GE(search.grid().rows(), 2);
        // The first callback clicks "Dados Cadastrais" to open the modal window. The second runs
        // while that window is up. An ASSERT failing inside `inspect` only leaves `inspect`, so
        // the Esc on the next line still closes the window.
        const bool inspected = DriveModal<frmConsEmpDetalhe>(
            [&search] { search.findChild<QPushButton*>(QStringLiteral("cmdDetEmpresa"))->click(); },
            [&inspect](frmConsEmpDetalhe& details) {
                inspect(details);
                QTest::keyClick(&details, Qt::Key_Escape);
            });
        // `inspected` is false when the callback never ran, for instance because no details window
        // appeared.
        EXPECT_TRUE(inspected);
        // Checks that Esc really closed the window rather than leaving it modal.
        EXPECT_FALSE(qobject_cast<frmConsEmpDetalhe*>(QApplication::activeModalWidget()));
    }

    // Tries a QLabel first, then a QLineEdit, with the same object name. An unknown name records a
    // non-fatal failure and returns an empty string, so a mistyped name cannot pass quietly
    // against an empty expectation.
    static QString text(const QWidget& window, const char* name)
    {
        const QString n = QString::fromUtf8(name);
        if (auto* label = window.findChild<QLabel*>(n))
            return label->text();
        if (auto* box = window.findChild<QLineEdit*>(n))
            return box->text();
        ADD_FAILURE() << "no field " << name;
        return {};
    }

    // Each match adds the bool as 0 or 1. The count covers every message recorded so far in the
    // test, not only those from the current window.
    int advanceWarnings() const
    {
        int n = 0;
        for (const auto& shown : messages.shown)
            n += shown.text == AdvanceWarning && shown.icon == MessageIcon::Warning;
        return n;
    }
};

// Every label group is checked, along with the address grid layout and the F2 copy. No advance
// warning is expected, because company '01' has a default advance account.
TEST_P(CompanyDetailsTest, AFullyRegisteredCompanyShowsEveryGroup)
{
    addFullCompany();
    // Selects the '01' rows: payment bank 237, the '01' ContaPadrao, and the payables of '01'
    // only, which leaves out the 2025 document of '02'.
    Session().CompanyCode = QStringLiteral("01");
    openDetails(QStringLiteral("00001"), [&](frmConsEmpDetalhe& w) {
        // The title combines the fixed caption, the short name set in SetUp and the fixture
        // clock's time in dd/MM/yyyy HH:mm:ss.
        EXPECT_EQ(w.windowTitle(), QStringLiteral(" Consulta Dados Cadastrais da Empresa - DEMO (MATRIZ) - ") +
                                       clock.now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        EXPECT_EQ(text(w, "lblPgmChamada"), QStringLiteral("frmBuscaCFT"));
        // A few worked cases. The last payable registration is 10/03/2024 at 750,25, because
        // document 101 has the later Cadastro (16:00) even though 102 was issued later. The last
        // payment is 500+10+5-20-1-2 (RURAL) = 492,00. The last receipt is 1234.56 minus 34.56 ISS
        // = 1.200,00. Holder phones follow HolderPhone: '1133334444' becomes (11)3333-4444, and
        // the all-zero '0000000000 ' stays blank. Advance labels show the padded Codigo 'C00001
        // '.
        const std::pair<const char*, QString> expected[] = {
            {"lblTipoEmpresa", "C"},
            {"lblCodigoEmpresa", "00001"},
            {"lblRazaoSocial", "Alfa Comercio Ltda"},
            {"lblNomeAbreviado", "ALFA"},
            {"lblEndereco", "Rua das Flores 00123 Sala 4 Centro Sao Paulo 01310-100 SP Brasil"},
            {"lblCNPJ", "12.345.678/0001-95"},
            {"lblInscricaoMunicipal", "IM-555"},
            {"lblInscricaoEstadual", "IE-777"},
            {"lblDataCadastro", "05/01/2024"},
            {"lblDataAtu", "00/00/0000"},
            {"lblStatus", "01 - ATIVO"},
            {"lblCodigoRep", "00007"},
            {"lblNomeRep", "Representacoes Sul SA"},
            {"lblZonaAtuacao", "05 - Zona Sul"},
            {"lblTipoComissao", "P - Percentual"},
            {"lblContato1", "Ana"},
            {"lblContato3", "Carla"},
            {"lblFone1", "1130001000"},
            {"lblFone2", ""},
            {"lblFone3", "1130003000"},
            {"lblTelex2", "11999990002"},
            {"lblFax1", "1130001099"},
            {"lblFax2", "1130002099"},
            // Holders: CPF only, CNPJ only, neither (the field stays empty).
            {"lblTitular1", "Joao Silva"},
            {"lblTitCNPJCPF1", "123.456.789-09"},
            {"lblTitFone1", "(11)3333-4444"},
            {"lblTitEMail1", "joao@alfa.com.br"},
            {"lblTitular2", "Beta Participacoes"},
            {"lblTitCNPJCPF2", "11.222.333/0001-81"},
            {"lblTitFone2", ""},
            {"lblTitEMail2", "beta@alfa.com.br"},
            {"lblTitular3", "Sem Documento"},
            {"lblTitCNPJCPF3", ""},
            {"lblTitFone3", "(119)8765-4321"},
            {"lblBancoCob", "341"},
            {"lblAgenciaCob", "1234"},
            {"lblContaCob", "567890"},
            {"lblCartCob", "109"},
            {"lblBancoAdtCob", "104"},
            {"lblAgenciaAdtCob", "0001000000"},
            {"lblContaAdtCob", "C00001      "},
            {"lblBancoPag", "237"},
            {"lblAgenciaPag", "4321"},
            {"lblContaPag", "998877"},
            {"lblCartPag", "DP"},
            {"lblBancoAdtPag", "104"},
            {"lblAgenciaAdtPag", "0001000000"},
            {"lblContaAdtPag", "C00001      "},
            {"lblDataRegPag", "10/03/2024"},
            {"lblValorRegPag", "750,25"},
            {"lblDataUltPag", "02/04/2024"},
            {"lblValorUltPag", "492,00"},
            {"lblDataRegCob", "02/02/2024"},
            {"lblValorRegCob", "1.234,56"},
            {"lblDataUltCob", "20/02/2024"},
            {"lblValorUltCob", "1.200,00"},
            {"lblSituacaoCredito", "02 - Liberado"},
            {"lblFaixaCredito", "B2 - Ate dois mil"},
            {"lblChavePIX", "financeiro@alfa.com.br"},
            {"lblMercadoCob", "001 - Interno"},
        };
        // Streaming the name points to the label whose text differs.
        for (const auto& [name, value] : expected)
            EXPECT_EQ(text(w, name), value) << name;

        // One header row plus the two addresses. Address 1 is listed first although it was
        // inserted second.
        const FlexGrid& grid = w.grid();
        ASSERT_EQ(grid.rows(), 3);
        ASSERT_EQ(grid.cols(), 12);
        const QStringList headers{"Código", "Rua",  "Número", "Complemento", "Bairro/Distrito", "Cidade",
                                  "UF",     "CEP",  "Pais",   "CNPJ",        "CPF",             "Insc. Estadual"};
        // The row is expected in display form: the street trimmed, 1578 as 1.578, the seven-digit
        // CEP padded, and the all-zero CPF shown as 000.000.000-00 rather than left blank as for
        // the holders.
        const QStringList first{"1",         "Av Paulista", "1.578",  "Conj 12", "Bela Vista",     "Sao Paulo",
                                "SP",        "01310-100",   "Brasil", "12.345.678/0001-95", "000.000.000-00", "111222333"};
        for (int c = 0; c < 12; ++c) {
            EXPECT_EQ(grid.textMatrix(0, c), headers[c]) << c;
            EXPECT_EQ(grid.textMatrix(1, c), first[c]) << c;
            EXPECT_GT(grid.colWidth(c), 0) << c;
        }
        EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("Rua B"));
        EXPECT_EQ(grid.textMatrix(2, 10), QStringLiteral("123.456.789-09"));
        // The first two columns (code and street) stay frozen, and the current cell starts at row
        // 1, column 2, the first cell that is not fixed.
        EXPECT_EQ(grid.fixedRows(), 1);
        EXPECT_EQ(grid.fixedCols(), 2);
        EXPECT_EQ(grid.row(), 1);
        EXPECT_EQ(grid.col(), 2);
        EXPECT_TRUE(grid.isVisible());

        // F2 on the grid copies the selected cell together with the frozen columns.
        QGuiApplication::clipboard()->clear();
        // The clipboard is cleared first so stale text cannot satisfy the check. "Av Paulista"
        // sits in frozen column 1 while the current cell is column 2, so its presence shows that
        // the frozen columns are copied along with the cell.
        QTest::keyClick(&w.grid(), Qt::Key_F2);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Av Paulista")));
    });
    EXPECT_EQ(advanceWarnings(), 0);
}

// With no company code there is no ContaPadrao row for the advance account, and the missing agency
// is reported twice. The other groups show empty text, zero money or placeholder dates.
TEST_P(CompanyDetailsTest, ASparselyRegisteredCompanyShowsBlanksAndWarnsTwiceOfTheMissingAdvanceAgency)
{
    // CompanyCode is empty, as after every start of the module.
    openDetails(QStringLiteral("00002"), [&](frmConsEmpDetalhe& w) {
        // The address keeps its separating spaces around the empty parts: the number 7 shows as
        // 00007 and '80010000' as 80010-000. Status '09' has no description row, so only the code
        // and the separator are shown.
        const std::pair<const char*, QString> expected[] = {
            {"lblTipoEmpresa", "F"},
            {"lblCodigoEmpresa", "00002"},
            {"lblRazaoSocial", "Fornecedor Pessoa Fisica"},
            {"lblEndereco", " 00007    80010-000  "},
            {"lblCNPJ", "123.456.789-09"},
            {"lblDataCadastro", "00/00/0000"},
            {"lblDataAtu", "00/00/0000"},
            {"lblStatus", "09 -  "},
            {"lblNomeRep", ""},
            {"lblZonaAtuacao", ""},
            {"lblTitular1", ""},
            {"lblTitCNPJCPF1", ""},
            {"lblBancoCob", ""},
            {"lblBancoAdtCob", ""},
            {"lblContaAdtPag", ""},
            {"lblCartPag", ""},
            {"lblSituacaoCredito", ""},
            {"lblFaixaCredito", ""},
            {"lblMercadoCob", ""},
            {"lblChavePIX", ""},
            {"lblDataRegPag", ""},
            {"lblValorRegPag", "0,00"},
            {"lblDataUltPag", ""},
            {"lblValorUltPag", "0,00"},
            {"lblDataRegCob", ""},
            {"lblValorRegCob", "0,00"},
            {"lblDataUltCob", ""},
            {"lblValorUltCob", "0,00"},
        };
        for (const auto& [name, value] : expected)
            EXPECT_EQ(text(w, name), value) << name;
        // No address: the headers and one empty row.
        ASSERT_EQ(w.grid().rows(), 2);
        EXPECT_EQ(w.grid().textMatrix(0, 11), QStringLiteral("Insc. Estadual"));
        EXPECT_EQ(w.grid().textMatrix(1, 1), QString());
    });
    EXPECT_EQ(advanceWarnings(), 2);
}

// The window is built directly with the search as its parent and reads the type and code from the
// search's initial fields. Code "42" shows as 00042. With no register row, the other labels stay
// empty. No advance warning appears, unlike for the sparse company with the same empty company
// code.
TEST_P(CompanyDetailsTest, ACompanyMissingFromTheRegisterShowsOnlyItsTypeAndCode)
{
    frmBuscaCFT search(services, nullptr);
    search.findChild<QLineEdit*>(QStringLiteral("txtTipoEmpresaInicial"))->setText(QStringLiteral("O"));
    search.findChild<QLineEdit*>(QStringLiteral("txtCódigoEmpresaInicial"))->setText(QStringLiteral("42"));
    frmConsEmpDetalhe details(services, &search);
    details.show();
    EXPECT_EQ(text(details, "lblTipoEmpresa"), QStringLiteral("O"));
    EXPECT_EQ(text(details, "lblCodigoEmpresa"), QStringLiteral("00042"));
    for (const char* name : {"lblRazaoSocial", "lblEndereco", "lblCNPJ", "lblDataCadastro", "lblStatus",
                             "lblValorRegPag", "lblBancoAdtCob"})
        EXPECT_EQ(text(details, name), QString()) << name;
    EXPECT_EQ(advanceWarnings(), 0);
}

// With room for only 24 cells, the header row and one 12-column address fit. The second address
// raises exactly one message, and the grid keeps the first address along with its frozen layout
// and visibility.
TEST_P(CompanyDetailsTest, AddressesBeyondTheGridCapacityStopWithAMessage)
{
    addFullCompany();
    Session().CompanyCode = QStringLiteral("01");
    frmBuscaCFT search(services, nullptr);
    search.findChild<QLineEdit*>(QStringLiteral("txtTipoEmpresaInicial"))->setText(QStringLiteral("C"));
    search.findChild<QLineEdit*>(QStringLiteral("txtCódigoEmpresaInicial"))->setText(QStringLiteral("00001"));
    frmConsEmpDetalhe details(services, &search);
    // This must be set before show(), because the grid is filled while the window opens.
    details.setGridCellCapacity(24);  // the headers and one address
    details.show();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Informação selecionada excede a capacidade da consulta"));
    const FlexGrid& grid = details.grid();
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("Av Paulista"));
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 2);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_TRUE(grid.isVisible());
}

// Printing goes to a PDF through the scripted dialog and then reloads every field from the
// database. Giving the focus back to "Fim" also reloads. A cancelled dialog writes no file. The
// PDF is then rasterised to check that it holds the window image.
TEST_P(CompanyDetailsTest, PrintingWritesTheWindowImageAndReloadsEveryField)
{
    addFullCompany();
    Session().CompanyCode = QStringLiteral("01");
    QTemporaryDir dir;
    ScriptedPrintDialog printDialog;
    printDialog.pdfFile = dir.filePath(QStringLiteral("detalhe.pdf"));
    printDialog.orientation = QPageLayout::Portrait;
    // `services` keeps a pointer to this local dialog, which lives until the end of the test.
    services.printDialog = &printDialog;
    openDetails(QStringLiteral("00001"), [&](frmConsEmpDetalhe& w) {
        ASSERT_EQ(text(w, "lblChavePIX"), QStringLiteral("financeiro@alfa.com.br"));
        {
            // Changed while the window is open: the reload after printing shows the database as it is now.
            auto db = target->connect();
            // The rows are changed through a separate connection while the window is open. The
            // payables are left alone, so lblValorUltPag must stay 492,00 after the reload.
            db->write(QStringList{QStringLiteral("DELETE FROM INFOPIXCFT"), QStringLiteral("DELETE FROM InfoCobCFT"),
                                  QStringLiteral("UPDATE SUPAEMPR SET AEMPR_NOME_ABREV = 'ALFA NOVA' WHERE"
                                                 " AEMPR_CODIGO = '00001'")});
        }
        w.findChild<QPushButton*>(QStringLiteral("cmdImprimir"))->click();
        // `shown` counts how many times the dialog was opened, which is 1 here and 2 after the
        // cancelled print.
        EXPECT_EQ(printDialog.shown, 1);
        EXPECT_EQ(text(w, "lblNomeAbreviado"), QStringLiteral("ALFA NOVA"));
        EXPECT_EQ(text(w, "lblChavePIX"), QString());
        EXPECT_EQ(text(w, "lblBancoCob"), QString());
        EXPECT_EQ(text(w, "lblValorUltPag"), QStringLiteral("492,00"));
        // After printing, the focus is expected on "Fim".
        EXPECT_EQ(w.focusWidget(), w.findChild<QPushButton*>(QStringLiteral("cmdFim")));

        // "Fim" getting the focus back from another control reloads too.
        {
            auto db = target->connect();
            db->write(QStringLiteral("UPDATE SUPAEMPR SET AEMPR_NOME_ABREV = 'ALFA TAB' WHERE AEMPR_CODIGO = '00001'"));
        }
        // Focus changes only take effect in the active window, so the test waits for it before
        // moving the focus.
        ASSERT_TRUE(WaitUntil([&] { return w.isActiveWindow(); }));
        // Focusing the grid must not reload: the name stays ALFA NOVA although the database now
        // says ALFA TAB.
        w.grid().setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(w, "lblNomeAbreviado"), QStringLiteral("ALFA NOVA"));
        // "Fim" regaining the focus from another control reloads, so the new name appears.
        w.findChild<QPushButton*>(QStringLiteral("cmdFim"))->setFocus(Qt::BacktabFocusReason);
        EXPECT_EQ(text(w, "lblNomeAbreviado"), QStringLiteral("ALFA TAB"));

        // A cancelled print dialog prints nothing and leaves the window as it is.
        printDialog.accept = false;
        printDialog.pdfFile = dir.filePath(QStringLiteral("cancelado.pdf"));
        w.findChild<QPushButton*>(QStringLiteral("cmdImprimir"))->click();
        EXPECT_EQ(printDialog.shown, 2);
    });
    // The PDF is checked after the window has closed. More than 1000 bytes rules out an empty
    // file.
    const QFileInfo pdf(dir.filePath(QStringLiteral("detalhe.pdf")));
    EXPECT_TRUE(pdf.exists());
    EXPECT_GT(pdf.size(), 1000);
    // The page holds the window's image: rasterised, it is no blank page.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        FAIL() << "pdftoppm is missing: scripts/install-deps.sh installs poppler-utils";
    // At 30 dpi with -singlefile, pdftoppm writes one image named from the prefix plus ".png",
    // which is the file read below.
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf.filePath(), dir.filePath("pagina")});
    ASSERT_TRUE(raster.waitForFinished(30000));
    const QImage page(dir.filePath(QStringLiteral("pagina.png")));
    ASSERT_FALSE(page.isNull());
    // Counts pixels darker than gray 250. A page with more than a fifth of them painted is taken
    // to hold the window image rather than a blank page.
    qint64 painted = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            painted += qGray(page.pixel(x, y)) < 250;
    EXPECT_GT(painted, qint64(page.width()) * page.height() / 5);
    // The cancelled print must leave no file, and no message may have been shown during the whole
    // test.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("cancelado.pdf"))));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Each TEST_P above runs once for every parameter the macro supplies.
INSTANTIATE_ON_BOTH_ENGINES(CompanyDetailsTest);

// Register pads the code to five digits and quotes it. Description turns an embedded single quote
// into a space, so "0'" becomes '0 ' and cannot end the literal. The exact spacing, including the
// double space before 'AD' and the trailing spaces, is part of the expected text. AdvanceAccount
// ends with the type and code padded to twelve characters.
TEST(CompanyDetailsSqlTest, StatementsQuoteTheCompanyAndKeepTheirFixedText)
{
    using namespace CompanyDetailsSql;
    EXPECT_EQ(Register(QStringLiteral("C"), QStringLiteral("1")),
              QStringLiteral("SELECT * FROM SUPAEMPR WHERE AEMPR_TIPO = 'C' AND AEMPR_CODIGO = '00001'"));
    EXPECT_EQ(Description(QStringLiteral("STEM"), QStringLiteral("0'")),
              QStringLiteral("SELECT ASTEM_DESCRICAO AS NOME FROM GRLASTEM WHERE ASTEM_CODIGO = '0 ' "));
    EXPECT_EQ(DefaultAccount(QString(), QStringLiteral("AD")),
              QStringLiteral("SELECT * FROM ContaPadrao WHERE CodigoEmp = '' AND Tipo =  'AD' "));
    EXPECT_TRUE(AdvanceAccount(QStringLiteral("01"), QStringLiteral("104"), QStringLiteral("0001000000"),
                               QStringLiteral("C"), QStringLiteral("00001"))
                    .endsWith(QStringLiteral("AND  Codigo        = 'C00001      ' ")));
}

// StoredDate turns yyyyMMdd into dd/MM/yyyy, and gives 00/00/0000 for zeros, a day that does not
// exist (30 February) or an empty string. PostalCode left-pads to eight digits and gives 00000-000
// for empty input. HolderPhone splits the last eight digits as 4-4 and puts what precedes them in
// parentheses, dropping a leading zero; '0133334444' gives (1). Text that is not digits is
// returned unchanged.
TEST(CompanyDetailsSqlTest, StoredValuesTakeTheirDisplayForms)
{
    using namespace CompanyDetailsSql;
    const std::pair<QString, QString> dates[] = {
        {"20240105", "05/01/2024"}, {"00000000", "00/00/0000"}, {"20240230", "00/00/0000"}, {"", "00/00/0000"}};
    for (const auto& [stored, shown] : dates)
        EXPECT_EQ(StoredDate(stored), shown) << stored.toStdString();
    EXPECT_EQ(PostalCode(QStringLiteral("1310100")), QStringLiteral("01310-100"));
    EXPECT_EQ(PostalCode(QString()), QStringLiteral("00000-000"));
    const std::pair<QString, QString> phones[] = {
        {"1133334444", "(11)3333-4444"}, {"11987654321", "(119)8765-4321"}, {"33334444", "()3333-4444"},
        {"0133334444", "(1)3333-4444"},  {"ramal 20", "ramal 20"}};
    for (const auto& [stored, shown] : phones)
        EXPECT_EQ(HolderPhone(stored), shown) << stored.toStdString();
    // A database timestamp becomes ddMMyyyy, and a blank value becomes an empty string.
    EXPECT_EQ(DatabaseDateDigits(QStringLiteral("2024-03-10 15:00:00")), QStringLiteral("10032024"));
    EXPECT_EQ(DatabaseDateDigits(QStringLiteral("  ")), QString());
}
