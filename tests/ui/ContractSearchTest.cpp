/*
 * Tests the application search dialog frmGridAplicacao and its unit window frmGridAplicacaoDet
 * against a seeded database, once per engine parameter. SetUp inserts one company, four
 * applications, their unit rows with per-area permission flags and contract-information rows. It
 * then opens the session database and shows CallerScreen, whose focused field receives a chosen
 * code. Each test opens a search with openSearch, ticks area boxes with checkAreas, runs Processar
 * and reads the grid's codes through codes().
 */
#include "ScreenTestBase.h"
#include "support/WaitUntil.h"
#include "parts/frmGridAplicacao.h"
#include "parts/frmGridAplicacaoDet.h"
#include "widgets/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// A calling screen with one contract field that records what it holds when Enter reaches it.
class CallerScreen : public QWidget {
public:
    CallerScreen()
    {
        auto* layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("txtAplicação"));
        field->installEventFilter(this);
        layout->addWidget(field);
    }
    QLineEdit* field;
    QStringList checks;

protected:
    // Returns false so the key is not consumed; the text is taken before the field itself handles
    // the key.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            checks << field->text();
        return false;
    }
};

class ContractSearchTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        // When the base SetUp skipped the test there is nothing to seed.
        if (IsSkipped())
            return;
        {
            // The block ends this seeding connection before the screen's own session database is
            // opened below.
            auto db = target->connect();
            // Unit flags follow the column order CPG, CRB, CTB, ORC, ATV: CT001 U1 allows CPG,
            // CT001 U2 allows CTB and ATV, CT002 U1 allows ORC, and PJ003 U3 allows CRB. XX004 has
            // no unit row. Padded names and the padded centre exercise trimming, and only CT001
            // and XX004 are open (ENCERRADA 'N').
            db->write(QStringList{
                QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('C', "
                               "'00001', 'Cliente Um   ')"),
                application("'CT001', 'Obra Norte  ', 'NORTE', '20260105', '20260110', '20260201', '        ', "
                            "'MARIA   ', 'N'"),
                application("'CT002', 'Obra Sul', 'SUL', '20250105', '20250110', '20251231', '20251231', 'JOSE', "
                            "'S'"),
                application("'PJ003', 'Projeto Leste', 'LESTE', '20240105', '20240110', '20240615', '20240615', "
                            "'ANA', 'S'"),
                application("'XX004', 'Sem Unidades', 'NADA', '20240105', '20240110', '20240615', '        ', NULL, "
                            "'N'"),
                unit("'CT001', '01', 'U1', '1.1.01   ', 'S', 'N', 'N', 'N', 'N'"),
                unit("'CT001', '01', 'U2', '2.2.02', 'N', 'N', 'S', 'N', 'S'"),
                unit("'CT002', '01', 'U1', '1.1.02', 'N', 'N', 'N', 'S', 'N'"),
                unit("'PJ003', '01', 'U3', '3.3.03', 'N', 'S', 'N', 'N', 'N'"),
                QStringLiteral("INSERT INTO INFOCONTR (Aplicacao, CodigoEmp) VALUES ('CT002', '01')"),
                QStringLiteral("INSERT INTO INFOCONTR (Aplicacao, CodigoEmp) VALUES ('PJ003', '01')"),
                QStringLiteral("INSERT INTO INFOCONTR (Aplicacao, CodigoEmp) VALUES ('XX004', '01')"),
            });
        }
        openSessionDatabase();
        caller.show();
        // A chosen code goes into whichever field has focus, so the caller's field holds it before
        // any search opens.
        caller.field->setFocus();
    }

    // The given values fill the first nine columns. Status is fixed to 'A' and the company to
    // 'C'/'00001', the company seeded above, whose padded name shows trimmed in grid column 10.
    static QString application(const char* values)
    {
        return QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_ABREVIADA, AAPLC_DATA_CAD, "
                              "AAPLC_DATA_INI, AAPLC_DATA_ATU, AAPLC_DATA_ENC, AAPLC_MATR_ENC, AAPLC_ENCERRADA, "
                              "AAPLC_STATUS, AAPLC_TIPO_EMPR, AAPLC_COD_EMPR) VALUES (%1, 'A', 'C', '00001')")
            .arg(QString::fromUtf8(values));
    }
    // The nine values end with the five permission flags.
    static QString unit(const char* values)
    {
        return QStringLiteral("INSERT INTO GRLAAPDT (AAPDT_APLICACAO, AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_CENTRO, "
                              "AAPDT_PERMITE_CPG, AAPDT_PERMITE_CRB, AAPDT_PERMITE_CTB, AAPDT_PERMITE_ORC, "
                              "AAPDT_PERMITE_ATV) VALUES (%1)")
            .arg(QString::fromUtf8(values));
    }

    // Each search is built with the caller screen that a choice returns to.
    std::unique_ptr<frmGridAplicacao> openSearch()
    {
        auto search = std::make_unique<frmGridAplicacao>(services, &caller);
        search->show();
        return search;
    }

    template <typename T>
    static T* child(QWidget* search, const QString& name)
    {
        return search->findChild<T*>(name);
    }

    static void checkAreas(frmGridAplicacao& search, std::initializer_list<int> boxes)
    {
        // Ticks each numbered area box, using the numbers 1 to 6 that the cases pass to checkTipo.
        for (int box : boxes)
            search.checkTipo(box)->setChecked(true);
    }

    // Row 0 is the header, so codes start at row 1. An empty result still yields one blank entry,
    // because the grid keeps one empty data row.
    static QStringList codes(const FlexGrid& grid, int col = 0)
    {
        QStringList list;
        for (int r = 1; r < grid.rows(); ++r)
            list << grid.textMatrix(r, col);
        return list;
    }

    CallerScreen caller;
};

TEST_P(ContractSearchTest, FiltersSelectTheApplications)
{
    auto text = [](const char* name, const char* value) {
        return [=](frmGridAplicacao& s) {
            s.findChild<QLineEdit*>(QString::fromUtf8(name))->setText(QString::fromUtf8(value));
        };
    };
    auto check = [](const char* name) {
        return [=](frmGridAplicacao& s) { s.findChild<QCheckBox*>(QString::fromUtf8(name))->setChecked(true); };
    };
    // Each case ticks its areas on a fresh search, applies its setup steps, and expects the codes
    // in column 0.
    struct Case {
        const char* name;
        std::initializer_list<int> areas;
        std::vector<std::function<void(frmGridAplicacao&)>> setup;
        QStringList expected;
    };
    // Traced against the seed: boxes 1 and 4 hit CT001 U1 (CPG) and CT002 U1 (ORC), box 2 hits
    // PJ003 U3 (CRB), and boxes 3 and 5 hit CT001 U2 (CTB, ATV). Box 6 needs both a unit row and
    // contract information, so XX004 falls out.
    const Case cases[] = {
        {"contracts only: unit row and contract information", {6}, {}, {"CT002", "PJ003"}},
        {"payables or budget", {1, 4}, {}, {"CT001", "CT002"}},
        {"receivables", {2}, {}, {"PJ003"}},
        {"accounting and fixed assets", {3, 5}, {}, {"CT001"}},
        {"one-character code ignored", {6}, {text("txtCódigo", "C")}, {"CT002", "PJ003"}},
        {"code with wildcard", {1, 2, 3, 4, 5}, {text("txtCódigo", "CT%")}, {"CT001", "CT002"}},
        {"short description", {1, 2, 3, 4, 5}, {text("txtNome", "_U%")}, {"CT002"}},
        {"description with an apostrophe", {1, 2, 3, 4, 5}, {text("txtRazão", "Obra'Norte%")}, {"CT001"}},
        {"apostrophe cannot widen the search", {1}, {text("txtRazão", "x' OR 'a'='a")}, {""}},
        {"accounting centre of the same unit row", {1}, {text("txtCentroCustos", "1.1%")}, {"CT001"}},
        {"centre without a permitted unit", {2}, {text("txtCentroCustos", "1.1%")}, {""}},
        {"open only", {1, 2, 3, 4, 5}, {check("chkSituacao(0)")}, {"CT001"}},
        {"closed only", {1, 2, 3, 4, 5}, {check("chkSituacao(1)")}, {"CT002", "PJ003"}},
        {"open and closed", {1, 2, 3, 4, 5}, {check("chkSituacao(0)"), check("chkSituacao(1)")},
         {"CT001", "CT002", "PJ003"}},
        {"status takes no part", {6}, {text("txtStatus", "Z")}, {"CT002", "PJ003"}},
    };
    // The centre filter must match on the same unit row that carries the ticked permission. With
    // box 1, 1.1% keeps CT001 (U1, 1.1.01, CPG) and drops CT002 (1.1.02 without CPG); with box 2
    // no matching centre allows CRB. "_U%" fits only the short name SUL. "Obra'Norte%" finds "Obra
    // Norte", so the apostrophe is matched as a space.
    for (const Case& c : cases) {
        auto search = openSearch();
        checkAreas(*search, c.areas);
        for (const auto& step : c.setup)
            step(*search);
        search->Processar();
        EXPECT_EQ(codes(search->grid()), c.expected) << c.name;
        // The unit button is enabled after every search, even one that found only the blank row.
        EXPECT_TRUE(child<QPushButton>(search.get(), QStringLiteral("cmdDetUnidade"))->isEnabled()) << c.name;
    }
    // No filter combination raises a message.
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(ContractSearchTest, WithoutAnyPermiteBoxItWarnsAndDoesNotSearch)
{
    auto search = openSearch();
    // A situation box alone is not enough; at least one area box must be ticked.
    child<QCheckBox>(search.get(), QStringLiteral("chkSituacao(0)"))->setChecked(true);
    search->Processar();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Pelo menos uma opção deverá ser selecionada."));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    // The grid stays hidden and the unit button disabled, so no search ran.
    EXPECT_FALSE(search->grid().isVisible());
    EXPECT_FALSE(child<QPushButton>(search.get(), QStringLiteral("cmdDetUnidade"))->isEnabled());
}

TEST_P(ContractSearchTest, RowsShowDatesTrimmedTextsAndSortByStoredDate)
{
    auto search = openSearch();
    checkAreas(*search, {1, 2, 3, 4, 5});
    search->Processar();
    const FlexGrid& grid = search->grid();
    // Rows come in code order, and XX004 is absent because it has no unit row.
    ASSERT_EQ(codes(grid), (QStringList{"CT001", "CT002", "PJ003"}));
    // Column 2 shows 20260105 as 05/01/2026, and texts such as MARIA and Cliente Um are trimmed.
    // Columns 11 to 14 have zero width and hold stored dates; row 2 column 14 holds CT002's
    // closing date 20251231.
    EXPECT_EQ(grid.cols(), 15);
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("Obra Norte"));
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("05/01/2026"));
    // A blank closing date shows as ten spaces, the width of a formatted date.
    EXPECT_EQ(grid.textMatrix(1, 5), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(grid.textMatrix(1, 6), QStringLiteral("MARIA"));
    EXPECT_EQ(grid.textMatrix(1, 10), QStringLiteral("Cliente Um"));
    EXPECT_EQ(grid.textMatrix(2, 14), QStringLiteral("20251231"));
    for (int c = 11; c < 15; ++c)
        EXPECT_EQ(grid.colWidth(c), 0) << c;
    EXPECT_EQ(grid.cellAlignment(1, 3), FlexGrid::Align::Center);

    search->SortByColumn(5);  // Encerramento: the blank date first
    // The blank date sorts before PJ003's 20240615 and CT002's 20251231; the next click reverses
    // the order.
    EXPECT_EQ(codes(grid), (QStringList{"CT001", "PJ003", "CT002"}));
    search->SortByColumn(5);
    EXPECT_EQ(codes(grid), (QStringList{"CT002", "PJ003", "CT001"}));
    search->SortByColumn(1);  // the direction goes on alternating
    // The direction is shared across columns, so this third click is ascending again: Obra Norte,
    // Obra Sul, Projeto Leste.
    EXPECT_EQ(codes(grid), (QStringList{"CT001", "CT002", "PJ003"}));

    // No code fits ZZ%, which leaves the header and one empty row rather than no data row.
    child<QLineEdit>(search.get(), QStringLiteral("txtCódigo"))->setText(QStringLiteral("ZZ%"));
    search->Processar();
    ASSERT_EQ(grid.rows(), 2);
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(grid.textMatrix(1, c), QString()) << c;
}

TEST_P(ContractSearchTest, ChoiceWritesTheFocusedFieldAndPressesEnter)
{
    auto search = openSearch();
    checkAreas(*search, {6});
    search->Processar();
    search->ChooseRow(0);  // the header is no choice
    EXPECT_TRUE(search->isVisible());
    // Row 2 of the box-6 result is PJ003, and double-clicking a cell of it accepts the dialog.
    emit search->grid().cellDoubleClicked(2, 3);
    EXPECT_EQ(search->result(), QDialog::Accepted);
    // The code and the Enter reach the caller only once the event loop runs, so the test waits for
    // them.
    EXPECT_TRUE(WaitUntil([&] { return !caller.checks.isEmpty(); }));
    EXPECT_EQ(caller.checks, QStringList{QStringLiteral("PJ003")});

    // An empty result's row chooses nothing.
    caller.checks.clear();
    auto empty = openSearch();
    checkAreas(*empty, {6});
    empty->findChild<QLineEdit*>(QStringLiteral("txtCódigo"))->setText(QStringLiteral("ZZ%"));
    empty->Processar();
    // Row 1 of an empty result is the blank row.
    empty->ChooseRow(1);
    // Posted events are flushed first, so an Enter that was never sent cannot be confused with one
    // still queued.
    ASSERT_TRUE(WaitForPostedEvents());
    EXPECT_TRUE(empty->isVisible());
    EXPECT_TRUE(caller.checks.isEmpty());
}

TEST_P(ContractSearchTest, UnitWindowShowsTheUnitsOfTheSelectedApplication)
{
    auto search = openSearch();
    checkAreas(*search, {1, 2, 3, 4, 5});
    search->Processar();
    search->grid().setRow(1);  // CT001
    QStringList seen;
    bool searchDisabled = false;
    // ShowUnits returns only after the unit window closes. The inspection therefore runs from a
    // zero-delay timer inside that window's event loop and ends by pressing Escape; the null check
    // covers the timer firing before the window exists.
    QTimer::singleShot(0, search.get(), [&] {
        auto* units = search->findChild<frmGridAplicacaoDet*>();
        if (!units)
            return;
        searchDisabled = !search->isEnabled();
        seen << units->windowTitle() << units->objectName();
        const FlexGrid& grid = units->grid();
        // Row 0 holds the headers, and CT001's padded centre 1.1.01 appears trimmed.
        for (int r = 0; r < grid.rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.cols(); ++c)
                cells << grid.textMatrix(r, c);
            seen << cells.join(QLatin1Char('|'));
        }
        // Two sorts on the unit column end descending, which leaves U2 first.
        units->SortByColumn(0);
        units->SortByColumn(0);
        seen << grid.textMatrix(1, 0);
        QTest::keyClick(units, Qt::Key_Escape);
    });
    search->ShowUnits();
    EXPECT_EQ(seen, (QStringList{"Aplicação CT001 nas Unidades", "frmGridAplicaçãoDet",
                                 "Unidade|Centro Contábil|Contas a Pagar|Contas a Receber|Contabilidade|Orçamento|Ativo "
                                 "Fixo",
                                 "U1|1.1.01|S|N|N|N|N", "U2|2.2.02|N|N|S|N|S", "U2"}));
    // The search is disabled while the unit window is up and enabled again once it closes.
    EXPECT_TRUE(searchDisabled);
    EXPECT_TRUE(search->isEnabled());
}

INSTANTIATE_ON_BOTH_ENGINES(ContractSearchTest);

}  // namespace
