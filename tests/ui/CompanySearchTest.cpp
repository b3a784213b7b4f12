/*
 * Tests of the frmBuscaCFT company search dialog, opened over a CallerScreen that records every
 * Enter its fields receive. The fixture seeds six companies of every kind, mixing active and
 * inactive statuses, short, full and NULL tax numbers and names, then opens the session database
 * and shows the caller. Each test sets filters on the dialog's controls by object name, calls
 * Processar to fill the grid and reads it back through listed() or individual cells. Choosing a
 * row writes the type and code into the caller's focused pair of fields and sends it an Enter,
 * which CallerScreen records.
 */
#include "ScreenTestBase.h"
#include "support/WaitUntil.h"
#include "parts/frmBuscaCFT.h"
#include "widgets/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// A calling screen with the three pairs of company fields. Each Enter on a field records the field's
// name and what the type and code fields of its pair held at that moment, as the field's check would read.
class CallerScreen : public QWidget {
public:
    // Creates txtTipoEmpresa and txtCódigoEmpresa with the suffixes "", "Inicial" and "Final",
    // plus txtOutro, each watched by this widget's event filter.
    CallerScreen()
    {
        auto* layout = new QVBoxLayout(this);
        for (const QString& suffix : {QString(), QStringLiteral("Inicial"), QStringLiteral("Final")}) {
            for (const QString& base : {QStringLiteral("txtTipoEmpresa"), QStringLiteral("txtCódigoEmpresa")}) {
                auto* field = new QLineEdit(this);
                field->setObjectName(base + suffix);
                field->installEventFilter(this);
                layout->addWidget(field);
            }
        }
        auto* other = new QLineEdit(this);
        other->setObjectName(QStringLiteral("txtOutro"));
        other->installEventFilter(this);
        layout->addWidget(other);
    }
    // Returns null when no field has that name.
    QLineEdit* field(const QString& name) const { return findChild<QLineEdit*>(name); }

    // One entry per Enter, in the form "<field>=<type><code>", for example
    // "txtTipoEmpresaFinal=C00003".
    QStringList checks;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
            // The pair is chosen from the watched field's name. A name containing "Ini" reads the
            // Inicial pair, one containing "Fin" reads the Final pair, and any other name,
            // txtOutro included, reads the unsuffixed pair.
            QString suffix = watched->objectName().contains(QLatin1String("Ini"))   ? QStringLiteral("Inicial")
                             : watched->objectName().contains(QLatin1String("Fin")) ? QStringLiteral("Final")
                                                                                    : QString();
            checks << watched->objectName() + QLatin1Char('=') + field(QStringLiteral("txtTipoEmpresa") + suffix)->text() +
                          field(QStringLiteral("txtCódigoEmpresa") + suffix)->text();
        }
        // Returning false lets the key still reach the field.
        return false;
    }
};

class CompanySearchTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        if (IsSkipped())
            return;
        {
            auto db = target->connect();
            // Status '01' is active and '02' is inactive. C00002 has the short stored CNPJ and an
            // inactive status, and T00004 has NULL names and tax numbers. The connection exists
            // only inside this block, which ends before openSessionDatabase runs.
            db->write(QStringList{
                QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO) VALUES ('01', 'N')"),
                QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO) VALUES ('02', 'S')"),
                company("'F', '00001', 'ALFA', 'Alfa Fornecedora', '01', '011111111000111', NULL"),
                // A short stored CNPJ: first by its number, second by its formatted text.
                company("'C', '00002', 'ANTA', 'Anta Clientes', '02', '012345', '12345678901'"),
                company("'C', '00003', 'D AVILA', 'D Avila Ltda', '01', '099999999000199', '98765432100'"),
                company("'T', '00004', NULL, NULL, '01', NULL, NULL"),
                company("'R', '00005', 'BETA', 'Beta Representacoes', '01', NULL, NULL"),
                company("'O', '00006', 'OMEGA', 'Omega Outros', '02', NULL, NULL"),
            });
        }
        openSessionDatabase();
        caller.show();
    }

    // The values text is placed into the VALUES list exactly as given, in the column order
    // AEMPR_TIPO to AEMPR_CPF.
    static QString company(const char* values)
    {
        return QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_RAZAO_SOCIAL, "
                              "AEMPR_STATUS, AEMPR_CGC, AEMPR_CPF) VALUES (%1)")
            .arg(QString::fromUtf8(values));
    }

    std::unique_ptr<frmBuscaCFT> openSearch()
    {
        // The dialog is created with the caller as parent and shown non-modal. The unique_ptr
        // deletes it when it goes out of scope.
        auto search = std::make_unique<frmBuscaCFT>(services, &caller);
        search->show();
        return search;
    }

    template <typename T>
    static T* child(QWidget* search, const char* name)
    {
        return search->findChild<T*>(QString::fromUtf8(name));
    }

    // Type and code of every grid row.
    static QStringList listed(const FlexGrid& grid)
    {
        QStringList keys;
        for (int r = 1; r < grid.rows(); ++r)
            keys << grid.textMatrix(r, 0) + grid.textMatrix(r, 1);
        return keys;
    }

    CallerScreen caller;
};

TEST_P(CompanySearchTest, FiltersSelectTheCompanies)
{
    using Setup = std::function<void(QWidget*)>;
    // The two builders return steps that set a named line edit's text or a named check box's state
    // on the dialog passed in.
    auto text = [](const char* name, const char* value) {
        return [=](QWidget* s) { child<QLineEdit>(s, name)->setText(QString::fromUtf8(value)); };
    };
    auto check = [](const char* name, bool on) {
        return [=](QWidget* s) { child<QCheckBox>(s, name)->setChecked(on); };
    };
    const QStringList all = {"C00002", "C00003", "F00001", "O00006", "R00005", "T00004"};
    struct Case {
        const char* name;
        std::vector<Setup> setup;
        QStringList expected;
    };
    // Filters of a single character are ignored; a lone "%" or "_" counts as one character. A
    // legal name without a wildcard must match the whole name. An apostrophe is searched as a
    // blank, which is why "D'AVILA" finds "D AVILA" and the injected texts find nothing. The emoji
    // counts as one character, so alone it is ignored. Unchecking both status boxes lists every
    // company, as if both were checked.
    const Case cases[] = {
        {"no type box checked: every type", {}, all},
        {"clients", {check("CheckTipo(2)", true)}, {"C00002", "C00003"}},
        {"suppliers and carriers", {check("CheckTipo(1)", true), check("CheckTipo(3)", true)}, {"F00001", "T00004"}},
        {"short name with wildcard", {text("txtNome", "A%")}, {"C00002", "F00001"}},
        {"one-character filters ignored", {text("txtNome", "%"), text("txtRazão", "_"), text("txtCGC", "9")}, all},
        {"legal name without wildcard matches exactly", {text("txtRazão", "Anta")}, {""}},
        {"legal name exact", {text("txtRazão", "Anta Clientes")}, {"C00002"}},
        {"CNPJ after the leading position", {text("txtCGC", "11111111%")}, {"F00001"}},
        {"CPF", {text("txtCPF", "987%")}, {"C00003"}},
        {"code padded with zeros", {text("txtCódigo", "2")}, {"C00002"}},
        {"code with wildcard", {text("txtCódigo", "0000_")}, all},
        {"apostrophe searches a blank", {text("txtNome", "D'AVILA")}, {"C00003"}},
        {"apostrophe cannot widen the search", {text("txtNome", "x' OR 'a'='a")}, {""}},
        {"a character beyond the plane is one character", {text("txtRazão", "🐧")}, all},
        {"nor can a character beyond the plane",
         {text("txtRazão", "🐧%"), text("txtNome", "x' UNION SELECT*FROM GRLAMATR--")}, {""}},
        {"active only", {check("chkStatus(1)", false)}, {"C00003", "F00001", "R00005", "T00004"}},
        {"inactive only", {check("chkStatus(0)", false)}, {"C00002", "O00006"}},
        {"neither status", {check("chkStatus(0)", false), check("chkStatus(1)", false)}, all},
    };
    for (const Case& c : cases) {
        // Every case uses a new dialog, so no filter stays set from an earlier case.
        auto search = openSearch();
        for (const Setup& step : c.setup)
            step(search.get());
        search->Processar();
        EXPECT_EQ(listed(search->grid()), c.expected) << c.name;
        EXPECT_TRUE(search->grid().isVisible()) << c.name;
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CompanySearchTest, NoTypeCheckedChecksThemAll)
{
    auto search = openSearch();
    search->Processar();
    // Processar checks all five type boxes when none was checked before the search.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(child<QCheckBox>(search.get(), QStringLiteral("CheckTipo(%1)").arg(i).toUtf8())->isChecked()) << i;
    // The code field ends up empty.
    EXPECT_EQ(child<QLineEdit>(search.get(), "txtCódigo")->text(), QString());  // "00000" cleared
}

TEST_P(CompanySearchTest, GridShowsRowsFormattedAndEmptyResultAsOneBlankRow)
{
    auto search = openSearch();
    auto* details = child<QPushButton>(search.get(), "cmdDetEmpresa");
    // The details button stays disabled until a search has listed a company.
    EXPECT_FALSE(details->isEnabled());
    child<QLineEdit>(search.get(), "txtCódigo")->setText(QStringLiteral("00003"));
    search->Processar();
    const FlexGrid& grid = search->grid();
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 13);
    // The grid has 13 columns with a header row and three fixed columns. CNPJ and CPF are shown
    // with their punctuation in columns 9 and 10, and columns 11 and 12 have zero width; those two
    // hold the sort keys read in a later test.
    EXPECT_EQ(grid.textMatrix(0, 3), QStringLiteral("Razão Social"));
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("D AVILA"));
    EXPECT_EQ(grid.textMatrix(1, 9), QStringLiteral("99.999.999/0001-99"));
    EXPECT_EQ(grid.textMatrix(1, 10), QStringLiteral("987.654.321-00"));
    EXPECT_EQ(grid.cellAlignment(1, 4), FlexGrid::Align::Center);
    EXPECT_EQ(grid.colWidth(11), 0);
    EXPECT_EQ(grid.colWidth(12), 0);
    EXPECT_EQ(grid.fixedCols(), 3);
    EXPECT_TRUE(details->isEnabled());

    // NULL names and tax numbers leave their cells empty.
    child<QLineEdit>(search.get(), "txtCódigo")->setText(QStringLiteral("00004"));
    search->Processar();
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("00004"));
    EXPECT_EQ(grid.textMatrix(1, 2), QString());
    EXPECT_EQ(grid.textMatrix(1, 3), QString());

    // No company has code 99999, so the grid keeps one blank row across all 13 columns, and no
    // message is shown for it.
    child<QLineEdit>(search.get(), "txtCódigo")->setText(QStringLiteral("99999"));
    search->Processar();
    ASSERT_EQ(grid.rows(), 2);
    for (int c = 0; c < 13; ++c)
        EXPECT_EQ(grid.textMatrix(1, c), QString()) << c;
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CompanySearchTest, FullGridKeepsTheRowsReadAndSaysSo)
{
    auto search = openSearch();
    // 39 cells is 13 columns times 3 rows: the header and two companies.
    search->setGridCellCapacity(13 * 3);  // the header and two rows
    search->Processar();
    EXPECT_EQ(listed(search->grid()), (QStringList{"C00002", "C00003"}));
    // When the grid is full, exactly one message is shown, and the rows already read stay listed
    // and selectable.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Informação selecionada excede a capacidade da consulta, "
                                                     "delimite a seleção através dos parâmetros"));
    EXPECT_TRUE(child<QPushButton>(search.get(), "cmdDetEmpresa")->isEnabled());
}

TEST_P(CompanySearchTest, F2OnTheGridCopiesTheSelection)
{
    auto search = openSearch();
    child<QCheckBox>(search.get(), "CheckTipo(1)")->setChecked(true);
    search->Processar();
    FlexGrid& grid = search->grid();
    grid.setRow(1);
    grid.setCol(0);
    grid.setColSel(1);
    QApplication::clipboard()->clear();
    QTest::keyClick(&grid, Qt::Key_F2);
    // The selected cells are copied with a tab after each cell and a carriage return ending the
    // row.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("F\t00001\t\r"));
}

TEST_P(CompanySearchTest, HeaderClicksSortByTurnsAndTaxNumbersByNumber)
{
    auto search = openSearch();
    // The single "%" on CGC is ignored. "%a%" on the legal name leaves out T00004, whose legal
    // name is NULL.
    child<QLineEdit>(search.get(), "txtCGC")->setText(QStringLiteral("%"));
    child<QLineEdit>(search.get(), "txtRazão")->setText(QStringLiteral("%a%"));
    search->Processar();
    ASSERT_EQ(listed(search->grid()), (QStringList{"C00002", "C00003", "F00001", "O00006", "R00005"}));
    // CNPJ ascending by number: the companies without one (key 0) first, then the short stored number,
    // which its formatted text "12.345..." would have put after "11.111...".
    search->SortByColumn(9);
    // The first two entries have key 0 and are skipped, because their order among themselves is
    // not fixed. The rest sort by key 12345, then 111111110, then 999999990.
    EXPECT_EQ(listed(search->grid()).mid(2), (QStringList{"C00002", "F00001", "C00003"}));
    search->SortByColumn(2);  // the direction flips after every click, whatever the column
    // After the CNPJ sort ran ascending, this click sorts the short names descending: OMEGA, D
    // AVILA, BETA, ANTA, ALFA.
    EXPECT_EQ(listed(search->grid()), (QStringList{"O00006", "C00003", "R00005", "C00002", "F00001"}));
    search->SortByColumn(2);
    EXPECT_EQ(listed(search->grid()), (QStringList{"F00001", "C00002", "R00005", "C00003", "O00006"}));
}

TEST_P(CompanySearchTest, TheHiddenSortKeyOfATaxNumberIsItsFirstDigitsAsANumber)
{
    // Adds tax numbers made only of zeros, only of blanks, and of digits mixed with blanks, to
    // check how the key is derived.
    target->connect()->write(QStringList{
        company("'C', '00010', 'ZEROS', 'Zeros', '01', '000000000000000', '00000000000'"),
        company("'C', '00011', 'BRANCOS', 'Brancos', '01', '               ', '           '"),
        company("'C', '00012', 'ESPACOS', 'Espacos', '01', '0 12 3456789012', ' 0 1234567  '"),
    });
    auto search = openSearch();
    search->Processar();
    const FlexGrid& grid = search->grid();
    QStringList keys;
    for (int r = 1; r < grid.rows(); ++r)
        keys << grid.textMatrix(r, 0) + grid.textMatrix(r, 1) + QLatin1Char('=') + grid.textMatrix(r, 11) +
                    QLatin1Char('/') + grid.textMatrix(r, 12);
    keys.sort();
    // The first 10 characters of a CNPJ and 9 of a CPF, blanks left out, then the leading zeros.
    EXPECT_EQ(keys.join(QLatin1Char(' ')).toStdString(),
              "C00002=12345/123456789 C00003=999999990/987654321 C00010=0/0 C00011=0/0 C00012=1234567/123456 "
              "F00001=111111110/0 O00006=0/0 R00005=0/0 T00004=0/0");
}

TEST_P(CompanySearchTest, ChoiceGoesToTheFieldsOfTheFocusedPairAndRunsItsEnterCheck)
{
    struct Case {
        const char* focused;
        const char* expectedCheck;
    };
    // Among the clients, row 2 is C00003. Each case expects one check, named after the focused
    // field, that reads C and 00003 from that field's pair.
    const Case cases[] = {
        {"txtCódigoEmpresaInicial", "txtCódigoEmpresaInicial=C00003"},
        {"txtTipoEmpresaFinal", "txtTipoEmpresaFinal=C00003"},
        {"txtCódigoEmpresa", "txtCódigoEmpresa=C00003"},
        {"txtOutro", "txtOutro=C00003"},
    };
    for (const Case& c : cases) {
        // All caller fields and records are cleared in each round, so every round starts from
        // blank fields.
        for (QLineEdit* field : caller.findChildren<QLineEdit*>())
            field->clear();
        caller.checks.clear();
        caller.field(QString::fromUtf8(c.focused))->setFocus();
        auto search = openSearch();
        child<QCheckBox>(search.get(), "CheckTipo(2)")->setChecked(true);
        search->Processar();
        search->ChooseRow(2);
        EXPECT_EQ(search->result(), QDialog::Accepted) << c.focused;
        // The Enter reaches the caller after the choice, so the test waits for the record instead
        // of reading it at once.
        EXPECT_TRUE(WaitUntil([&] { return !caller.checks.isEmpty(); })) << c.focused;
        EXPECT_EQ(caller.checks, QStringList{QString::fromUtf8(c.expectedCheck)}) << c.focused;
    }
    // Only the pair named by the focused field was written.
    EXPECT_EQ(caller.field(QStringLiteral("txtCódigoEmpresaInicial"))->text(), QString());
    EXPECT_EQ(caller.field(QStringLiteral("txtCódigoEmpresaFinal"))->text(), QString());
}

TEST_P(CompanySearchTest, RowWithoutCodeIsNoChoice)
{
    caller.field(QStringLiteral("txtCódigoEmpresa"))->setFocus();
    auto search = openSearch();
    child<QLineEdit>(search.get(), "txtCódigo")->setText(QStringLiteral("99999"));
    search->Processar();
    // Neither the blank row nor the header is accepted as a choice. Waiting for posted events lets
    // any queued handling run before the caller is checked.
    search->ChooseRow(1);  // the empty row
    search->ChooseRow(0);  // the header
    ASSERT_TRUE(WaitForPostedEvents());
    EXPECT_TRUE(search->isVisible());
    EXPECT_TRUE(caller.checks.isEmpty());
    EXPECT_EQ(caller.field(QStringLiteral("txtCódigoEmpresa"))->text(), QString());
}

TEST_P(CompanySearchTest, EnterWalksTheFiltersAndTheCodeIsPadded)
{
    auto search = openSearch();
    search->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(search.get()));
    // current and code start as the same widget. current then follows the focus, while code keeps
    // pointing at the code field.
    QWidget* current = child<QLineEdit>(search.get(), "txtCódigo");
    auto* code = child<QLineEdit>(search.get(), "txtCódigo");
    current->setFocus();
    QTest::keyClicks(current, "7");
    for (const char* next : {"txtNome", "txtRazão", "txtCGC", "txtCPF", "cmdConsultar"}) {
        QTest::keyClick(current, Qt::Key_Return);
        current = child<QWidget>(search.get(), next);
        // Each Enter moves focus to the next filter and finally to the Consultar button.
        EXPECT_TRUE(WaitUntil([&] { return search->focusWidget() == current; })) << next;
    }
    // Leaving the code field pads "7" with zeros to five digits.
    EXPECT_EQ(code->text(), QStringLiteral("00007"));
    auto* details = child<QPushButton>(search.get(), "cmdDetEmpresa");
    EXPECT_FALSE(details->isVisible());
    child<QCheckBox>(search.get(), "CheckTipo(4)")->setFocus();
    // The details button becomes visible once a type check box takes focus.
    EXPECT_TRUE(WaitUntil([&] { return details->isVisible(); }));
}

TEST_P(CompanySearchTest, ModalSearchChoosesByDoubleClickAndEscapeLeavesTheFields)
{
    caller.field(QStringLiteral("txtCódigoEmpresa"))->setFocus();
    {
        frmBuscaCFT search(services, &caller);
        // The zero-delay timer fires inside exec's event loop. It fills the grid and double-clicks
        // grid row 3, column 1, which holds the supplier after the two clients.
        QTimer::singleShot(0, &search, [&] {
            search.Processar();
            emit search.grid().cellDoubleClicked(3, 1);  // F00001
        });
        // The inner scope destroys the dialog before the caller's record is awaited.
        EXPECT_EQ(search.exec(), QDialog::Accepted);
    }
    EXPECT_TRUE(WaitUntil([&] { return !caller.checks.isEmpty(); }));
    EXPECT_EQ(caller.checks, QStringList{QStringLiteral("txtCódigoEmpresa=F00001")});

    caller.checks.clear();
    frmBuscaCFT search(services, &caller);
    QTimer::singleShot(0, &search, [&] {
        search.Processar();
        // Escape rejects the dialog. The caller keeps the code 00001 written by the earlier choice
        // and gets no new Enter.
        QTest::keyClick(&search, Qt::Key_Escape);
    });
    EXPECT_EQ(search.exec(), QDialog::Rejected);
    ASSERT_TRUE(WaitForPostedEvents());
    EXPECT_TRUE(caller.checks.isEmpty());
    EXPECT_EQ(caller.field(QStringLiteral("txtCódigoEmpresa"))->text(), QStringLiteral("00001"));
}

// Runs every TEST_P of this fixture once for each parameter the macro supplies.
INSTANTIATE_ON_BOTH_ENGINES(CompanySearchTest);

}  // namespace
