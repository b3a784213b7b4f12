/*
 * Drives the code-table screens (statuses, follow-up statuses, occurrence types and commercial
 * action types) through the main window, with simulated keys and mouse clicks. The CodeTableTest
 * fixture opens a screen from its menu action and finds its controls by object name. It describes
 * the screen's state as the list of enabled button captions and reads rows straight from the
 * target database. Each test follows the same order: seed rows, open the screen, confirm a code
 * with Enter, then use the buttons and compare the database, the grid and the message sink. The
 * tests also cover record navigation, grid sorting and copying, the F2 lookup dialog, refused or
 * locked writes, and fatal errors that close the main window.
 */
#include "ScreenTestBase.h"
#include "support/Typing.h"
#include "support/WaitUntil.h"
#include "parts/frmGridAll.h"
#include "mainwindow/MenuTree.h"
#include "widgets/ChildScreen.h"
#include "widgets/FlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Enabled captions in screen order. Idle is the state before a code is confirmed, Present after a
// found code and Absent after a code that is not in the table.
const QString Idle = QStringLiteral("Limpar Fim Anterior Próximo");
const QString Present = QStringLiteral("Excluir Alterar Limpar Fim Anterior Próximo");
const QString Absent = QStringLiteral("Incluir Limpar Fim Anterior Próximo");

class CodeTableTest : public MainWindowTestBase {
protected:
    void seed(const QStringList& statements)
    {
        // Each call opens its own connection, so the seeded rows are written outside the screen's
        // session.
        auto db = target->connect();
        db->write(statements);
    }

    QStringList rows(const QString& sql)
    {
        auto db = target->connect();
        const ResultSet result = db->read(sql);
        QStringList out;
        // Each row becomes its cells joined by '|', with values as stored, so padding blanks stay
        // visible in the comparisons.
        for (qsizetype r = 0; r < result.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < result.columnCount(); ++c)
                cells << result.value(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    ChildScreen* open(const QString& form)
    {
        // The menu action must be triggered first. openScreen is then used only to fetch the
        // screen that the action opened.
        window->action(MenuItemOfForm(form)->name)->trigger();
        screen = window->openScreen(form);
        if (!screen)
            return nullptr;
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        code()->setFocus();
        // The code field has the focus before the test starts, because Enter, F2 and the hints are
        // all tied to it.
        EXPECT_TRUE(WaitUntil([&] { return code()->hasFocus(); }));
        return screen;
    }

    template <class T> T* find(const QString& name) const
    {
        // A missing control is reported with its name, and null is returned.
        T* control = screen->findChild<T*>(name);
        EXPECT_TRUE(control) << name.toStdString();
        return control;
    }
    QLineEdit* code() const { return find<QLineEdit>(QStringLiteral("txtCódigo")); }
    QLineEdit* description() const { return find<QLineEdit>(QStringLiteral("txtDescrição")); }
    QCheckBox* inactive() const { return find<QCheckBox>(QStringLiteral("chkInativo")); }
    QPushButton* button(const char* name) const { return find<QPushButton>(QString::fromUtf8(name)); }
    FlexGrid& grid() const { return *find<FlexGrid>(QStringLiteral("grdconsulta")); }

    // The enabled buttons by caption, in the order the screen shows them.
    QString enabledButtons() const
    {
        QStringList on;
        // The captions come from the object names with their three-letter "cmd" prefix removed, so
        // "cmdPróximo" becomes "Próximo".
        for (const char* name : {"cmdIncluir", "cmdExcluir", "cmdAlterar", "cmdLimpar", "cmdFim", "cmdAnterior", "cmdPróximo"})
            if (button(name)->isEnabled())
                on << QString::fromUtf8(name).mid(3);
        return on.join(QLatin1Char(' '));
    }

    // Replaces the whole text with key events, so the screen's key handling sees every change.
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    void enter(QWidget* control) { QTest::keyClick(control, Qt::Key_Return); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Types a code and confirms it with Enter.
    void checkCode(const QString& text)
    {
        type(code(), text);
        enter(code());
    }
    // Focus changes are asynchronous after Enter or a button press, so focus is polled rather than
    // read once.
    bool focusOn(QWidget* control) { return WaitUntil([&] { return QApplication::focusWidget() == control; }); }

    QStringList column(int col) const
    {
        QStringList texts;
        // Row 0 is the header row, so each column's list starts with its title.
        for (int row = 0; row < grid().rows(); ++row)
            texts << grid().textMatrix(row, col);
        return texts;
    }
    void doubleClickRow(int row)
    {
        FlexGrid& g = grid();
        // Grid rows count the header, while model rows do not. With one fixed row, grid row 1 is
        // model row 0. A single click comes first, so the row is current before the double click.
        const QPoint at = g.visualRect(g.model()->index(row - g.fixedRows(), 1)).center();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void clickHeader(int col)
    {
        QHeaderView* header = grid().horizontalHeader();
        // Clicks the middle of the header section, which sorts that column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2));
    }
    bool codeLabelRed() const
    {
        // A red code label marks a confirmed code. It turns red after a successful check and goes
        // back when the code is edited.
        return find<QLabel>(QStringLiteral("lblCódigo"))->palette().color(QPalette::WindowText) == QColor(Qt::red);
    }
    void expectOneWarning(const QString& text)
    {
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, text);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
        // Clearing the sink lets later isEmpty checks count only the messages that come after this
        // one.
        messages.shown.clear();
    }

    ChildScreen* screen = nullptr;
};

const QString StatusInUse = QStringLiteral("Status não pode ser excluido, há registros associados a ele.");

TEST_P(CodeTableTest, ShortCodeIsPaddedFoundOnEnterAndEveryNewEntryMustBeConfirmedAgain)
{
    // The code is stored two characters wide ('A ') and the description padded to 30. ATIVO 'N'
    // shows as a checked "inactive" box.
    seed({QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('A ', 'Aberto                        ', 'N')")});
    ASSERT_TRUE(open(QStringLiteral("frmTabXaSta")));
    EXPECT_EQ(enabledButtons(), Idle);
    EXPECT_EQ(screen->statusLabel()->text(), QStringLiteral("Sigla do Status. F2 - Consulta Status"));

    // "A" typed alone is padded to "A " before the lookup. The check fills the fields, enables
    // Excluir and Alterar, turns the label red and moves focus to the description.
    checkCode(QStringLiteral("A"));
    EXPECT_EQ(code()->text(), QStringLiteral("A "));
    EXPECT_EQ(description()->text(), QStringLiteral("Aberto"));
    EXPECT_TRUE(inactive()->isChecked());
    EXPECT_EQ(enabledButtons(), Present);
    EXPECT_TRUE(codeLabelRed());
    EXPECT_TRUE(focusOn(description()));

    // Back in the code field nothing can be changed until the code is confirmed again.
    type(code(), QStringLiteral("B"));
    // Editing the code drops back to Idle at once, before Enter.
    EXPECT_EQ(enabledButtons(), Idle);
    EXPECT_FALSE(codeLabelRed());
    enter(code());
    // "B" is not in the table, so the check enables only Incluir and leaves the previous values in
    // the fields.
    EXPECT_EQ(enabledButtons(), Absent);
    EXPECT_EQ(description()->text(), QStringLiteral("Aberto"));  // the fields keep what they hold
    EXPECT_TRUE(codeLabelRed());

    // An empty code (blanks count as empty) is refused where it stands.
    checkCode(QStringLiteral("  "));
    expectOneWarning(QStringLiteral("Código de status inválido, verifique e corrija."));
    EXPECT_EQ(enabledButtons(), Idle);
    // The warning leaves focus in the code field, so the bad code can be retyped there.
    EXPECT_TRUE(focusOn(code()));

    // Enter moves on: description, box, then the button the check enabled.
    checkCode(QStringLiteral("A"));
    enter(description());
    EXPECT_TRUE(focusOn(inactive()));
    enter(inactive());
    // After the inactive box, Enter moves to Alterar, the action the found code enabled.
    EXPECT_TRUE(focusOn(button("cmdAlterar")));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// One code table screen and what an insert into it must produce. stored lists the columns in the
// order of the table query, already padded to their widths.
struct Member {
    const char* form;
    QString caption;       // standard caption up to the user
    QString table;         // columns: key, description(s), flag
    QString code;          // as typed
    QStringList typed;     // descriptions as typed
    QStringList stored;    // as stored after the insert
    QString gridRow;       // code|description(s)|flag as the grid shows them
    bool box;
};

TEST_P(CodeTableTest, EachTableInsertsUpdatesAndDeletesItsCodes)
{
    const QString blanks28(28, QLatin1Char(' '));
    // Apostrophes in descriptions are stored as blanks ("D'Agua n'ova" becomes "D Agua n ova"),
    // padded to 30, or to 80 and 20 for the commercial action's two descriptions. The grid shows
    // the trimmed text.
    const Member members[] = {
        {"frmTabXaSta", QStringLiteral("Status de Ocorrências - DEMO ()"),
         QStringLiteral("SELECT CODIGO, DESCRICAO, ATIVO FROM STATUSOCOR"), QStringLiteral("A"),
         {QStringLiteral("D'Agua n'ova")}, {QStringLiteral("A "), QStringLiteral("D Agua n ova").leftJustified(30), "N"},
         QStringLiteral("A |D Agua n ova|N"), true},
        {"frmTabXaSth", QStringLiteral("Status de Acompanhamento de Ocorrências - DEMO ()"),
         QStringLiteral("SELECT CODIGO, DESCRICAO, ATIVO FROM STATUSHOCOR"), QStringLiteral("7"),
         {QStringLiteral("Em espera")}, {QStringLiteral("7 "), QStringLiteral("Em espera").leftJustified(30), "N"},
         QStringLiteral("7 |Em espera|N"), true},
        {"frmTabXaTip", QStringLiteral("Tipo de Ocorrência - DEMO ()"),
         QStringLiteral("SELECT CODIGO, DESCRICAO, ATIVO FROM TIPOOCOR"), QStringLiteral("REDE"),
         {QStringLiteral("Rede")}, {QStringLiteral("REDE      "), QStringLiteral("Rede").leftJustified(30), "N"},
         QStringLiteral("REDE      |Rede|N"), true},
        {"frmTabXaTac", QStringLiteral("Tipo de Ação Comercial - DEMO ()"),
         QStringLiteral("SELECT ACAO_COMERCIAL, DESC_ACAO_COMER, ABREV_ACAO_COMER FROM GRLAACCO"), QStringLiteral("V"),
         {QStringLiteral("Visita d'obra"), QStringLiteral("Vis'ita")},
         {QStringLiteral("V "), QStringLiteral("Visita d obra").leftJustified(80), QStringLiteral("Vis ita").leftJustified(20)},
         QStringLiteral("V |Visita d obra|Vis ita"), false},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.form);
        ASSERT_TRUE(open(QString::fromUtf8(m.form)));
        EXPECT_TRUE(screen->windowTitle().startsWith(m.caption + QStringLiteral(" - "))) << screen->windowTitle().toStdString();
        // Only the three tables with an ATIVO column have the inactive box.
        EXPECT_EQ(screen->findChildren<QCheckBox*>().size(), m.box ? 1 : 0);

        // Insert through the Enter chain, ending on Incluir.
        checkCode(m.code);
        EXPECT_EQ(enabledButtons(), Absent);
        QList<QLineEdit*> fields{description()};
        if (m.typed.size() > 1)
            fields << find<QLineEdit>(QStringLiteral("txtDescriçãoAbrev"));
        // The Enter chain moves focus through each description field in turn. The loop waits for
        // focus before typing, so each text goes to the right field.
        for (qsizetype i = 0; i < fields.size(); ++i) {
            ASSERT_TRUE(focusOn(fields[i]));
            QTest::keyClicks(fields[i], m.typed[i]);
            enter(fields[i]);
        }
        if (m.box) {
            ASSERT_TRUE(focusOn(inactive()));
            // Space checks the box, so the new row is stored with 'N'.
            QTest::keyClick(inactive(), Qt::Key_Space);
            enter(inactive());
        } else {
            // Leaving a description field blanks its apostrophes at once.
            EXPECT_EQ(fields[0]->text(), m.stored[1].trimmed());
        }
        ASSERT_TRUE(focusOn(button("cmdIncluir")));
        enter(button("cmdIncluir"));
        // The insert writes exactly one row. The grid refreshes to the header and that one row,
        // focus returns to the code field and the buttons fall back to Idle.
        EXPECT_EQ(rows(m.table), QStringList{m.stored.join(QLatin1Char('|'))});
        const QStringList shown{grid().textMatrix(1, 0), grid().textMatrix(1, 1), grid().textMatrix(1, 2)};
        EXPECT_EQ(shown.join(QLatin1Char('|')), m.gridRow);
        EXPECT_EQ(grid().rows(), 2);
        EXPECT_TRUE(focusOn(code()));
        EXPECT_EQ(enabledButtons(), Idle);

        // Update: the box cleared gives 'S'.
        checkCode(m.code);
        EXPECT_EQ(enabledButtons(), Present);
        type(description(), QStringLiteral("Outra"));
        if (m.box)
            inactive()->setChecked(false);
        click("cmdAlterar");
        QStringList updated = m.stored;
        // The new description is padded to the width of the stored one, and clearing the box
        // stores 'S'.
        updated[1] = QStringLiteral("Outra").leftJustified(updated[1].size());
        if (m.box)
            updated[2] = QStringLiteral("S");
        EXPECT_EQ(rows(m.table), QStringList{updated.join(QLatin1Char('|'))});
        EXPECT_EQ(grid().textMatrix(1, 1), QStringLiteral("Outra"));
        EXPECT_TRUE(focusOn(code()));
        EXPECT_EQ(enabledButtons(), Idle);

        // Delete, without any question.
        checkCode(m.code);
        click("cmdExcluir");
        EXPECT_TRUE(rows(m.table).isEmpty());
        // After the delete the grid keeps its header and one blank row, as it does for an empty
        // table.
        EXPECT_EQ(column(0), (QStringList{grid().textMatrix(0, 0), QString()}));
        EXPECT_EQ(enabledButtons(), Idle);
        EXPECT_TRUE(messages.shown.isEmpty());
        // Fim closes the screen and unchecks its menu action.
        click("cmdFim");
        EXPECT_TRUE(WaitUntil([&] { return !window->openScreen(QString::fromUtf8(m.form)); }));
        EXPECT_FALSE(window->action(MenuItemOfForm(QString::fromUtf8(m.form))->name)->isChecked());
    }
}

TEST_P(CodeTableTest, AnteriorAndProximoWrapRoundAndNeverReachTheSentinelByTheWrap)
{
    ASSERT_TRUE(open(QStringLiteral("frmTabXaTip")));
    click("cmdAnterior");
    // On an empty table, Anterior lands on a code of all 'Z' as wide as the field (ten for types,
    // two for statuses), and Próximo then lands on blanks of the same width.
    EXPECT_EQ(code()->text(), QStringLiteral("ZZZZZZZZZZ"));
    click("cmdPróximo");
    EXPECT_EQ(code()->text(), QString(10, QLatin1Char(' ')));
    click("cmdFim");

    ASSERT_TRUE(open(QStringLiteral("frmTabXaSta")));
    click("cmdAnterior");
    EXPECT_EQ(code()->text(), QStringLiteral("ZZ"));
    click("cmdPróximo");
    EXPECT_EQ(code()->text(), QStringLiteral("  "));

    seed({QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('01', 'Um', 'S')"),
          QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('05', 'Cinco', 'N')"),
          QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('ZZ', 'Ultimo', 'S')")});
    checkCode(QStringLiteral("01"));
    EXPECT_EQ(enabledButtons(), Present);
    struct Step {
        const char* button;
        QString code;
        QString description;
        bool inactive;
    };
    // From 01, Anterior wraps to 05, skipping ZZ. Próximo from 05 does reach ZZ, and Próximo from
    // ZZ wraps to 01.
    const Step steps[] = {
        {"cmdAnterior", QStringLiteral("05"), QStringLiteral("Cinco"), true},  // the wrap starts below "ZZ"
        {"cmdPróximo", QStringLiteral("ZZ"), QStringLiteral("Ultimo"), false}, // plain walking reaches it
        {"cmdPróximo", QStringLiteral("01"), QStringLiteral("Um"), false},     // past the last: the first
        {"cmdAnterior", QStringLiteral("05"), QStringLiteral("Cinco"), true},
        {"cmdAnterior", QStringLiteral("01"), QStringLiteral("Um"), false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button + (" to " + s.code.toStdString()));
        click(s.button);
        EXPECT_EQ(code()->text(), s.code);
        EXPECT_EQ(description()->text(), s.description);
        EXPECT_EQ(inactive()->isChecked(), s.inactive);
        // Navigating shows the record but does not confirm it. The buttons stay Idle and focus
        // stays on the code, so Enter is still needed before a change.
        EXPECT_EQ(enabledButtons(), Idle);
        EXPECT_TRUE(focusOn(code()));
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CodeTableTest, GridListsTrimsSortsBothWaysAndADoubleClickedRowIsChecked)
{
    ASSERT_TRUE(open(QStringLiteral("frmTabXaSta")));
    // An empty table: the header and one blank row, whose double-click does nothing.
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("Status"), QString()}));
    doubleClickRow(1);
    EXPECT_TRUE(code()->text().isEmpty());
    EXPECT_EQ(enabledButtons(), Idle);
    EXPECT_TRUE(messages.shown.isEmpty());

    seed({QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('01', 'Zeta                          ', 'S')"),
          QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('02', 'Alfa                          ', 'N')"),
          QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('10', 'Meio', 'S')")});
    // Limpar reloads the grid with codes in ascending order and descriptions trimmed of their
    // padding.
    click("cmdLimpar");
    EXPECT_EQ(column(0), (QStringList{"Status", "01", "02", "10"}));
    EXPECT_EQ(column(1), (QStringList{"Descrição", "Zeta", "Alfa", "Meio"}));
    EXPECT_EQ(column(2), (QStringList{"Ativo", "S", "N", "S"}));
    EXPECT_EQ(grid().cellAlignment(1, 2), FlexGrid::Align::Center);
    EXPECT_EQ(grid().cellAlignment(1, 1), FlexGrid::Align::Left);
    // The three column widths together fill the grid's width in twips less 400.
    EXPECT_EQ(grid().colWidth(0) + grid().colWidth(1) + grid().colWidth(2), grid().widthTwips() - 400);

    // The first click on the description header orders Zeta, Meio, Alfa, which puts 01, 10, 02.
    // The second click reverses it.
    clickHeader(1);
    EXPECT_EQ(column(0), (QStringList{"Status", "01", "10", "02"}));
    clickHeader(1);
    EXPECT_EQ(column(0), (QStringList{"Status", "02", "10", "01"}));
    // The click on Ativo puts both 'S' rows before 'N', which leaves 02 on grid row 3.
    clickHeader(2);
    EXPECT_EQ(column(2), (QStringList{"Ativo", "S", "S", "N"}));

    // F2 on the grid copies its selection.
    grid().setFocus();
    grid().setRow(3);
    grid().setCol(0);
    grid().setColSel(2);
    QTest::keyClick(&grid(), Qt::Key_F2);
    // F2 on the grid copies the selected cells of row 3, columns 0 to 2, as tab-separated text
    // with a tab after each cell and a carriage return at the end of the row.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("02\tAlfa\tN\t\r"));

    // A double-clicked row is loaded and confirmed, just like a code checked with Enter. The
    // buttons go to Present, the label turns red and focus moves to the description.
    doubleClickRow(3);
    EXPECT_EQ(code()->text(), QStringLiteral("02"));
    EXPECT_EQ(description()->text(), QStringLiteral("Alfa"));
    EXPECT_TRUE(inactive()->isChecked());
    EXPECT_EQ(enabledButtons(), Present);
    EXPECT_TRUE(codeLabelRed());
    EXPECT_TRUE(focusOn(description()));
}

TEST_P(CodeTableTest, LookupBringsTheChosenCodeBackAndChecksIt)
{
    seed({QStringLiteral("INSERT INTO GRLAACCO (ACAO_COMERCIAL, DESC_ACAO_COMER, ABREV_ACAO_COMER) VALUES ('01', 'Visita', 'Vis')"),
          QStringLiteral("INSERT INTO GRLAACCO (ACAO_COMERCIAL, DESC_ACAO_COMER, ABREV_ACAO_COMER) VALUES ('02', 'Feira', NULL)")});
    ASSERT_TRUE(open(QStringLiteral("frmTabXaTac")));
    bool driven = false;
    // F2 opens the lookup as a modal dialog, and the keyClick does not return until that dialog
    // closes. So the dialog is driven from a zero-delay timer that runs inside the dialog's event
    // loop.
    QTimer::singleShot(0, [&] {
        frmGridAll* dialog = nullptr;
        // The dialog is polled until it is the active modal widget and its grid is visible.
        if (!WaitUntil([&] {
                dialog = qobject_cast<frmGridAll*>(QApplication::activeModalWidget());
                return dialog && dialog->grid().isVisible();
            })) {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();  // let the test end with the failure below
            return;
        }
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Selecione um Tipo de Ação Comercial"));
        FlexGrid& list = dialog->grid();
        // Model row 1 is the second listed code, 02. The double click picks it and closes the
        // dialog.
        const QPoint at = list.visualRect(list.model()->index(1, 1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        driven = true;
    });
    QTest::keyClick(code(), Qt::Key_F2);
    // driven is only true if the timer found the dialog and double-clicked it before F2's modal
    // loop ended.
    ASSERT_TRUE(driven);
    // The chosen code is checked as though it had been confirmed with Enter. Its NULL abbreviation
    // shows as an empty field.
    EXPECT_TRUE(WaitUntil([&] { return enabledButtons() == Present; }));
    EXPECT_EQ(code()->text(), QStringLiteral("02"));
    EXPECT_EQ(description()->text(), QStringLiteral("Feira"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtDescriçãoAbrev"))->text(), QString());
}

TEST_P(CodeTableTest, RefusedDeletesWarnKeepTheRowAndGiveTheButtonsBack)
{
    // The server rule that refuses the delete is written as a trigger function on PostgreSQL and
    // as a RAISE trigger on SQLite.
    const bool pg = GetParam() == TestEngine::Postgresql;
    seed({QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('01', 'Usado', 'S')"),
          QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('02', 'Outro modulo', 'S')"),
          QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('03', 'Protegido', 'S')"),
          QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('04', 'Livre', 'S')"),
          QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('REDE      ', 'Rede', 'S')"),
          QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                         "Status, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, CodigoMatricula) VALUES "
                         "('C', '00001', '0000000001', 'x', 'x', 'REDE      ', '01', 'DEMO', 'APL', '01', 'U', 'DEMO', ' ', 'DEMO')"),
          // A table of another module that refers to the status: the use check does not count it, the
          // database's foreign key refuses the delete (3156).
          QStringLiteral("CREATE TABLE OUTROMOD (STATUS VARCHAR(2) NOT NULL REFERENCES STATUSOCOR (CODIGO))"),
          QStringLiteral("INSERT INTO OUTROMOD (STATUS) VALUES ('02')"),
          // A rule of the server that refuses the delete with an error of its own (3146).
          pg ? QStringLiteral("CREATE FUNCTION recusa() RETURNS trigger AS $$ BEGIN IF OLD.CODIGO = '03' THEN "
                              "RAISE EXCEPTION 'exclusao recusada'; END IF; RETURN OLD; END $$ LANGUAGE plpgsql")
             : QStringLiteral("CREATE TRIGGER recusa BEFORE DELETE ON STATUSOCOR WHEN OLD.CODIGO = '03' "
                              "BEGIN SELECT RAISE(ABORT, 'exclusao recusada'); END"),
          pg ? QStringLiteral("CREATE TRIGGER recusa BEFORE DELETE ON STATUSOCOR FOR EACH ROW EXECUTE FUNCTION recusa()")
             : QStringLiteral("SELECT 1")});
    ASSERT_TRUE(open(QStringLiteral("frmTabXaSta")));
    // All three refusals (a row in use by an occurrence, a foreign key in another table, and a
    // trigger error) show the same warning. Each returns to Idle with focus on the code field.
    for (const char* refused : {"01", "02", "03"}) {
        SCOPED_TRACE(refused);
        checkCode(QString::fromLatin1(refused));
        ASSERT_EQ(enabledButtons(), Present);
        click("cmdExcluir");
        expectOneWarning(StatusInUse);
        EXPECT_EQ(enabledButtons(), Idle);
        EXPECT_TRUE(focusOn(code()));
    }
    // None of the refused deletes removed a row, and the grid still lists all four codes.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO FROM STATUSOCOR ORDER BY CODIGO")),
              (QStringList{"01", "02", "03", "04"}));
    EXPECT_EQ(column(0), (QStringList{"Status", "01", "02", "03", "04"}));

    // Only the unused code is deleted. This happens without any message, and the main window stays
    // open.
    checkCode(QStringLiteral("04"));
    click("cmdExcluir");
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO FROM STATUSOCOR ORDER BY CODIGO")), (QStringList{"01", "02", "03"}));
    EXPECT_TRUE(window->isVisible());
}

// Such a description once reached the SQLite driver as "='" and rewrote every status.
TEST_P(CodeTableTest, ADescriptionBeyondTheBasicPlaneChangesOnlyItsOwnCode)
{
    seed({QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('01', 'Aberta', 'S')"),
          QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('02', 'Fechada', 'S')")});
    ASSERT_TRUE(open(QStringLiteral("frmTabXaSta")));
    checkCode(QStringLiteral("01"));
    ASSERT_EQ(enabledButtons(), Present);
    description()->setFocus();
    description()->clear();
    TypeText(description(), QStringLiteral("🐧 --"));
    click("cmdAlterar");
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    // Row 02 is untouched. The new description is padded to 30 characters: the penguin is two
    // UTF-16 units, so 4 characters plus 26 blanks make 30.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO, DESCRICAO FROM STATUSOCOR ORDER BY CODIGO")),
              (QStringList{QStringLiteral("01|🐧 --") + QString(26, QLatin1Char(' ')),
                           QStringLiteral("02|Fechada")}));
}

TEST_P(CodeTableTest, AWriteLockedByAnotherUserWarnsChangesNothingAndTheScreenGoesOn)
{
    seed({QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('01', 'Original', 'S')")});
    ASSERT_TRUE(open(QStringLiteral("frmTabXaSta")));
    checkCode(QStringLiteral("01"));
    type(description(), QStringLiteral("Nova"));
    {
        auto other = target->connect();
        // The other connection keeps its UPDATE uncommitted while the screen tries to write the
        // same row.
        Transaction holding(*other);
        other->execute(QStringLiteral("UPDATE STATUSOCOR SET DESCRICAO = 'Bloqueada' WHERE CODIGO = '01'"));
        click("cmdAlterar");
        // The blocked write shows the lock warning. The screen returns to Idle with focus on the
        // code field, so the user can try again.
        expectOneWarning(QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário"));
        EXPECT_EQ(enabledButtons(), Idle);
        EXPECT_TRUE(focusOn(code()));
    }  // the other user gives up
    // When the other transaction ends without a commit, the row still holds its original text, so
    // the failed write left nothing behind.
    EXPECT_EQ(rows(QStringLiteral("SELECT DESCRICAO FROM STATUSOCOR")), QStringList{"Original"});

    checkCode(QStringLiteral("01"));
    type(description(), QStringLiteral("Nova"));
    // Once the lock is released, the same change goes through without a message and is stored
    // padded to 30.
    click("cmdAlterar");
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT DESCRICAO FROM STATUSOCOR")), QStringList{QStringLiteral("Nova").leftJustified(30)});
}

TEST_P(CodeTableTest, AnyOtherDatabaseErrorIsReportedAndClosesTheMainWindow)
{
    // Dropping HISTOCOR makes the follow-up status's use check fail, which is an error other than
    // a refusal or a lock.
    seed({QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('01', 'Aberto', 'S')"),
          QStringLiteral("DROP TABLE HISTOCOR")});
    ASSERT_TRUE(open(QStringLiteral("frmTabXaSth")));
    checkCode(QStringLiteral("01"));
    click("cmdExcluir");  // the use check cannot run
    ASSERT_EQ(messages.shown.size(), 1);
    // This error is shown as a general error report that names the screen's form. The main window
    // then closes, and the row stays in place.
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Error #  ")));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("(Programa : frmTabXaSth)")));
    EXPECT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM STATUSHOCOR")), 1);
}

// Every CodeTableTest case runs once on each database engine.
INSTANTIATE_ON_BOTH_ENGINES(CodeTableTest);

}  // namespace
