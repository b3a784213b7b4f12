/*
 * A screen that queries occurrences by the common ranges plus a description range or pattern. Its
 * Entre/Como option decides whether the initial and final descriptions form a padded range or the
 * initial one is a trimmed pattern. Enter, option_Click and ValidateParameters all apply that rule
 * to the two description fields. The resulting QueryFilter is kept in filter_, read by Statement
 * and by the report. Three print boxes choose whether the report includes observations, responses
 * and follow-up entries.
 */
#include "frmConXaTap.h"

#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "widgets/ControlNames.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Both description fields are fifty-five characters wide. In range mode they are padded to this
// width and compared at that width.
constexpr int DescriptionWidth = 55;

}  // namespace

frmConXaTap::frmConXaTap(Services& services, QWidget* parent)
    : OccurrenceFilterScreen(QStringLiteral("frmConXaTap"), QStringLiteral("Consulta Ocorrências"),
                             QStringLiteral("10.3.1- Consulta Ocorrências"), 1031,
                             OccurrenceQueryRules::Screen::Query, services, parent)
{
    buildControls();
}

void frmConXaTap::buildControls()
{
    txtHistoricoInicial = NamedLineEdit(this, QStringLiteral("txtHistoricoInicial"), QStringLiteral("Descrição"),
                                        DescriptionWidth);
    txtHistoricoFinal = NamedLineEdit(this, QStringLiteral("txtHistoricoFinal"), QStringLiteral("Descrição"),
                                      DescriptionWidth);
    // The final description starts as fifty-five 'z' characters. ResetParameters puts the same
    // value back.
    txtHistoricoFinal->setText(QString(DescriptionWidth, QLatin1Char('z')));
    OptEntre[0] = new QRadioButton(QStringLiteral("Entre"), this);
    OptEntre[1] = new QRadioButton(QStringLiteral("Como"), this);
    NameControl(OptEntre[0], QStringLiteral("OptEntre(0)"), QStringLiteral("Entre"));
    NameControl(OptEntre[1], QStringLiteral("OptEntre(1)"), QStringLiteral("Como"));
    // Entre (range) is the default option.
    OptEntre[0]->setChecked(true);
    chkImpObservacao = new QCheckBox(QStringLiteral("Ocorrência"), this);
    chkImpResposta = new QCheckBox(QStringLiteral("Respostas"), this);
    chkImpHistorico = new QCheckBox(QStringLiteral("Histórico"), this);
    NameControl(chkImpObservacao, QStringLiteral("chkImpObservacao"), chkImpObservacao->text());
    NameControl(chkImpResposta, QStringLiteral("chkImpResposta"), chkImpResposta->text());
    NameControl(chkImpHistorico, QStringLiteral("chkImpHistorico"), chkImpHistorico->text());

    // The description range is added as an extra row of the range grid, and column 6 takes the
    // spare width.
    QGridLayout* ranges = rangeGrid(0, {{QStringLiteral("Descrição"), txtHistoricoInicial, txtHistoricoFinal}});
    ranges->setColumnStretch(6, 1);
    parameters()->addLayout(ranges);

    auto* options = new QGroupBox(QStringLiteral("Opção"), this);
    auto* optionLayout = new QVBoxLayout(options);
    optionLayout->setContentsMargins(6, 2, 6, 2);
    optionLayout->addWidget(OptEntre[0]);
    optionLayout->addWidget(OptEntre[1]);
    auto* print = new QGroupBox(QStringLiteral("Imprime Observação"), this);
    // Stacked, as the other boxes of the row, so that the row fits a 1024-pixel desktop.
    auto* printLayout = new QVBoxLayout(print);
    printLayout->setContentsMargins(6, 2, 6, 2);
    for (QCheckBox* b : {chkImpObservacao, chkImpResposta, chkImpHistorico})
        printLayout->addWidget(b);
    QHBoxLayout* row = boxesRow();
    // The option box goes first in the row, ahead of the late legend, and the print box is pushed
    // to the right end.
    row->insertWidget(0, options);
    addLateLegend(row);
    row->addStretch();
    row->addWidget(print);
    parameters()->addLayout(row);

    // All three print boxes start disabled and are handed to setPrintOptionBoxes together.
    for (QCheckBox* b : {chkImpObservacao, chkImpResposta, chkImpHistorico})
        b->setEnabled(false);
    setPrintOptionBoxes({chkImpObservacao, chkImpResposta, chkImpHistorico});

    registerHints();
}

// The status line's hint of each field, the order Enter and Tab walk them, and what the options do.
void frmConXaTap::registerHints()
{
    RegisterField(txtCodigoEmpresaFinal, QStringLiteral("Informe o Código de Empresa Final. F2 - Consulta Empresas"));
    RegisterField(txtTipoInicial,
                  QStringLiteral("Informe o Tipo da Ocorrência inicial. F2 - Consulta Tipo de Ocorrências"));
    RegisterField(txtTipoFinal, QStringLiteral("Informe o Tipo da Ocorrência final. F2 - Consulta Tipo de Ocorrências"));
    RegisterField(txtResponsavelInicial,
                  QStringLiteral("Informe o Código do Responsável inicial. F2 - Consulta Código de Responsável"));
    RegisterField(txtResponsavelFinal,
                  QStringLiteral("Informe o Código do Responsável final. F2 - Consulta Código de Responsável"));
    RegisterField(txtHistoricoInicial, QStringLiteral("Informe a Descrição Inicial, se selecionado com a opção 'Como' "
                                                      "informar % para determinar a seleção."));
    RegisterField(txtHistoricoFinal, QStringLiteral("Informe a Descrição Final"));
    for (QRadioButton* o : OptEntre)
        RegisterField(o, QStringLiteral("Escolha um tipo de Opção"));
    for (QCheckBox* b : chkTipoRec)
        RegisterField(b, QStringLiteral("Classifique o estado da Ocorrência a consultar"));
    RegisterField(grdconsulta, QStringLiteral(
        "Consultando Ocorrências conforme parâmetros solicitados. Selecione a Ocorrência/Resposta/Histórico para "
        "consultar a observação. Selecione o anexo na Resposta/Histórico para consulta. F2-Copia seleção"));

    // Enter and Tab walk the two options and end on the three print boxes.
    chainTabs({}, {OptEntre[0], OptEntre[1]}, {chkImpObservacao, chkImpResposta, chkImpHistorico});

    // Both options share one handler, which reads the checked state rather than which button was
    // clicked.
    for (QRadioButton* o : OptEntre)
        connect(o, &QRadioButton::clicked, this, &frmConXaTap::option_Click);
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, &frmConXaTap::grdconsulta_DblClick);
}

QWidget* frmConXaTap::FirstParameter()
{
    // Input starts at the first company type field.
    return txtTipoEmpresaInicial;
}

void frmConXaTap::ResetParameters()
{
    resetCommon();
    txtHistoricoInicial->clear();
    // The final description is enabled again, because Enter in Como mode may have disabled it.
    txtHistoricoFinal->setText(QString(DescriptionWidth, QLatin1Char('z')));
    txtHistoricoFinal->setEnabled(true);
    OptEntre[0]->setChecked(true);
    for (QCheckBox* b : {chkImpObservacao, chkImpResposta, chkImpHistorico})
        b->setChecked(false);
}

void frmConXaTap::option_Click()
{
    // "Entre" compares with the final description again: the box takes input once more.
    if (OptEntre[0]->isChecked())
        txtHistoricoFinal->setEnabled(true);
    // If no query is rerun, focus goes back to the initial description.
    if (!rerunIfShown())
        txtHistoricoInicial->setFocus();
}

bool frmConXaTap::ValidateParameters()
{
    OccurrenceQuerySql::QueryFilter f;
    f.ranges = normalisedRanges();
    // Como (the second option) selects the pattern mode.
    f.like = OptEntre[1]->isChecked();
    QString initial = StripQuotes(txtHistoricoInicial->text());
    // In pattern mode only trailing blanks are cut, so any '%' the user typed stays where it was.
    if (f.like) {
        while (initial.endsWith(QLatin1Char(' ')))
            initial.chop(1);
    } else {
        // In range mode the initial description is padded to the full width.
        initial = Sql::PadRight(initial, DescriptionWidth);
    }
    f.descriptionIni = initial;
    // The final description is always padded, even in pattern mode.
    f.descriptionFin = Sql::PadRight(txtHistoricoFinal->text(), DescriptionWidth);
    // The fields are rewritten only when the value differs, so they show exactly what goes into
    // the filter.
    if (txtHistoricoInicial->text() != f.descriptionIni)
        txtHistoricoInicial->setText(f.descriptionIni);
    if (txtHistoricoFinal->text() != f.descriptionFin)
        txtHistoricoFinal->setText(f.descriptionFin);
    // If the range or box checks fail, filter_ keeps its previous value.
    if (!checkRangesAndBoxes(f.ranges))
        return false;
    fillFilter(f, {});
    filter_ = f;
    return true;
}

QString frmConXaTap::Statement()
{
    // The query is stamped with queryNow, the same moment AddRows measures elapsed days against.
    filter_.now = queryNow();
    return OccurrenceQuerySql::OccurrenceQuery(filter_, Session().DbKind);
}

bool frmConXaTap::enterPressed(QWidget* field)
{
    if (field == txtHistoricoInicial) {
        // In Como mode the initial text is trimmed, the final description is disabled, and focus
        // jumps to the first status field.
        if (OptEntre[1]->isChecked()) {
            QString text = txtHistoricoInicial->text();
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            txtHistoricoInicial->setText(text);
            txtStatusInicial->setFocus();
            txtHistoricoFinal->setEnabled(false);
        } else {
            // In Entre mode the text is padded. Focus goes to the final description if it is
            // enabled, and otherwise to the status.
            txtHistoricoInicial->setText(Sql::PadRight(txtHistoricoInicial->text(), DescriptionWidth));
            if (txtHistoricoFinal->isEnabled())
                txtHistoricoFinal->setFocus();
            else
                txtStatusInicial->setFocus();
        }
        return true;
    }
    if (field == txtHistoricoFinal) {
        // A disabled final description is left unpadded, and Enter still moves on to the status.
        if (txtHistoricoFinal->isEnabled())
            txtHistoricoFinal->setText(Sql::PadRight(txtHistoricoFinal->text(), DescriptionWidth));
        txtStatusInicial->setFocus();
        return true;
    }
    return OccurrenceFilterScreen::enterPressed(field);
}

QString frmConXaTap::ReportTitle() const
{
    // The title is built from filter_ as the last successful validation left it.
    return OccurrenceQueryRules::QueryReportTitle(filter_);
}
