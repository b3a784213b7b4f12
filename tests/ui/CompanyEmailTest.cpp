/*
 * UI tests for the company-email screen, which is opened from the main window menu under the name
 * frmTabXaEEm and run against a seeded database. The fixture inserts statuses, one company of each
 * kind with code 00001, a second client and an inactive client, and grants rights on all five
 * kinds in GRLAMATR. Tests type into the screen's fields as a user would, then compare the
 * messages recorded in messages.shown, the enabled action buttons, the grid cells and the stored
 * rows read back through rows(). open() must run before any control helper, because find()
 * searches under screen, which stays null until then.
 */
#include "ScreenTestBase.h"
#include "support/ModalDialog.h"
#include "support/Typing.h"
#include "support/WaitUntil.h"
#include "email/CompanyEmailRules.h"
#include "parts/frmBuscaCFT.h"
#include "mainwindow/MenuTree.h"
#include "widgets/ChildScreen.h"
#include "widgets/FlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Exact text the screen shows when the rights column for the chosen kind is '0'. Tests compare it
// whole, so any change to the screen's wording must be made here too.
const QString NoRight = QStringLiteral("Não possui permissão para efetuar operações para este tipo de empresa");

// One company of every kind, code 00001, plus a second client and an inactive client.
class CompanyEmailTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        // When the base marks the test as skipped, nothing is seeded and the rights are left
        // untouched.
        if (IsSkipped())
            return;
        // 'AT' is an active status and 'IN' an inactive one (ASTEM_INATIVO 'S'). Client 00009 gets
        // 'IN' so that the key-check test reaches the inactive-company warning.
        QStringList seed{
            QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_DESCRICAO, ASTEM_INATIVO) VALUES ('AT', 'Ativa', 'N')"),
            QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_DESCRICAO, ASTEM_INATIVO) VALUES ('IN', 'Inativa', 'S')"),
            company("C", "00002", "Segundo Cliente SA", "AT"),
            company("C", "00009", "Cliente Parado Ltda", "IN"),
        };
        // Each kind gets company 00001 named "Empresa <kind> Ltda", for example "Empresa F Ltda".
        // The tests rebuild that name with arg(k) to check the label.
        for (const char* kind : {"C", "F", "T", "R", "O"})
            seed << company(kind, "00001", QStringLiteral("Empresa %1 Ltda").arg(QLatin1String(kind)), "AT");
        write(seed);
        // Rights start as '1' on every kind. Tests that need something else call setRights again
        // after SetUp.
        setRights(QStringLiteral("CFTRO"));
    }

    // Returns the INSERT text for one SUPAEMPR row. Kind, code and status are inserted as Latin-1,
    // and the legal name is inserted as given.
    static QString company(const char* kind, const char* code, const QString& name, const char* status)
    {
        return QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS) VALUES "
                              "('%1', '%2', '%3', '%4')")
            .arg(QLatin1String(kind), QLatin1String(code), name, QLatin1String(status));
    }

    void write(const QStringList& statements)
    {
        // Each call takes its own connection from target, held only for the length of the call.
        auto db = target->connect();
        db->write(statements);
    }

    // Rights '1' on the kinds listed, '0' on the others.
    void setRights(const QString& kinds)
    {
        // For example, setRights("F") builds "UPDATE GRLAMATR SET AMATR_EMPRESA_C = '0',
        // AMATR_EMPRESA_F = '1', ...", and an empty string sets all five columns to '0'. With no
        // WHERE clause, every row of GRLAMATR gets the same rights.
        QStringList sets;
        for (QChar k : QStringLiteral("CFTRO"))
            sets << QStringLiteral("AMATR_EMPRESA_%1 = '%2'").arg(k).arg(kinds.contains(k) ? 1 : 0);
        write({QStringLiteral("UPDATE GRLAMATR SET ") + sets.join(QStringLiteral(", "))});
    }

    // Turns each result row into one string with cells joined by '|'. Any trailing blanks the
    // database returns in padded columns stay in the cells, so the tests' expected strings carry
    // them too.
    QStringList rows(const QString& sql)
    {
        auto db = target->connect();
        const ResultSet result = db->read(sql);
        QStringList out;
        for (qsizetype r = 0; r < result.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < result.columnCount(); ++c)
                cells << result.value(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    bool open()
    {
        // Triggers the menu action for the form before asking the window for the screen. It
        // returns false when the screen did not open, so ASSERT_TRUE(open()) stops the test there.
        window->action(MenuItemOfForm(QStringLiteral("frmTabXaEEm"))->name)->trigger();
        screen = window->openScreen(QStringLiteral("frmTabXaEEm"));
        if (!screen)
            return false;
        window->activateWindow();
        // Focus can only move inside the active window, so the test waits for activation before
        // moving focus to the kind field.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        kind()->setFocus();
        // The result is whether the kind field really took focus within WaitUntil's wait.
        return WaitUntil([&] { return kind()->hasFocus(); });
    }

    template <class T> T* find(const QString& name) const
    {
        // A missing control records a non-fatal failure that names it, and null is still returned
        // to the caller.
        T* control = screen->findChild<T*>(name);
        EXPECT_TRUE(control) << name.toStdString();
        return control;
    }
    QComboBox* kind() const { return find<QComboBox>(QStringLiteral("txtTipoEmpresa")); }
    QLineEdit* code() const { return find<QLineEdit>(QStringLiteral("txtCódigoEmpresa")); }
    QLineEdit* address() const { return find<QLineEdit>(QStringLiteral("txtEmail")); }
    QLineEdit* name() const { return find<QLineEdit>(QStringLiteral("txtNomeEmail")); }
    QLabel* companyName() const { return find<QLabel>(QStringLiteral("lblNomeEmpresa")); }
    QCheckBox* box(const char* n) const { return find<QCheckBox>(QString::fromUtf8(n)); }
    QPushButton* button(const char* n) const { return find<QPushButton>(QString::fromUtf8(n)); }
    FlexGrid& grid() const { return *find<FlexGrid>(QStringLiteral("grdconsulta")); }

    // Lists the enabled buttons in the fixed order Incluir, Excluir, Alterar, with the "cmd"
    // prefix removed by mid(3). With Excluir and Alterar enabled the result is "Excluir Alterar",
    // and with none it is an empty string.
    QString actionButtons() const
    {
        QStringList on;
        for (const char* n : {"cmdIncluir", "cmdExcluir", "cmdAlterar"})
            if (button(n)->isEnabled())
                on << QString::fromUtf8(n).mid(3);
        return on.join(QLatin1Char(' '));
    }

    // Types into the field as a user does, over what it held, and confirms with Enter.
    void typeIn(QWidget* field, const QString& text, bool confirm = true)
    {
        field->setFocus();
        QLineEdit* edit = qobject_cast<QLineEdit*>(field);
        // An editable combo keeps its text in its own line edit, so selection and clearing act on
        // that edit. Key clicks still go to the field itself.
        if (auto* combo = qobject_cast<QComboBox*>(field))
            edit = combo->lineEdit();
        // Selecting everything and pressing Delete empties the field, so the typed text replaces
        // the old value instead of being added to it.
        edit->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        TypeText(field, text);
        // Passing confirm as false leaves the field without running the screen's Enter handling
        // for it.
        if (confirm)
            QTest::keyClick(field, Qt::Key_Return);
    }
    // Sets kind, then code, each confirmed with Enter, so the two checks run in the same order as
    // a user's entry.
    void company(const QString& k, const QString& c)
    {
        typeIn(kind(), k);
        typeIn(code(), c);
    }
    // Waits until the application's focus widget is the given control, and returns false if that
    // does not happen within WaitUntil's wait.
    bool focusOn(QWidget* control) { return WaitUntil([&] { return QApplication::focusWidget() == control; }); }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : messages.shown)
            out << m.text;
        return out;
    }
    // Row 0 is the header, so data starts at row 1. By default only the first four columns are
    // joined, and the date column 4 is left out.
    QString gridRow(int row, int columns = 4) const
    {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << grid().textMatrix(row, c);
        return cells.join(QLatin1Char('|'));
    }

    // Set by open(), and null before it runs.
    ChildScreen* screen = nullptr;
};

// For every kind, the kind is entered once with the right and once without it. The screen is
// expected to keep working in both cases, withholding only the action buttons and showing NoRight
// when the right is missing.
TEST_P(CompanyEmailTest, EachKindWithAndWithoutTheRight)
{
    // Stored as the screen stores it: the address blank-padded to its column.
    write({QStringLiteral("INSERT INTO InfoEmailCFT (TIPOEMPRESA, CODIGOEMPRESA, EMAIL, NOME, ENVIO, RESPOSTA, "
                          "CODIGOMATRICULA) VALUES ('F', '00001', '%1', 'Vendas', 'S', 'N', 'DEMO')")
               .arg(QStringLiteral("vendas@f.com").leftJustified(50))});
    ASSERT_TRUE(open());
    // Only the fixed start of the title is checked; the text after its last separator is not
    // compared.
    EXPECT_TRUE(screen->windowTitle().startsWith(QStringLiteral("Emails da Empresa - DEMO () - ")));
    for (const QString k : {"C", "F", "T", "R", "O"}) {
        for (const bool allowed : {true, false}) {
            SCOPED_TRACE((k + (allowed ? " with" : " without")).toStdString());
            // Grants the right on this kind alone, or on no kind at all, before the kind is typed,
            // so the screen reads the new value.
            setRights(allowed ? k : QString());
            messages.shown.clear();
            // Clears the screen between rounds so that the previous round's company and address do
            // not carry over.
            button("cmdLimpar")->click();
            typeIn(kind(), k);
            EXPECT_EQ(texts(), allowed ? QStringList{} : QStringList{NoRight});
            EXPECT_TRUE(focusOn(code()));
            // The code "1" must come back zero-padded to five digits and load the company's legal
            // name, with or without the right.
            typeIn(code(), QStringLiteral("1"));
            EXPECT_EQ(code()->text(), QStringLiteral("00001"));
            EXPECT_EQ(companyName()->text(), QStringLiteral("Empresa %1 Ltda").arg(k));
            EXPECT_TRUE(focusOn(address()));
            typeIn(address(), QStringLiteral("novo@x.com"));
            EXPECT_EQ(actionButtons(), allowed ? QStringLiteral("Incluir") : QString());
            // Only the supplier has a stored address. Typing it loads its name and reply mark, and
            // Excluir and Alterar are offered only with the right.
            if (k == QLatin1String("F")) {
                // The suppliers' stored address can be looked at whatever the rights.
                typeIn(address(), QStringLiteral("vendas@f.com"));
                EXPECT_EQ(name()->text(), QStringLiteral("Vendas"));
                EXPECT_FALSE(box("chkResposta")->isChecked());
                EXPECT_EQ(actionButtons(), allowed ? QStringLiteral("Excluir Alterar") : QString());
            }
        }
    }
}

TEST_P(CompanyEmailTest, AnErrorReadingTheRightsIsToldAndTheScreenGoesOnWithoutThem)
{
    ASSERT_TRUE(open());
    // Dropping the rights table after opening makes the next rights read, triggered by entering a
    // kind, fail.
    write({QStringLiteral("DROP TABLE GRLAMATR")});
    messages.shown.clear();
    typeIn(kind(), QStringLiteral("C"));
    ASSERT_FALSE(messages.shown.isEmpty());
    // The first message is the error report, which carries the context constant from
    // CompanyEmailRules. The last message is NoRight, so a failed read is treated as having no
    // right, and both windows stay open.
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Error #"))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains(CompanyEmailRules::RightsErrorContext));
    EXPECT_EQ(messages.shown.last().text, NoRight);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(screen->isVisible());
}

TEST_P(CompanyEmailTest, KeyChecksRefuseBadInputWithTheirMessages)
{
    ASSERT_TRUE(open());
    // The cases run in order on the same screen without clearing it, so each one starts from the
    // state the previous one left behind.
    const struct {
        QString kind, code;
        QString message;
    } cases[] = {
        {QString(), QString(), QStringLiteral("Tipo da Empresa inválido, não pode estar em branco")},
        {QStringLiteral("X"), QString(),
         QStringLiteral("Tipo da Empresa inválido, deve ser C-Cliente, F-Fornecedor, T-Transportadora, R-Representante ou "
                        "O-Outros ")},
        {QStringLiteral("C"), QStringLiteral("abc"),
         QStringLiteral("Código inválido, deve ser numérico e entre 1 e 99999, inclusive.")},
        {QStringLiteral("C"), QString(), QStringLiteral("Código inválido, deve ser numérico e entre 1 e 99999, inclusive.")},
        {QStringLiteral("C"), QStringLiteral("7"), QStringLiteral("Empresa não cadastrada. Verifique e corrija")},
        {QStringLiteral("C"), QStringLiteral("1'"), QStringLiteral("Código inválido, deve ser numérico e entre 1 e 99999, inclusive.")},
        {QStringLiteral("C"), QStringLiteral("9"), QStringLiteral("Atenção, Empresa Inativa.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        messages.shown.clear();
        typeIn(kind(), c.kind);
        // The first two cases fail on the kind and so type only the kind. A null code with kind
        // "C" still types an empty code, which reaches the code check.
        if (!c.code.isNull() || c.kind == QLatin1String("C"))
            typeIn(code(), c.code);
        // Each bad input must produce exactly one warning and leave every action button disabled.
        ASSERT_EQ(texts(), QStringList{c.message});
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(actionButtons(), QString());
    }
    // The last case entered code 9. It is padded to 00009 and its company loads despite the
    // warning.
    EXPECT_EQ(code()->text(), QStringLiteral("00009"));  // an inactive company is still taken
    EXPECT_EQ(companyName()->text(), QStringLiteral("Cliente Parado Ltda"));
    messages.shown.clear();
    // An address of only blanks counts as empty. The message appears and focus stays on the
    // address.
    typeIn(address(), QStringLiteral("   "));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Email deverá se informado")});
    EXPECT_TRUE(focusOn(address()));
}

TEST_P(CompanyEmailTest, AddressAddedChangedAndDeleted)
{
    ASSERT_TRUE(open());
    company(QStringLiteral("C"), QStringLiteral("1"));
    ASSERT_TRUE(focusOn(address()));
    // Apostrophes become blanks; what goes beyond the field's 50 characters is never typed in.
    typeIn(address(), QStringLiteral("o'neil@x.com"));
    EXPECT_EQ(actionButtons(), QStringLiteral("Incluir"));
    ASSERT_TRUE(focusOn(name()));
    typeIn(name(), QStringLiteral("Ana d'Arc ") + QString(60, QLatin1Char('x')));
    ASSERT_TRUE(focusOn(button("cmdIncluir")));
    // Pressing Enter on the focused Incluir button performs the insert. New addresses are stored
    // with both marks set to 'S'.
    QTest::keyClick(button("cmdIncluir"), Qt::Key_Return);
    const QString stored = QStringLiteral("o neil@x.com").leftJustified(50);
    const QString storedName = (QStringLiteral("Ana d Arc ") + QString(40, QLatin1Char('x')));
    EXPECT_EQ(rows(QStringLiteral("SELECT TIPOEMPRESA, CODIGOEMPRESA, EMAIL, NOME, ENVIO, RESPOSTA, CODIGOMATRICULA "
                                  "FROM InfoEmailCFT")),
              QStringList{QStringLiteral("C|00001|") + stored + QLatin1Char('|') + storedName +
                          QStringLiteral("|S|S|DEMO           ")});
    EXPECT_EQ(gridRow(1), QStringLiteral("o neil@x.com|") + storedName + QStringLiteral("|S|S"));
    // Column 4 holds the date the row was written, shown as two-digit day, two-digit month and
    // four-digit year.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$")).match(grid().textMatrix(1, 4)).hasMatch())
        << grid().textMatrix(1, 4).toStdString();
    EXPECT_TRUE(focusOn(address()));
    // After the insert, focus returns to the address and no action button stays enabled until an
    // address is entered again.
    EXPECT_EQ(actionButtons(), QString());

    // The same address again for this company: it is found, so only Alterar and Excluir are offered.
    typeIn(address(), QStringLiteral("o neil@x.com"));
    EXPECT_EQ(actionButtons(), QStringLiteral("Excluir Alterar"));
    // The name is typed without Enter, so Alterar reads the field as it stands. Unchecking the
    // reply box is what turns RESPOSTA into 'N'.
    typeIn(name(), QStringLiteral("Ana Maria"), false);
    box("chkResposta")->setChecked(false);
    button("cmdAlterar")->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT EMAIL, NOME, ENVIO, RESPOSTA FROM InfoEmailCFT")),
              QStringList{stored + QLatin1Char('|') + QStringLiteral("Ana Maria").leftJustified(50) + QStringLiteral("|S|N")});
    EXPECT_EQ(gridRow(1), QStringLiteral("o neil@x.com|Ana Maria|S|N"));

    // The same address for another company is a row of its own.
    company(QStringLiteral("C"), QStringLiteral("2"));
    // For company 00002 the same address is not found, so only Incluir is offered and the insert
    // adds a second row.
    typeIn(address(), QStringLiteral("o neil@x.com"));
    EXPECT_EQ(actionButtons(), QStringLiteral("Incluir"));
    button("cmdIncluir")->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGOEMPRESA FROM InfoEmailCFT ORDER BY 1")),
              (QStringList{QStringLiteral("00001"), QStringLiteral("00002")}));

    // Deleted without a question; the grid keeps one empty row.
    typeIn(address(), QStringLiteral("o neil@x.com"));
    button("cmdExcluir")->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGOEMPRESA FROM InfoEmailCFT")), QStringList{QStringLiteral("00001")});
    // Two grid rows means the header plus one blank row, left in place when the company has no
    // addresses.
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_EQ(grid().textMatrix(1, 0), QString());
    EXPECT_TRUE(messages.shown.isEmpty()) << texts().join(QLatin1Char('\n')).toStdString();
}

TEST_P(CompanyEmailTest, WalkVisitsTheCompaniesWithAddressesAndWrapsRound)
{
    // Company C00001 gets two addresses, stored in reverse order, plus one address each for C00002
    // and F00001. The remaining companies have none.
    QStringList seed;
    const struct {
        const char *k, *c, *e;
    } stored[] = {{"C", "00001", "b@c1"}, {"C", "00001", "a@c1"}, {"C", "00002", "x@c2"}, {"F", "00001", "f@f1"}};
    for (const auto& [k, c, e] : stored)
        seed << QStringLiteral("INSERT INTO InfoEmailCFT (TIPOEMPRESA, CODIGOEMPRESA, EMAIL, NOME, ENVIO, RESPOSTA, "
                               "CODIGOMATRICULA) VALUES ('%1', '%2', '%3', 'N', 'S', 'S', 'DEMO')")
                    .arg(QLatin1String(k), QLatin1String(c), QLatin1String(e));
    write(seed);
    ASSERT_TRUE(open());
    // Describes the current position as kind and code, then a space, then the trimmed address.
    const auto at = [&] { return kind()->currentText() + code()->text() + QLatin1Char(' ') + address()->text().trimmed(); };
    // The walk goes C00001, C00002, F00001 and then back to C00001. For C00001 it shows the
    // alphabetically first of its two addresses, not the one inserted first.
    const QStringList forward{QStringLiteral("C00001 a@c1"), QStringLiteral("C00002 x@c2"), QStringLiteral("F00001 f@f1"),
                              QStringLiteral("C00001 a@c1")};
    for (const QString& expected : forward) {
        button("cmdPróximo")->click();
        EXPECT_EQ(at(), expected);
    }
    EXPECT_EQ(companyName()->text(), QStringLiteral("Empresa C Ltda"));
    // Three rows means the header plus both of C00001's addresses.
    EXPECT_EQ(grid().rows(), 3);  // both addresses of the company
    EXPECT_TRUE(focusOn(address()));
    // Going back from the wrapped position first reaches the supplier, then the second client.
    button("cmdAnterior")->click();
    EXPECT_EQ(at(), QStringLiteral("F00001 f@f1"));
    button("cmdAnterior")->click();
    EXPECT_EQ(at(), QStringLiteral("C00002 x@c2"));
    EXPECT_TRUE(messages.shown.isEmpty()) << texts().join(QLatin1Char('\n')).toStdString();
}

TEST_P(CompanyEmailTest, F2InTheKindChoosesACompanyAndChecksIt)
{
    ASSERT_TRUE(open());
    // DriveModal presses F2 in the kind field, then works the search dialog it opens. The dialog
    // is limited to CheckTipo(1), so its row 1 holds the supplier, and that row is chosen.
    const bool searched = DriveModal<frmBuscaCFT>([&] { QTest::keyClick(kind(), Qt::Key_F2); },
                                                  [](frmBuscaCFT& search) {
                                                      search.findChild<QCheckBox*>(QStringLiteral("CheckTipo(1)"))->setChecked(true);
                                                      search.Processar();
                                                      ASSERT_EQ(search.grid().textMatrix(1, 0), QStringLiteral("F"));
                                                      search.ChooseRow(1);
                                                  });
    EXPECT_TRUE(searched);
    // The chosen company is entered and checked as if typed, which fills in its legal name.
    EXPECT_TRUE(WaitUntil([&] { return companyName()->text() == QStringLiteral("Empresa F Ltda"); }));
    EXPECT_EQ(kind()->currentText(), QStringLiteral("F"));
    EXPECT_EQ(code()->text(), QStringLiteral("00001"));
    // The main window takes the keyboard back when it is active again: the address has it then.
    EXPECT_TRUE(WaitUntil([&] { return address()->window()->focusWidget() == address(); }));
}

TEST_P(CompanyEmailTest, GridSortsByHeaderAndADoubleClickTakesTheRow)
{
    QStringList seed;
    const struct {
        const char *address, *name, *envio, *date;
    } stored[] = {{"a@c1", "Ana", "S", "2026-03-01"}, {"b@c1", "Bia", "N", "2025-07-15"}, {"c@c1", "Caio", "S", "2026-01-20"}};
    for (const auto& [a, n, e, d] : stored)
        seed << QStringLiteral("INSERT INTO InfoEmailCFT (TIPOEMPRESA, CODIGOEMPRESA, EMAIL, NOME, ENVIO, RESPOSTA, "
                               "DATAATUAL, CODIGOMATRICULA) VALUES ('C', '00001', '%1', '%2', '%3', 'S', '%4', 'DEMO')")
                    .arg(QString::fromLatin1(a).leftJustified(50), QString::fromLatin1(n).leftJustified(50),
                         QLatin1String(e), QLatin1String(d));
    write(seed);
    ASSERT_TRUE(open());
    company(QStringLiteral("C"), QStringLiteral("1"));
    const auto column = [&](int col) {
        QStringList cells;
        for (int r = 1; r < grid().rows(); ++r)
            cells << grid().textMatrix(r, col);
        return cells.join(QLatin1Char(' '));
    };
    EXPECT_EQ(column(0), QStringLiteral("a@c1 b@c1 c@c1"));
    // Initially the rows come in ascending address order, and the dates are shown as
    // day/month/year.
    EXPECT_EQ(column(4), QStringLiteral("01/03/2026 15/07/2025 20/01/2026"));
    const auto clickHeader = [&](int col) {
        QHeaderView* header = grid().horizontalHeader();
        // Clicks the middle of the header section for the column, which is where the grid's header
        // handling receives it.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2));
    };
    // The sort direction flips on every header click, whatever the column.
    clickHeader(0);  // toggle off: text descending
    EXPECT_EQ(column(0), QStringLiteral("c@c1 b@c1 a@c1"));
    // The dates are ordered by their hidden key, not by the displayed day-first text, which would
    // order them differently.
    clickHeader(4);  // toggle on: the date descending, by its hidden key
    EXPECT_EQ(column(4), QStringLiteral("01/03/2026 20/01/2026 15/07/2025"));

    // Row 3 is now b@c1: its address, name and marks go into the fields and the address is checked.
    FlexGrid& g = grid();
    // Grid rows count the fixed header row, while model indexes do not, so grid row 3 becomes
    // model row 3 - fixedRows().
    const QPoint at = g.visualRect(g.model()->index(3 - g.fixedRows(), 1)).center();
    // A single click selects the row first, then the double click loads it into the fields and
    // checks the address.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(address()->text().trimmed(), QStringLiteral("b@c1"));
    EXPECT_EQ(name()->text(), QStringLiteral("Bia"));
    EXPECT_FALSE(box("chkEnvio")->isChecked());
    EXPECT_TRUE(box("chkResposta")->isChecked());
    EXPECT_EQ(actionButtons(), QStringLiteral("Excluir Alterar"));
}

// Runs every TEST_P of this fixture once for each parameter the macro supplies.
INSTANTIATE_ON_BOTH_ENGINES(CompanyEmailTest);

}  // namespace
