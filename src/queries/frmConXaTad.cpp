/*
 * A screen that queries occurrences by one of three dates (registration, forecast return or
 * conclusion) within an optional period, on top of the range fields of OccurrenceFilterScreen. The
 * radio buttons pick the date, and optData_Click relabels the date fields and recomputes ordering_
 * to match it. ValidateParameters checks both dates, then the ranges and boxes, and only then
 * builds filter_; Statement turns filter_ into SQL. The rows, counts, sorting and printing live in
 * frmConXaTadGrid.cpp and read the same filter_.
 */
#include "frmConXaTad.h"

#include "core/Dates.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "parts/GetDate.h"
#include "widgets/ControlNames.h"
#include "widgets/MaskedEdit.h"
#include "widgets/ScreenControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

using OccurrenceQuerySql::DateChoice;

namespace {

// The warnings of the date checks: the first for an unreadable initial date, the other two from
// checkFinalDate.
const QString InvalidInitial = QStringLiteral("Data Inválida. Verifique e corrija.");
const QString InvalidFinal = QStringLiteral("Data final inválida. Verifique e corrija.");
const QString FinalBeforeInitial = QStringLiteral("Data final menor que Data inicial. Verifique e corrija.");

}  // namespace

frmConXaTad::frmConXaTad(Services& services, QWidget* parent)
    : OccurrenceFilterScreen(QStringLiteral("frmConXaTad"), QStringLiteral("Situação das Ocorrências"),
                             QStringLiteral("10.3.2- Situação das Ocorrências"), 1032,
                             OccurrenceQueryRules::Screen::Situation, services, parent)
{
    buildControls();
}

void frmConXaTad::buildControls()
{
    // One radio button per date a query can filter on; a button's index is the value optData_Click
    // turns into a DateChoice.
    auto* period = new QGroupBox(QStringLiteral("Período"), this);
    auto* periodLayout = new QHBoxLayout(period);
    periodLayout->setContentsMargins(6, 2, 6, 2);
    const QString names[3] = {QStringLiteral("Cadastro"), QStringLiteral("Retorno Prev."), QStringLiteral("Conclusão")};
    for (int i = 0; i < 3; ++i) {
        optData[i] = new QRadioButton(names[i], period);
        NameControl(optData[i], QStringLiteral("optData(%1)").arg(i), names[i]);
        periodLayout->addWidget(optData[i]);
        // Each button passes its own index i, so the label, hints and ordering follow the date
        // that was clicked.
        connect(optData[i], &QRadioButton::clicked, this, [this, i] { optData_Click(i); });
    }
    lblDataInicial = new QLabel(this);
    NameControl(lblDataInicial, QStringLiteral("lblDataInicial"));
    txtInicial = MaskedField(this, MaskedEdit::Kind::Date, QStringLiteral("txtInicial"), QStringLiteral("Data inicial"));
    txtFinal = MaskedField(this, MaskedEdit::Kind::Date, QStringLiteral("txtFinal"), QStringLiteral("Data final"));
    chkImpObservacao = new QCheckBox(QStringLiteral("Imprime Observação da Ocorrência"), this);
    NameControl(chkImpObservacao, QStringLiteral("chkImpObservacao"), chkImpObservacao->text());
    // The observation box starts disabled and is handed to setPrintOptionBoxes as this screen's
    // only print option.
    chkImpObservacao->setEnabled(false);
    setPrintOptionBoxes({chkImpObservacao});
    lblQtdPendente = new QLabel(this);
    lblQtdAtraso = new QLabel(this);
    lblQtdConc = new QLabel(this);
    NameControl(lblQtdPendente, QStringLiteral("lblQtdPendente"));
    NameControl(lblQtdAtraso, QStringLiteral("lblQtdAtraso"));
    NameControl(lblQtdConc, QStringLiteral("lblQtdConc"));

    // The date label sits above the initial and final date fields in the first column, and column
    // 8 takes the spare width.
    QGridLayout* ranges = rangeGrid(1);
    ranges->addWidget(lblDataInicial, 0, 0);
    ranges->addWidget(txtInicial, 1, 0);
    ranges->addWidget(txtFinal, 2, 0);
    ranges->setColumnStretch(8, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(period, 0, Qt::AlignTop);
    top->addLayout(ranges, 1);
    parameters()->addLayout(top);

    QHBoxLayout* row = boxesRow();
    // The three count labels follow the late legend, six pixels apart, and the stretch pushes the
    // observation box to the right end.
    addLateLegend(row);
    for (QLabel* count : {lblQtdPendente, lblQtdAtraso, lblQtdConc}) {
        row->addSpacing(6);
        row->addWidget(count);
    }
    row->addStretch();
    row->addWidget(chkImpObservacao);
    parameters()->addLayout(row);

    registerHints();
}

// The status line's hint of each field, and the order Enter and Tab walk them.
void frmConXaTad::registerHints()
{
    const QString optionHints[3] = {QStringLiteral("Informação será selecionada pela data de Cadastro"),
                                    QStringLiteral("Informação será selecionada pela data de Retorno Previsto"),
                                    QStringLiteral("Informação será selecionada pela data de Conclusão")};
    for (int i = 0; i < 3; ++i)
        RegisterField(optData[i], optionHints[i]);
    RegisterField(txtCodigoEmpresaFinal, QStringLiteral("Informe o Código da Empresa Final. F2 - Consulta Empresas"));
    RegisterField(txtTipoInicial,
                  QStringLiteral("Informe o Tipo de Ocorrência inicial. F2 - Consulta Tipos de Ocorrências"));
    RegisterField(txtTipoFinal, QStringLiteral("Informe o Tipo de Ocorrência final. F2 - Consulta Tipos de Ocorrências"));
    RegisterField(txtResponsavelInicial,
                  QStringLiteral("Informe a sigla do Responsável inicial. F2 - Consulta Código de Responsável "));
    RegisterField(txtResponsavelFinal,
                  QStringLiteral("Informe a sigla do Responsável final. F2 - Consulta Código de Responsável "));
    for (QCheckBox* b : chkTipoRec)
        RegisterField(b, QStringLiteral("Classifique a situação da Ocorrência a consultar"));
    RegisterField(grdconsulta, QStringLiteral(
        "Consultando Ocorrências conforme parâmetros solicitados. Selecione a Ocorrência para consultar a "
        "observação, para ordenar selecione o nome do campo desejado. F2-Copia seleção"));

    // Enter and Tab walk the three date buttons, then the initial and final dates, and end on the
    // observation box.
    chainTabs({optData[0], optData[1], optData[2], txtInicial, txtFinal}, {}, {chkImpObservacao});
    connect(grdconsulta, &FlexGrid::headerClicked, this, &frmConXaTad::grdconsulta_HeaderClick);
    // A double-click passes only the row; the clicked column is dropped.
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, [this](int row, int) { grdconsulta_DblClick(row); });
}

bool frmConXaTad::load()
{
    // If the base load fails, no date is chosen and the failure is returned as is.
    if (!QueryScreen::load())
        return false;
    // "Cadastro" comes first and is chosen as the screen opens.
    {
        // validating_ reads true only while Cadastro is being selected and goes back to its old
        // value when the block ends.
        QScopedValueRollback<bool> quiet(validating_, true);
        optData[0]->setChecked(true);
        optData_Click(0);
    }
    return true;
}

// Reads the checked button. With none checked, or the first, the result is Registration.
DateChoice frmConXaTad::chosenDate() const
{
    if (optData[1]->isChecked())
        return DateChoice::Forecast;
    if (optData[2]->isChecked())
        return DateChoice::Conclusion;
    return DateChoice::Registration;
}

void frmConXaTad::optData_Click(int index)
{
    // The index is cast straight to DateChoice, so the order of the buttons must match the values
    // that chosenDate returns for indexes 1 and 2.
    const auto date = DateChoice(index);
    lblDataInicial->setText(OccurrenceQueryRules::DateName(date));
    // The ordering depends on both the chosen date and the session's database kind.
    ordering_ = OccurrenceQuerySql::SituationOrdering(date, Session().DbKind);
    const QString name = OccurrenceQueryRules::DateName(date);
    RegisterField(txtInicial, QStringLiteral("Informe a data ") + name + QStringLiteral(" inicial. F2 - Consulta o Calendário."));
    RegisterField(txtFinal, QStringLiteral("Informe a data ") + name + QStringLiteral(" final. F2 - Consulta o Calendário."));
    // Focus moves to the initial date only when rerunIfShown reports that no query was rerun.
    if (!rerunIfShown())
        txtInicial->setFocus();
}

QWidget* frmConXaTad::FirstParameter()
{
    return optData[0];
}

void frmConXaTad::ResetParameters()
{
    resetCommon();
    // Both dates and both failure flags are blanked. Cadastro is then chosen again through
    // optData_Click, this time outside the quiet block that load uses.
    txtInicial->setDigits(QString());
    txtFinal->setDigits(QString());
    chkImpObservacao->setChecked(false);
    initialDateFailed_ = finalDateFailed_ = false;
    clearCounts();
    optData[0]->setChecked(true);
    optData_Click(0);
}

bool frmConXaTad::checkInitialDate()
{
    // The flag is cleared first. A blank field passes, which leaves the period open at that end.
    initialDateFailed_ = false;
    if (txtInicial->isBlank())
        return true;
    // Short input is expanded before parsing. On success the field is rewritten in the full field
    // format, so later reads see full digits.
    const auto date = DateFromDigits(ExpandShortDate(txtInicial->digits()));
    if (!date) {
        initialDateFailed_ = true;
        message(InvalidInitial, MessageIcon::Warning);
        txtInicial->setFocus();
        return false;
    }
    txtInicial->setDigits(date->toString(DateFormat::FieldDate));
    return true;
}

bool frmConXaTad::checkFinalDate()
{
    // Same as checkInitialDate, for the final date: the flag is cleared first and a blank field
    // passes.
    finalDateFailed_ = false;
    if (txtFinal->isBlank())
        return true;
    const auto date = DateFromDigits(ExpandShortDate(txtFinal->digits()));
    if (!date) {
        finalDateFailed_ = true;
        message(InvalidFinal, MessageIcon::Warning);
        txtFinal->setFocus();
        return false;
    }
    txtFinal->setDigits(date->toString(DateFormat::FieldDate));
    // The initial date is checked again. If it is invalid, its own message is shown before any
    // comparison of the two dates.
    if (!checkInitialDate())
        return false;
    if (!txtInicial->isBlank()) {
        // checkInitialDate has already rewritten the initial date in full, so it is read without
        // expanding. Equal dates pass; only a final date strictly earlier fails.
        const auto initial = DateFromDigits(txtInicial->digits());
        if (initial && *date < *initial) {
            finalDateFailed_ = true;
            message(FinalBeforeInitial, MessageIcon::Warning);
            txtFinal->setFocus();
            return false;
        }
    }
    return true;
}

bool frmConXaTad::ValidateParameters()
{
    OccurrenceQuerySql::SituationFilter f;
    f.ranges = normalisedRanges();
    {
        // The initial date is checked first, and the || skips the final check when it fails.
        // validating_ is held true only for these checks and is restored even on the early return.
        QScopedValueRollback<bool> quiet(validating_, true);
        if (!checkInitialDate() || !checkFinalDate())
            return false;
    }
    // The range and box checks run only after both dates are valid.
    if (!checkRangesAndBoxes(f.ranges))
        return false;
    fillFilter(f, {});
    f.date = chosenDate();
    // The digits stored here are the ones the date checks just rewrote in full format.
    f.startDigits = txtInicial->digits();
    f.endDigits = txtFinal->digits();
    ordering_ = OccurrenceQuerySql::SituationOrdering(f.date, Session().DbKind);
    // filter_ is replaced only when every check has passed, so a failed validation leaves the last
    // good filter in place.
    filter_ = f;
    return true;
}

QString frmConXaTad::Statement()
{
    // The query is stamped with queryNow, the same moment AddRows classifies each row against.
    filter_.now = queryNow();
    return OccurrenceQuerySql::SituationQuery(filter_, Session().DbKind);
}

bool frmConXaTad::enterPressed(QWidget* field)
{
    // Enter on either date field is always consumed. After a failed check, focus stays where the
    // check put it.
    if (field == txtInicial) {
        if (checkInitialDate())
            txtFinal->setFocus();
        return true;
    }
    if (field == txtFinal) {
        // Focus moves on to the company type only when the check passes and no validation or
        // clearing is running.
        if (checkFinalDate() && !validating_ && !clearing())
            txtTipoEmpresaInicial->setFocus();
        return true;
    }
    return OccurrenceFilterScreen::enterPressed(field);
}

bool frmConXaTad::f2Pressed(QWidget* field)
{
    if (field == txtInicial || field == txtFinal) {
        // F2 on either date field opens the date picker for that field; the cast depends on both
        // fields being the MaskedEdit date fields built in buildControls.
        PickDate(services(), static_cast<MaskedEdit*>(field));
        return true;
    }
    return OccurrenceFilterScreen::f2Pressed(field);
}

QString frmConXaTad::ReportTitle() const
{
    // The title is built from filter_ as the last successful validation left it.
    return OccurrenceQueryRules::SituationReportTitle(filter_);
}
