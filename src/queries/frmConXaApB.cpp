/*
 * Lists the assets allocated to each application in a code range, filtered by active and inactive
 * status and sorted by a chosen ordering. Validation pads both codes and checks the boxes and
 * ordering. The rows from the statement are grouped in the grid: a bold heading row when the
 * application code changes, the asset rows, then a bold count row. Pesquisar replaces the stock
 * query button so it can close the last group and widen the description column. Printing then
 * reads the grid back, telling heading and count rows from asset rows by an empty allocation cell.
 */
#include "frmConXaApB.h"

#include "AssetsPerContractSql.h"
#include "core/Dates.h"
#include "core/Characters.h"
#include "core/ReportJob.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/ResultSet.h"
#include "parts/frmGridAplicacao.h"
#include "parts/CodeLookups.h"
#include "StatisticsRules.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/ScreenControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

using Align = FlexGrid::Align;

// Default upper bound of the code range, at the full fifteen-character field length;
// ResetParameters restores it.
const QString LastContract = QStringLiteral("ZZZZZZZZZZZZZZZ");
// Alignment of each of the ten grid columns, shared by the headers and the asset cells.
constexpr Align ColumnAlign[10] = {Align::Left, Align::Left, Align::Center, Align::Left, Align::Left,
                                   Align::Center, Align::Left, Align::Center, Align::Center, Align::Left};

// Strips trailing blanks only; leading blanks stay.
QString Trimmed(QStringView text)
{
    return TrimmedRight(text).toString();
}

}  // namespace

frmConXaApB::frmConXaApB(Services& services, QWidget* parent)
    : QueryScreen(QStringLiteral("frmConXaApB"), QStringLiteral("Bens Alocados na Aplicação"),
                  QStringLiteral("10.3.4- Bens Alocados por Aplicação"), 1034, services, parent)
{
    lblAplicacao = CaptionLabel(this, QStringLiteral("Aplicação"), QStringLiteral("lblAplicacao"));
    txtAplicacaoInicial = NamedLineEdit(this, QStringLiteral("txtAplicacaoInicial"), QStringLiteral("Aplicação inicial"), 15);
    txtAplicacaoFinal = NamedLineEdit(this, QStringLiteral("txtAplicacaoFinal"), QStringLiteral("Aplicação final"), 15);
    txtAplicacaoFinal->setText(LastContract);
    chkTipoRec[0] = new QCheckBox(QStringLiteral("Ativos"), this);
    chkTipoRec[1] = new QCheckBox(QStringLiteral("Inativos"), this);
    NameControl(chkTipoRec[0], QStringLiteral("chkTipoRec0"));
    NameControl(chkTipoRec[1], QStringLiteral("chkTipoRec1"));
    chkTipoRec[0]->setChecked(true);
    auto* assets = new QGroupBox(QStringLiteral("Bens"), this);
    auto* assetsRow = new QHBoxLayout(assets);
    assetsRow->setContentsMargins(6, 2, 6, 2);
    assetsRow->addWidget(chkTipoRec[0]);
    assetsRow->addWidget(chkTipoRec[1]);
    CmbOrdenacao = new QComboBox(this);
    NameControl(CmbOrdenacao, QStringLiteral("CmbOrdenação"), QStringLiteral("Ordenação"));
    CmbOrdenacao->addItems(AssetsPerContractSql::Orderings());
    CmbOrdenacao->setCurrentIndex(-1);
    CmbOrdenacao->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Wide enough for fifteen of the widest letters, as the final code's default shows.
    for (QLineEdit* field : {txtAplicacaoInicial, txtAplicacaoFinal})
        FitText(field, LastContract);

    auto* row = new QHBoxLayout;
    row->addWidget(lblAplicacao);
    row->addWidget(txtAplicacaoInicial);
    row->addWidget(txtAplicacaoFinal);
    row->addWidget(assets);
    row->addWidget(CaptionLabel(this, QStringLiteral("Ordenação"), QStringLiteral("lblOrdenação")));
    row->addWidget(CmbOrdenacao);
    row->addStretch();
    parameters()->addLayout(row);

    RegisterField(txtAplicacaoInicial, QStringLiteral("Informe o Código da Aplicação Inicial. F2 - Consulta Aplicações"));
    RegisterField(txtAplicacaoFinal, QStringLiteral("Informe o Código da Aplicação Final. F2 - Consulta Aplicações"));
    RegisterField(chkTipoRec[0], QStringLiteral("Informe a situação dos Bens"));
    RegisterField(chkTipoRec[1], QStringLiteral("Informe a situação dos Bens"));
    RegisterField(CmbOrdenacao, QStringLiteral("Selecionar a ordenação a usar na consulta"));
    RegisterField(grdconsulta, QStringLiteral("Consultando conforme parâmetros solicitados. F2-Copia seleção"));
    RegisterField(cmdImprimir, QStringLiteral("Inicia a impressão com os parâmetros solicitados"));
    RegisterField(cmdFim, QStringLiteral("Terminar a execução do programa"));

    // Each toggle of a status box goes through boxClicked, including toggles made by code unless
    // clearingBoxes_ is set.
    for (QCheckBox* box : chkTipoRec)
        connect(box, &QCheckBox::toggled, this, &frmConXaApB::boxClicked);
    // The query is followed by the last contract's total and the widths of the finished grid.
    disconnect(cmdConsultar, &QPushButton::clicked, this, nullptr);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmConXaApB::Pesquisar);
}

QWidget* frmConXaApB::FirstParameter()
{
    return txtAplicacaoInicial;
}

void frmConXaApB::ResetParameters()
{
    lblAplicacao->setText(QStringLiteral("Aplicação"));
    txtAplicacaoInicial->clear();
    txtAplicacaoFinal->setText(LastContract);
    txtAplicacaoInicial->setMaxLength(15);
    txtAplicacaoFinal->setMaxLength(15);
    // Holds clearingBoxes_ while the boxes are reset, so the toggled signals they raise don't make
    // boxClicked warn or rerun the query; the rollback restores the flag when the function
    // returns.
    const QScopedValueRollback<bool> marker(clearingBoxes_, true);
    chkTipoRec[0]->setChecked(true);
    chkTipoRec[1]->setChecked(false);
}

// Neither box checked: refused. Answers whether the boxes are acceptable.
bool frmConXaApB::checkBoxes()
{
    if (!chkTipoRec[0]->isChecked() && !chkTipoRec[1]->isChecked()) {
        message(QStringLiteral("Pelo menos um tipo de movimento deve ser escolhido"), MessageIcon::Warning);
        typeCheckFailed_ = true;
        chkTipoRec[0]->setFocus();
        return false;
    }
    typeCheckFailed_ = false;
    return true;
}

void frmConXaApB::boxClicked()
{
    // Programmatic resets are ignored, so only a user's change reaches validation.
    if (clearingBoxes_ || clearing())
        return;
    if (!checkBoxes())
        return;
    // With printing enabled the query reruns at once with the new status selection; otherwise
    // focus moves on to the next useful button.
    if (cmdImprimir->isEnabled())
        Pesquisar();
    else if (cmdConsultar->isEnabled())
        cmdConsultar->setFocus();
    else
        cmdFim->setFocus();
}

bool frmConXaApB::ValidateParameters()
{
    // Both codes are stripped of quotes and padded to fifteen characters, and the padded text is
    // written back into the fields. Equal lengths make the string comparison below behave by
    // character position: "AB" and "ABC" become "AB" and "ABC" followed by blanks, and the blank
    // sorts before "C".
    for (QLineEdit* field : {txtAplicacaoInicial, txtAplicacaoFinal})
        field->setText(Characters::PadRight(StripQuotes(field->text()), 15));
    if (txtAplicacaoInicial->text() > txtAplicacaoFinal->text()) {
        message(QStringLiteral("Aplicação inicial deve ser menor que final"), MessageIcon::Warning);
        txtAplicacaoInicial->setFocus();
        return false;
    }
    {
        // Any toggle raised while the boxes are checked here is ignored by boxClicked.
        const QScopedValueRollback<bool> marker(clearingBoxes_, true);
        if (!checkBoxes())
            return false;
    }
    // The combo starts with no selection, so the user must pick an ordering before every first
    // run.
    if (CmbOrdenacao->currentIndex() < 0) {
        message(QStringLiteral("Não foi escolhida nenhuma opção de ordenação"), MessageIcon::Warning);
        CmbOrdenacao->setFocus();
        return false;
    }
    return true;
}

QString frmConXaApB::Statement()
{
    return AssetsPerContractSql::Assets(txtAplicacaoInicial->text(), txtAplicacaoFinal->text(),
                                        chkTipoRec[0]->isChecked(), chkTipoRec[1]->isChecked(),
                                        CmbOrdenacao->currentIndex());
}

void frmConXaApB::PrepareGrid(FlexGrid& grid)
{
    // The group state belongs to one run; resetting it here keeps a previous run's open group out
    // of the new grid.
    groupOpen_ = false;
    groupCount_ = 0;
    grid.setCols(10);
    // Two header rows; data starts at row 2, which Pesquisar and PrintRows rely on.
    grid.setRows(2);
    ClearGridWidths(grid, 10);
    const auto header = [&](int row, int col, const QString& text) {
        PutGridCell(grid, row, col, ColumnAlign[col], text);
    };
    // The top header row labels only the columns the group rows use: the code in column 0 and the
    // application description in column 6.
    header(0, 0, QStringLiteral("Aplicação"));
    header(0, 6, QStringLiteral("Descrição"));
    const QStringList second{QStringLiteral("Nº do Bem"), QStringLiteral("Emp"),         QStringLiteral("Status"),
                             QStringLiteral("Marca"),     QStringLiteral("Modelo"),      QStringLiteral("Aquisição"),
                             QStringLiteral("Complemento"), QStringLiteral("Alocação"), QStringLiteral("Garantia"),
                             QStringLiteral("Descrição")};
    for (int c = 0; c < 10; ++c)
        header(1, c, second[c]);
}

void frmConXaApB::groupRow(FlexGrid& grid, const QString& contract)
{
    const int r = grid.addRow();
    const QString code = Trimmed(contract);
    CodeLookups lookups(services());
    const QString description = lookups.ApplicationName(contract, QStringLiteral("N"));
    const QString pad(10, QLatin1Char(' '));
    // The column is fitted to the trimmed code plus ten blanks, then the untrimmed code is stored
    // as the cell text.
    FitGridCell(grid, r, 0, Align::Left, code + pad);
    grid.setTextMatrix(r, 0, contract);
    grid.setCellFontBold(r, 0, true);
    FitGridCell(grid, r, 6, Align::Left, Trimmed(description) + pad);
    grid.setTextMatrix(r, 6, description);
    grid.setCellFontBold(r, 6, true);
}

// The total row of the contract being filled.
void frmConXaApB::closeGroup(FlexGrid& grid)
{
    if (!groupOpen_)
        return;
    const int r = grid.addRow();
    const QString text = QStringLiteral("Nº de Bens em ") + Trimmed(groupContract_) + QStringLiteral(" = ") +
                         Statistics::FormatCount(groupCount_);
    // The sample is three characters longer than the text, leaving some room beyond the count.
    FitGridCell(grid, r, 6, Align::Left, text + QStringLiteral("999"));
    grid.setTextMatrix(r, 6, text);
    grid.setCellFontBold(r, 6, true);
    groupOpen_ = false;
}

void frmConXaApB::AddRows(FlexGrid& grid, const RowView& row)
{
    const QString contract = row.view(0).toString();
    // A new group starts on the first row of a run or whenever the code changes. For codes A, A, B
    // the grid gets: heading A, two assets, "Nº de Bens em A = 2", a blank row, heading B, one
    // asset; Pesquisar closes B.
    if (!groupOpen_ || contract != groupContract_) {
        if (groupOpen_) {
            closeGroup(grid);
            grid.addRow();
        }
        groupRow(grid, contract);
        groupOpen_ = true;
        groupContract_ = contract;
        groupCount_ = 0;
    }
    const int r = grid.addRow();
    const auto put = [&](int col, const QString& text, QStringView sample) {
        FitGridCell(grid, r, col, ColumnAlign[col], sample);
        grid.setTextMatrix(r, col, text);
    };
    const QString number = row.view(1).toString(), company = row.view(2).toString(), status = row.view(3).toString();
    put(0, number, number);
    put(1, company, company);
    put(2, status, TrimmedRight(status));
    put(3, row.view(4).toString(), row.view(4));
    put(4, row.view(5).toString(), row.view(5));
    // Statement columns are not in grid order: acquisition (6) goes to grid column 5, warranty (7)
    // to 8, complement (8) to 6, allocation with time (9) to 7 and description (10) to 9.
    put(5, GridMoment(row.view(6), row.isNull(6), false), u"99/99/9999");
    const QString complement = row.view(8).toString();
    // A complement over forty characters is sized by forty blanks, so a 55-character text still
    // fits the column to forty characters while the cell keeps all 55.
    const QString complementSample =
        Characters::Count(complement) <= 40 ? Trimmed(complement) : QString(40, QLatin1Char(' '));
    put(6, complement, complementSample);
    put(7, GridMoment(row.view(9), row.isNull(9), true), u"99/99/9999 99:99");
    put(8, GridMoment(row.view(7), row.isNull(7), false), u"99/99/9999");
    const QString description = row.view(10).toString();
    put(9, description, TrimmedRight(description));
    ++groupCount_;
}

void frmConXaApB::AddEmptyResultRow(FlexGrid& grid)
{
    const int r = grid.addRow();
    grid.setTextMatrix(r, 0, QStringLiteral("Sem movimento"));
}

void frmConXaApB::Pesquisar()
{
    // After the run, groupOpen_ is false when no asset row was added since PrepareGrid, so an
    // empty result gets no count row or width change.
    QueryScreen::Consultar();
    FlexGrid& grid = *grdconsulta;
    if (!groupOpen_)
        return;
    closeGroup(grid);
    // Selects the first data row below the two header rows.
    grid.setRow(2);
    grid.setCol(0);
    int others = 0;
    // Sums every column width except the description column 6.
    for (int c = 0; c < 10; ++c)
        others += c == 6 ? 0 : grid.colWidth(c);
    // Column 6 takes the unused width, less 400 twips. With a grid 12000 wide, other columns 8000
    // and column 6 at 2000, the total of 10000 is under 11600, so column 6 becomes 3600.
    if (others + grid.colWidth(6) < grid.widthTwips() - 400)
        grid.setColWidth(6, grid.widthTwips() - 400 - others);
    grid.setEnabled(true);
    grid.show();
    grid.setFocus();
}

// --- keys ---

bool frmConXaApB::enterPressed(QWidget* field)
{
    if (field == txtAplicacaoInicial) {
        txtAplicacaoFinal->setFocus();
        return true;
    }
    if (field == txtAplicacaoFinal) {
        if (cmdConsultar->isEnabled())
            cmdConsultar->setFocus();
        return true;
    }
    if (field == CmbOrdenacao) {
        (cmdConsultar->isEnabled() ? cmdConsultar : cmdFim)->setFocus();
        return true;
    }
    for (QCheckBox* box : chkTipoRec)
        if (field == box) {
            // Enter on a status box toggles it, which goes on through boxClicked.
            box->click();
            return true;
        }
    return false;
}

bool frmConXaApB::f2Pressed(QWidget* field)
{
    if (field == txtAplicacaoInicial || field == txtAplicacaoFinal) {
        // The application search opens modally with its type option 5 checked; the Enter, F2 and
        // other keys of the fields fall back to QueryScreen otherwise.
        frmGridAplicacao search(services(), this, this);
        search.checkTipo(5)->setChecked(true);
        search.exec();
        return true;
    }
    return QueryScreen::f2Pressed(field);
}

// --- the report ---

QString frmConXaApB::ReportTitle() const
{
    QString title = QStringLiteral("BENS ALOCADOS NA APLICAÇÃO");
    if (chkTipoRec[0]->isChecked() && !chkTipoRec[1]->isChecked())
        return title + QStringLiteral(" - ATIVOS");
    if (chkTipoRec[1]->isChecked() && !chkTipoRec[0]->isChecked())
        return title + QStringLiteral(" - INATIVOS");
    // Both boxes checked ends here; neither checked also would, but validation refuses that case
    // before a run.
    return title + QStringLiteral(" - ATIVOS E INATIVOS");
}

void frmConXaApB::PrintHeaderLines(ReportJob& job)
{
    // The codes are already padded by validation; padding again keeps the header aligned if they
    // were not.
    job.PrintLine(1, QStringLiteral("APLICAÇÃO DE: ") + Characters::PadRight(txtAplicacaoInicial->text(), 15) +
                         QStringLiteral(" ATÉ ") + Characters::PadRight(txtAplicacaoFinal->text(), 15));
    job.EndLine();
    job.PrintLine(1, QStringLiteral("APLICAÇÃO       DESCRIÇÃO"));
    job.PrintLine(1, QStringLiteral("        EMPRESA Nº DO BEM  COMPLEMENTO                                             MARCA                MODELO                GARANTIA    AQUISIÇÃO        "));
    job.PrintLine(1, QStringLiteral("                           DESCRIÇÃO                                               STATUS                                                 ALOCAÇÃO         "));
}

void frmConXaApB::PrintRows(ReportJob& job)
{
    const FlexGrid& g = *grdconsulta;
    const auto cell = [&](int r, int c) { return g.textMatrix(r, c); };
    // Rows are printed from the grid as filled, starting below the two header rows.
    for (int r = 2; r < g.rows(); ++r) {
        // Two is the number of lines an asset row takes.
        job.CheckPage(2);
        // Heading, count, blank separator and "Sem movimento" rows have no allocation text, so
        // they print as one line with column 0 at position 1 and column 6 at position 17.
        if (cell(r, 7).trimmed().isEmpty()) {
            job.Place(1, cell(r, 0).trimmed());
            job.Place(17, cell(r, 6));
            job.EndLine();
            continue;
        }
        // An asset row prints on two lines. The first line holds company, asset number,
        // complement, brand, model, warranty and acquisition. The second holds the description
        // padded to 55, then the status and the allocation.
        job.Place(9, cell(r, 1));
        job.Place(17, cell(r, 0));
        job.Place(28, cell(r, 6));
        job.Place(84, cell(r, 3));
        job.Place(105, cell(r, 4));
        job.Place(127, cell(r, 8));
        job.Place(139, cell(r, 5));
        job.EndLine();
        job.Place(28, Characters::PadRight(cell(r, 9), 55));
        job.Place(84, cell(r, 2));
        job.Place(139, cell(r, 7));
        job.EndLine();
    }
}
