/*
 * Drives the frmConXaTad screen, opened through the main window, on a database filled from
 * OccurrenceQueryFixture. It presses buttons, ticks boxes and types dates as a user would, then
 * reads back the grid, the three counter labels, the message boxes shown and the lines caught by
 * the capturing report printer. SetUp has to write the fixture before the screen opens, and it
 * puts the printer into services so that Imprimir writes into it. The helpers look up widgets by
 * object name and record a failure naming any widget they cannot find.
 */
#include "ScreenTestBase.h"
#include "support/CapturingReport.h"
#include "support/OccurrenceQueryFixture.h"
#include "queries/frmConXaTad.h"
#include "widgets/FlexGrid.h"
#include "widgets/MaskedEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Texts as gtest shows them in a failure.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The occurrence situation on the fixture, seen on Thursday 10/12/2026 09:30.
class OccurrenceSituationTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        // Once the base set-up has skipped the test, target and window must not be touched, so the
        // set-up stops here.
        if (IsSkipped())
            return;
        // The statements are chosen by target->dbKind(), so each engine gets the same rows in its
        // own SQL.
        target->connect()->write(OccurrenceQueryFixture::Statements(target->dbKind()));
        services.reportPrinter = &printer;
        // The qobject_cast gives null when OpenScreen returns nothing or another kind of window,
        // and the ASSERT stops the set-up at that point.
        screen = qobject_cast<frmConXaTad*>(window->OpenScreen(QStringLiteral("frmConXaTad")));
        ASSERT_TRUE(screen);
        // Qt moves focus only inside the active window, so enterDate's setFocus needs this to
        // reach the field.
        QApplication::setActiveWindow(window.get());
    }

    template <typename T>
    T* find(const QString& name) const
    {
        // The search covers all descendants by objectName. EXPECT_TRUE is non-fatal: it records
        // the missing name and the helper still returns.
        T* found = screen->findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton); }
    // QCheckBox::click toggles the box and emits clicked, as a user's click does, instead of only
    // setting the state.
    void check(const char* name) { find<QCheckBox>(QString::fromLatin1(name))->click(); }
    void enterDate(const char* name, const QString& digits)
    {
        auto* field = find<MaskedEdit>(QString::fromLatin1(name));
        field->setFocus();
        // Bare digits go into the mask, and Return then sets off the screen's date check. For
        // example, "100126" is stored as "10012026".
        field->setDigits(digits);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // "{client}/{number}" of each data row.
    QStringList gridRows() const
    {
        const FlexGrid& g = screen->grid();
        QStringList out;
        // Row 0 is the header. The last character of the client column (1) and the number column
        // (3) is kept, so "C-00001" with "0000000003" reads "1/3".
        for (int r = 1; r < g.rows(); ++r)
            out << g.textMatrix(r, 1).right(1) + QLatin1Char('/') + g.textMatrix(r, 3).right(1);
        return out;
    }
    QString counts() const
    {
        // Each label holds its whole text, for example "Pendentes: 3", so after the labels are
        // cleared the joined text is "||".
        return find<QLabel>(QStringLiteral("lblQtdPendente"))->text() + QLatin1Char('|') +
               find<QLabel>(QStringLiteral("lblQtdAtraso"))->text() + QLatin1Char('|') +
               find<QLabel>(QStringLiteral("lblQtdConc"))->text();
    }

    frmConXaTad* screen = nullptr;
    CapturingReportPrinter printer;
};

TEST_P(OccurrenceSituationTest, EveryOccurrenceGetsItsSituationAndTheCountersAreFilled)
{
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblDataInicial"))->text(), QStringLiteral("Cadastro"));
    click("cmdConsultar");
    EXPECT_EQ(gridRows(), (QStringList{"1/1", "2/1", "2/2"}));  // open, on time, active; by registration
    EXPECT_EQ(counts(), QStringLiteral("Pendentes: 3|Em atraso: 0|Concluídas: 0"));

    // No second Consultar follows: the six rows checked below show that changing these options,
    // with a result already on the grid, runs the query again.
    check("chkTipoRec(1)");
    check("chkTipoRec(2)");
    check("chkStatus(1)");
    const FlexGrid& g = screen->grid();
    EXPECT_EQ(gridRows(), (QStringList{"1/3", "1/1", "1/2", "2/1", "1/4", "2/2"}));
    EXPECT_EQ(counts(), QStringLiteral("Pendentes: 5|Em atraso: 1|Concluídas: 1"));
    // Listed in the same order as the rows above. Only the third row, 1/1, is late.
    const QStringList situations{QStringLiteral("Concluída no prazo"), QStringLiteral("Em Acompanhamento no prazo"),
                                 QStringLiteral("Pendente com atraso de 1,04 dias"), QStringLiteral("Pendente no prazo"),
                                 QStringLiteral("Em Acompanhamento no prazo"), QStringLiteral("Pendente no prazo")};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(g.textMatrix(r, 9), situations[r - 1]) << r;
        // Only the late row has column 6 painted with LateColor. Every other row must not have it.
        EXPECT_EQ(g.cellBackColor(r, 6) == frmConXaTad::LateColor, r == 3) << r;
    }
    EXPECT_EQ(g.textMatrix(1, 7), QStringLiteral("1,00"));  // Friday to Monday
    EXPECT_EQ(g.textMatrix(1, 8), QStringLiteral("30/11/2026"));
    // The first four columns stay fixed while the grid scrolls sideways.
    EXPECT_EQ(g.fixedCols(), 4);

    click("cmdLimpar");
    // Limpar empties all three counter labels.
    EXPECT_EQ(counts(), QStringLiteral("||"));
}

TEST_P(OccurrenceSituationTest, AHeaderClickSortsByTheHiddenKeyInBothDirections)
{
    check("chkTipoRec(1)");
    check("chkTipoRec(2)");
    click("cmdConsultar");
    // "Retorno Prev.": ascending first, then descending.
    screen->grdconsulta_HeaderClick(6);
    EXPECT_EQ(gridRows(), (QStringList{"1/3", "1/2", "1/1", "2/1", "2/2"}));
    screen->grdconsulta_HeaderClick(6);
    EXPECT_EQ(gridRows(), (QStringList{"2/2", "2/1", "1/1", "1/2", "1/3"}));
    // A text column after that: the toggle is shared and off again, so it sorts descending.
    screen->grdconsulta_HeaderClick(4);
    EXPECT_EQ(screen->grid().textMatrix(1, 4), QStringLiteral("Troca de monitor"));
    screen->grdconsulta_HeaderClick(4);
    // The second click on the same column flips the shared toggle back, and the order becomes
    // ascending.
    EXPECT_EQ(screen->grid().textMatrix(1, 4), QStringLiteral("Backup"));
}

TEST_P(OccurrenceSituationTest, DatesAreCheckedAndAFinalDateBeforeTheInitialIsRefused)
{
    // Day 31 of month 13 is not a date, so the screen shows a message and nothing else happens.
    enterDate("txtInicial", QStringLiteral("311326"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Data Inválida. Verifique e corrija."));

    // A two-digit year is widened to four digits, as the next line shows.
    enterDate("txtInicial", QStringLiteral("100126"));
    EXPECT_EQ(find<MaskedEdit>(QStringLiteral("txtInicial"))->digits(), QStringLiteral("10012026"));
    enterDate("txtFinal", QStringLiteral("01012026"));
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("Data final menor que Data inicial. Verifique e corrija."));
    // Consultar checks the range again on its own. It shows the same message as a third box and
    // leaves the grid hidden.
    click("cmdConsultar");
    ASSERT_EQ(messages.shown.size(), 3);
    EXPECT_EQ(messages.shown[2].text, QStringLiteral("Data final menor que Data inicial. Verifique e corrija."));
    EXPECT_FALSE(screen->grid().isVisible());
}

TEST_P(OccurrenceSituationTest, TheReportByConclusionPutsOpenOccurrencesUnderSemData)
{
    // optData(2) makes the query and the report work by conclusion date instead of registration
    // date.
    find<QRadioButton>(QStringLiteral("optData(2)"))->click();
    check("chkTipoRec(2)");
    click("cmdConsultar");
    EXPECT_EQ(gridRows(), (QStringList{"1/1", "2/1", "2/2", "1/3"}));
    click("cmdImprimir");
    const QStringList& lines = printer.lines;
    // At least 15 lines are needed so that the fixed indexes below exist.
    ASSERT_GT(lines.size(), 14);
    // The title is padded to 132 columns, and the date and time of the fixed clock follow it.
    EXPECT_EQ(lines[2].toStdString(), QStringLiteral("SITUAÇÃO DAS OCORRÊNCIAS POR DATA DE CONCLUSÃO  -NO PRAZO -CONCLUÍDAS")
                            .leftJustified(132).toStdString() + "DATA : 10/12/2026 09:30");
    EXPECT_EQ(lines[4].toStdString(), (QStringLiteral("CONCLUSÃO     TODAS").leftJustified(45) +
                                       QStringLiteral("EMPRESA DE: C-00000 ATÉ T-99999").leftJustified(33) +
                                       QStringLiteral("OCORRÊNCIA DE:            ATÉ ZZZZZZZZZZ").leftJustified(42) +
                                       QStringLiteral("TIPO DE:            ATÉ ZZZZZZZZZZ"))
                                          .toStdString());
    EXPECT_EQ(lines[7], QStringLiteral("CONCLUSÃO        EMPRESA                                OCORRÊNCIA DESCRIÇÃO"));
    const int body = lines.indexOf(QStringLiteral("<regra>"), 1) + 1;
    // Detail lines for an occurrence are indented by 56 spaces under its first line.
    const QString pad56(56, QLatin1Char(' '));
    const QStringList expected{
        QStringLiteral(" SEM DATA        C-00001 Alfa Comercio Ltda             0000000001 Falha na REDE local"),
        pad56 + QStringLiteral("Em Acompanhamento no prazo"),
        pad56 + QStringLiteral("DEMO            04/12/2026 10:00 11/12/2026 10:00       3,96"),
        pad56 + QStringLiteral("CTR1            REDE      -Rede                           AB-Aberta"),
        QStringLiteral("                 C-00002 Beta Servicos SA               0000000001 REDE"),
    };
    // Joining with newlines makes a failure show the whole block side by side.
    EXPECT_EQ(lines.mid(body, expected.size()).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
    // The concluded one under its own date.
    EXPECT_TRUE(lines.contains(QStringLiteral("30/11/2026       C-00001 Alfa Comercio Ltda             0000000003 Backup")))
        << lines.join('\n').toStdString();
}

INSTANTIATE_ON_BOTH_ENGINES(OccurrenceSituationTest);

}  // namespace
