/*
 * Records time entries for an occurrence. The user fills application, occurrence, resource, date,
 * start, then either an end or a quantity, then activity and description. Enter on each field of
 * enterPath_ runs that field's check inside RunDbStep, and moveAfter sends focus on, doing nothing
 * while validating_ is set. setButtons keeps Incluir and Alterar/Excluir mutually exclusive. When
 * the user goes back to occurrence, resource, date or start, all three buttons go off and that
 * field's red caption is cleared; for occurrence and resource the grid is also reloaded. The lists
 * and writes come from TimeEntrySql.
 */
#include "frmMovXaApo.h"

#include "core/Characters.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "parts/GetDate.h"
#include "parts/Lookup.h"
#include "parts/frmGridAplicacao.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/GridRows.h"
#include "widgets/MaskedEdit.h"
#include "widgets/RecordButtons.h"
#include "widgets/ScreenControls.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// lookups_ is given a callback that emits mainWindowCloseRequested.
frmMovXaApo::frmMovXaApo(Services& services, QWidget* parent)
    : ChildScreen(QStringLiteral("frmMovXaApo"), QStringLiteral("Apontamentos do Contrato/Projeto"), 1024, services,
                  parent),
      lookups_(services, [this] { emit mainWindowCloseRequested(); })
{
    buildControls();
}

void frmMovXaApo::buildControls()
{
    // MakeRecordForm returns the outer layout, the field box and its grid layout.
    const auto [layout, box, g] = MakeRecordForm(this);

    lblAplicacaoCaption = CaptionLabel(box, QStringLiteral("Aplicação"));
    txtAplicacao = NamedLineEdit(box, QStringLiteral("txtAplicação"), QStringLiteral("Aplicação"), 15);
    txtAplicacao->setMaximumWidth(140);
    lblDescricaoAplicacao = DisplayLabel(box, QStringLiteral("lblDescriçãoAplicação"));
    lblOcorrenciaCaption = CaptionLabel(box, QStringLiteral("Nº Ocorrência"));
    txtOcorrencia = NamedLineEdit(box, QStringLiteral("txtOcorrencia"), QStringLiteral("Nº Ocorrência"), 10);
    txtOcorrencia->setMaximumWidth(110);
    lblDescOcorrencia = DisplayLabel(box, QStringLiteral("lblDescOcorrencia"));
    lblDescEmpresa = DisplayLabel(box, QStringLiteral("lblDescEmpresa"));
    lblDescCodigoEmp = DisplayLabel(box, QStringLiteral("lblDescCodigoEmp"));
    lblRecursoCaption = CaptionLabel(box, QStringLiteral("Recurso"));
    txtRecurso = NamedLineEdit(box, QStringLiteral("txtRecurso"), QStringLiteral("Recurso"), 10);
    txtRecurso->setMaximumWidth(110);
    lblDescricaoRecurso = DisplayLabel(box, QStringLiteral("lblDescriçãoRecurso"));
    lblDataCaption = CaptionLabel(box, QStringLiteral("Data"));
    txtDataIni = MaskedField(box, MaskedEdit::Kind::Date, QStringLiteral("txtDataIni"), QStringLiteral("Data"));
    lblInicioCaption = CaptionLabel(box, QStringLiteral("Início"));
    txtInicio = MaskedField(box, MaskedEdit::Kind::Time, QStringLiteral("txtInicio"), QStringLiteral("Início"));
    txtFim = MaskedField(box, MaskedEdit::Kind::Time, QStringLiteral("txtFim"), QStringLiteral("Fim"));
    txtQuantidade = NamedLineEdit(box, QStringLiteral("txtQuantidade"), QStringLiteral("Quantidade"), 13);
    txtQuantidade->setAlignment(Qt::AlignRight);
    txtQuantidade->setMaximumWidth(120);
    txtQuantidade->setText(QStringLiteral("0"));
    lblUnidMedida = DisplayLabel(box, QStringLiteral("lblUnidMedida"), 50);
    txtAtividade = NamedLineEdit(box, QStringLiteral("txtAtividade"), QStringLiteral("Atividade"), 3);
    txtAtividade->setMaximumWidth(50);
    lblDescricaoAtiv = DisplayLabel(box, QStringLiteral("lblDescriçãoAtiv"));
    txtDescricao = NamedLineEdit(box, QStringLiteral("txtDescrição"), QStringLiteral("Descrição"), 55);
    // The minimum width fits 55 "n" characters, the length limit of the description.
    txtDescricao->setMinimumWidth(txtDescricao->fontMetrics().horizontalAdvance(QString(55, QLatin1Char('n'))));

    auto* times = new QHBoxLayout;
    times->addWidget(txtDataIni);
    times->addWidget(lblInicioCaption);
    times->addWidget(txtInicio);
    times->addWidget(new QLabel(QStringLiteral("ate"), box));
    times->addWidget(txtFim);
    times->addWidget(new QLabel(QStringLiteral("Fim"), box));
    times->addStretch();
    // In the third row the first column is skipped, so the company labels line up under the
    // fields.
    PlaceRows(*g, {
        {lblAplicacaoCaption, txtAplicacao, {lblDescricaoAplicacao, 6}},
        {lblOcorrenciaCaption, txtOcorrencia, {lblDescOcorrencia, 6}},
        {GridCell::Skip(1), {lblDescEmpresa, 3}, {lblDescCodigoEmp, 4}},
        {lblRecursoCaption, txtRecurso, {lblDescricaoRecurso, 6}},
        {lblDataCaption, {times, 3}, CaptionLabel(box, QStringLiteral("Quantidade")), txtQuantidade, lblUnidMedida},
        {CaptionLabel(box, QStringLiteral("Atividade")), txtAtividade, {lblDescricaoAtiv, 6}},
        {CaptionLabel(box, QStringLiteral("Descrição")), {txtDescricao, 7}},
    });
    g->setColumnStretch(3, 1);
    g->setColumnStretch(7, 1);

    grdconsulta = ScreenGrid(this);
    grdconsulta->setMinimumSize(900, 250);
    layout->addWidget(grdconsulta, 1);

    auto* totals = new QHBoxLayout;
    lblTotalHoras = DisplayLabel(this, QStringLiteral("lblTotalHoras"), 80);
    lblTotalQtd = DisplayLabel(this, QStringLiteral("lblTotalQtd"), 100);
    for (QLabel* total : {lblTotalHoras, lblTotalQtd})
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totals->addStretch();
    totals->addWidget(CaptionLabel(this, QStringLiteral("Total de Horas Apontadas")));
    totals->addWidget(lblTotalHoras);
    totals->addWidget(CaptionLabel(this, QStringLiteral("Total Qtd. Apontada")));
    totals->addWidget(lblTotalQtd);
    layout->addLayout(totals);

    // The record buttons must exist before connectControls connects them, which is why it runs
    // last.
    CreateRecordButtons(this, *this);
    layout->addLayout(RecordButtonRow(*this, {}, ButtonSpacing::Even));
    layout->addWidget(createStatusLabel());
    setFixedSize(sizeHint().expandedTo(minimumSizeHint()));

    registerHints();
    connectControls();
}
// The status line's hint of each control, and the order Enter walks the fields.
void frmMovXaApo::registerHints()
{
    const std::pair<QWidget*, QString> hints[] = {
        {txtAplicacao, QStringLiteral("Informe o código da Aplicação. F2 - Consulta Aplicações. F3 - Consulta "
                                      "Aplicações em Ocorrências. F4 - Consulta Aplicações com Apontamentos")},
        {txtOcorrencia, QStringLiteral("Informe o Número da Ocorrência. F2 - Consulta Ocorrências")},
        {txtRecurso, QStringLiteral("Código do Recurso. F2 - Consulta Recursos")},
        {txtDataIni, QStringLiteral("Informe a data do apontamento, F2 - Consulta Calendário.")},
        {txtInicio, QStringLiteral("Informe a hora de início da atividade.")},
        {txtFim, QStringLiteral("Informe a hora de encerramento da atividade no caso de apontamento de horas.")},
        {txtQuantidade, QStringLiteral("Informe a quantidade na unidade de medida")},
        {txtAtividade, QStringLiteral("Informe a sigla da atividade executada. F2 - Consulta Atividades")},
        {txtDescricao, QStringLiteral("Descrição da atividade.")},
        {grdconsulta, QStringLiteral("Selecione o registro para alteração, selecione a coluna para ordenação. "
                                     "F2-Copia seleção")},
    };
    for (const auto& [control, hint] : hints)
        RegisterField(control, hint);
    registerRecordButtonHints(*this, {QStringLiteral("Incluir um novo apontamento para o Recurso no cadastro"), QStringLiteral("Excluir o Apontamento"),
                                      QStringLiteral("Alterar apontamento")});

    // This order decides which fields take Enter and where moveAfter sends focus by default.
    enterPath_ = {txtAplicacao, txtOcorrencia, txtRecurso, txtDataIni, txtInicio,
                  txtFim,       txtQuantidade, txtAtividade, txtDescricao};
}

void frmMovXaApo::connectControls()
{
    connect(grdconsulta, &FlexGrid::headerClicked, this, &frmMovXaApo::grdconsulta_HeaderClick);
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, [this](int row, int) { grdconsulta_DblClick(row); });
    connect(cmdAnterior, &QPushButton::clicked, this, [this] { navigate(TimeEntrySql::Direction::Previous); });
    connect(cmdProximo, &QPushButton::clicked, this, [this] { navigate(TimeEntrySql::Direction::Next); });
    connect(cmdIncluir, &QPushButton::clicked, this, &frmMovXaApo::cmdIncluir_Click);
    connect(cmdAlterar, &QPushButton::clicked, this, &frmMovXaApo::cmdAlterar_Click);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmMovXaApo::cmdExcluir_Click);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmMovXaApo::cmdLimpar_Click);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
}

bool frmMovXaApo::load()
{
    BusyCursor busy;
    ApplyStandardCaption();
    // The record buttons stay off until a check turns them on.
    setButtons(Buttons::AllOff);
    // The totals start at zero in the formats they show: hours as "0:00", quantity with a decimal
    // comma.
    lblTotalHoras->setText(QStringLiteral("0:00"));
    lblTotalQtd->setText(QStringLiteral("0,00"));
    RunDbStep([this] { refreshGrid(); });
    return true;
}

void frmMovXaApo::setButtons(Buttons state)
{
    // NewEntry enables only Incluir, LoadedEntry enables Alterar and Excluir, and AllOff enables
    // none.
    cmdIncluir->setEnabled(state == Buttons::NewEntry);
    cmdAlterar->setEnabled(state == Buttons::LoadedEntry);
    cmdExcluir->setEnabled(state == Buttons::LoadedEntry);
}

void frmMovXaApo::setConfirmed(QLabel* caption, bool confirmed)
{
    // A red caption marks a field as confirmed; the empty style sheet takes the mark away.
    caption->setStyleSheet(confirmed ? QStringLiteral("color: red;") : QString());
}

void frmMovXaApo::moveAfter(QWidget* field)
{
    if (validating_)
        return;
    // A blank end means a quantity entry, so focus goes to the quantity; a typed end skips the
    // quantity and goes to the activity.
    if (field == txtFim && txtFim->isBlank()) {
        txtQuantidade->setFocus(Qt::TabFocusReason);
        return;
    }
    if (field == txtFim || field == txtQuantidade) {
        txtAtividade->setFocus(Qt::TabFocusReason);
        return;
    }
    if (field == txtDescricao) {
        // After the description, focus goes to Incluir if it is enabled, else Alterar, else Fim.
        QPushButton* next = cmdIncluir->isEnabled() ? cmdIncluir : cmdAlterar->isEnabled() ? cmdAlterar : cmdFim;
        next->setFocus(Qt::TabFocusReason);
        return;
    }
    // Any other field passes focus to the next one in enterPath_.
    const qsizetype at = enterPath_.indexOf(field);
    if (at >= 0 && at + 1 < enterPath_.size())
        enterPath_[at + 1]->setFocus(Qt::TabFocusReason);
}

bool frmMovXaApo::enterPressed(QWidget* field)
{
    // Enter on a field outside the path is reported as not handled.
    if (!enterPath_.contains(field))
        return false;
    RunDbStep([&] {
        if (field == txtAplicacao)
            checkApplication();
        else if (field == txtOcorrencia)
            checkOccurrence();
        else if (field == txtRecurso)
            checkResource();
        else if (field == txtDataIni)
            checkDate();
        else if (field == txtInicio)
            checkStart();
        else if (field == txtFim)
            checkEnd();
        else if (field == txtQuantidade)
            checkQuantity();
        else if (field == txtAtividade)
            checkActivity();
        else
            moveAfter(field);
    });
    return true;
}

bool frmMovXaApo::f2Pressed(QWidget* field)
{
    Services& s = services();
    if (field == txtAplicacao) {
        frmGridAplicacao search(s, this);
        // The application search opens with its type option 6 already checked.
        search.checkTipo(6)->setChecked(true);
        search.exec();
    } else if (field == txtOcorrencia) {
        Lookup::Show(s, field, QStringLiteral("Selecione uma Ocorrência"),
                     TimeEntrySql::OpenOccurrences(txtAplicacao->text()));
    } else if (field == txtRecurso) {
        // Resources are listed for the company held in servingCompany_.
        Lookup::Show(s, field, QStringLiteral("Selecione um Recurso"), TimeEntrySql::Resources(servingCompany_));
    } else if (field == txtAtividade) {
        Lookup::Show(s, field, QStringLiteral("Selecione uma Atividade"), TimeEntrySql::Activities(Session().DbKind));
    } else if (field == txtDataIni) {
        PickDate(s, txtDataIni);
    } else if (field == grdconsulta) {
        CopyGridSelection(*grdconsulta);
    } else {
        return false;
    }
    return true;
}

bool frmMovXaApo::f3Pressed(QWidget* field)
{
    if (field != txtAplicacao)
        return false;
    Lookup::Show(services(), field, QStringLiteral("Selecione uma Aplicação"),
                 TimeEntrySql::ApplicationsWithOccurrences());
    return true;
}

bool frmMovXaApo::f4Pressed(QWidget* field)
{
    if (field != txtAplicacao)
        return false;
    Lookup::Show(services(), field, QStringLiteral("Selecione uma Aplicação"), TimeEntrySql::ApplicationsWithEntries());
    return true;
}

bool frmMovXaApo::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // F4 with no modifier is sent to f4Pressed; when that handles it, the event is consumed.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && widget && f4Pressed(widget))
        return true;
    if (event->type() == QEvent::FocusIn) {
        // The user going back to a key field (the screen placing the focus itself does not count).
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A plain setFocus() gives OtherFocusReason and a window activation gives
        // ActiveWindowFocusReason, and both are ignored; moveAfter uses TabFocusReason, so its
        // moves do count.
        if (reason != Qt::OtherFocusReason && reason != Qt::ActiveWindowFocusReason)
            fieldEntered(widget);
    } else if (event->type() == QEvent::FocusOut) {
        // Every focus loss goes to fieldLeft before the base filter sees the event.
        fieldLeft(widget);
    }
    return ChildScreen::eventFilter(watched, event);
}

void frmMovXaApo::fieldEntered(QWidget* field)
{
    if (field == txtOcorrencia || field == txtRecurso) {
        // The grid reloads because its rows depend on the occurrence and resource.
        setButtons(Buttons::AllOff);
        setConfirmed(field == txtOcorrencia ? lblOcorrenciaCaption : lblRecursoCaption, false);
        RunDbStep([this] { refreshGrid(); });
    } else if (field == txtDataIni || field == txtInicio) {
        // A change of date or start turns the buttons off but does not reload the grid.
        setButtons(Buttons::AllOff);
        setConfirmed(field == txtDataIni ? lblDataCaption : lblInicioCaption, false);
    }
}

void frmMovXaApo::fieldLeft(QWidget* field)
{
    if (field == txtQuantidade && !txtQuantidade->text().trimmed().isEmpty()) {
        const QString text = txtQuantidade->text().trimmed();
        // The quantity is parsed with a decimal comma and formatted with the pattern #,##0.00.
        txtQuantidade->setText(FormatPattern(ParseAmount(text, QStringLiteral(",")), QStringLiteral("#,##0.00")).trimmed());
    } else if (field == txtDescricao && txtDescricao->text().contains(QLatin1Char('\''))) {
        txtDescricao->setText(StripQuotes(txtDescricao->text()));
    } else if (field == txtDataIni && txtDataIni->digits().size() == 6) {
        // Six digits are taken as a short date and expanded by ExpandShortDate; other lengths are
        // left as typed.
        txtDataIni->setDigits(ExpandShortDate(txtDataIni->digits()));
    }
}
