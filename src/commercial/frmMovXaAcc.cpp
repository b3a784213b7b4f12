/*
 * Builds and drives the screen for a client's commercial actions: a form of codes, period, sales
 * family and observation above a grid of the client's actions, with the record buttons below.
 * Enter runs the current field's check as a database step and, when it passes, moves the focus
 * along a fixed path of fields. F2 opens the lookup, search or calendar that fits the field. Which
 * write may happen is kept only in the write buttons' enabled flags. When the user returns to a
 * key field, DisableEditButtons is called and the field's red caption goes, so the field needs its
 * check again.
 */
#include "frmMovXaAcc.h"

#include "core/Characters.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "parts/GetDate.h"
#include "parts/Lookup.h"
#include "parts/frmBuscaCFT.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/GridRows.h"
#include "widgets/MaskedEdit.h"
#include "widgets/OneLineText.h"
#include "widgets/RecordButtons.h"
#include "widgets/ScreenControls.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A display label beside a code, found by tests and by the screen's own code by its name.
QLabel* DescriptionLabel(QWidget* parent, const QString& name)
{
    // The expanding horizontal policy lets the label take whatever width the stretching grid
    // columns give it, so long names are not cut to the label's starting width.
    QLabel* label = DisplayLabel(parent, name, 120);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

// A code field wide enough for its widest code.
QLineEdit* CodeField(QWidget* parent, const QString& name, const QString& label, int maxLength)
{
    QLineEdit* field = NamedLineEdit(parent, name, label, maxLength);
    // Sized for one more character than the code holds, measured with 'W' as a wide glyph: a
    // 5-digit client field gets the width of "WWWWWW".
    FitText(field, QString(maxLength + 1, QLatin1Char('W')));
    return field;
}

}  // namespace

// Only builds the controls; nothing is read from the database until load() runs. The lookups get a
// callback that asks the main window to close.
frmMovXaAcc::frmMovXaAcc(Services& services, QWidget* parent)
    : ChildScreen(QStringLiteral("frmMovXaAcc"), QStringLiteral("Atualiza Ação Comercial no Cliente"), 1026, services,
                  parent),
      lookups_(services, [this] { emit mainWindowCloseRequested(); })
{
    buildControls();
}

void frmMovXaAcc::buildControls()
{
    // One form: the outer layout, the box that parents the fields, and the grid layout g they are
    // placed in.
    const auto [layout, box, g] = MakeRecordForm(this);

    // The client's type is never shown and cannot be edited: it holds "C", which checkParty
    // expects and refreshGrid passes to the listing.
    txtTipoEmpresaInicial = NamedLineEdit(box, QStringLiteral("txtTipoEmpresaInicial"), {}, 1);
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    txtTipoEmpresaInicial->setEnabled(false);
    txtTipoEmpresaInicial->hide();
    lblCodigoEmpresaInicial = CaptionLabel(box, QStringLiteral("Cliente"), QStringLiteral("lblCódigoEmpresaInicial"));
    txtCodigoEmpresaInicial = CodeField(box, QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("Cliente"), 5);
    txtCodigoEmpresaInicial->setText(QStringLiteral("00000"));
    lblEmpresa = DescriptionLabel(box, QStringLiteral("lblEmpresa"));

    lblCodigoEmp = CaptionLabel(box, QStringLiteral("Empresa"), QStringLiteral("lblCodigoEmp"));
    txtCodigoEmp = CodeField(box, QStringLiteral("txtCodigoEmp"), QStringLiteral("Empresa"), 2);
    lblNomeCodigoEmp = DescriptionLabel(box, QStringLiteral("lblNomeCodigoEmp"));
    lblUnidade = CaptionLabel(box, QStringLiteral("Unidade"), QStringLiteral("lblUnidade"));
    txtUnidade = CodeField(box, QStringLiteral("txtUnidade"), QStringLiteral("Unidade"), 8);
    lblDescUnidade = DescriptionLabel(box, QStringLiteral("lblDescUnidade"));

    lblGrupo = CaptionLabel(box, QStringLiteral("Ação Comercial"), QStringLiteral("lblGrupo"));
    txtTipoAcao = CodeField(box, QStringLiteral("txtTipoAção"), QStringLiteral("Ação Comercial"), 2);
    lblDescricaoGrupo = DescriptionLabel(box, QStringLiteral("lblDescriçãoGrupo"));
    // The promoter's type is hidden and fixed at "R" in the same way.
    txtTipoEmpresa = NamedLineEdit(box, QStringLiteral("txtTipoEmpresa"), {}, 1);
    txtTipoEmpresa->setText(QStringLiteral("R"));
    txtTipoEmpresa->setEnabled(false);
    txtTipoEmpresa->hide();
    lblCodigoEmpresa = CaptionLabel(box, QStringLiteral("Promotor"), QStringLiteral("lblCódigoEmpresa"));
    txtCodigoEmpresa = CodeField(box, QStringLiteral("txtCódigoEmpresa"), QStringLiteral("Promotor"), 5);
    txtCodigoEmpresa->setText(QStringLiteral("00000"));
    lblPromotor = DescriptionLabel(box, QStringLiteral("lblPromotor"));

    lblDataIni = CaptionLabel(box, QStringLiteral("Período de"), QStringLiteral("lblDataIni"));
    // Both period fields are date masks; their digits are DDMMYYYY and are turned into YYYYMMDD
    // before any query uses them.
    txtDataIni = MaskedField(box, MaskedEdit::Kind::Date, QStringLiteral("txtDataIni"), QStringLiteral("Período de"));
    Label2 = CaptionLabel(box, QStringLiteral("até"), QStringLiteral("Label2"));
    txtDataFim = MaskedField(box, MaskedEdit::Kind::Date, QStringLiteral("txtDataFim"), QStringLiteral("até"));
    Label4 = CaptionLabel(box, QStringLiteral("Família de Vendas"), QStringLiteral("Label4"));
    txtFamiliaV = CodeField(box, QStringLiteral("txtFamiliaV"), QStringLiteral("Família de Vendas"), 10);
    lblFamiliaV = DescriptionLabel(box, QStringLiteral("lblFamiliaV"));

    auto* lblDescricao = CaptionLabel(box, QStringLiteral("Observação"), QStringLiteral("lblDescrição"));
    txtObservacoes = buildObservation(box);

    auto* period = new QHBoxLayout;
    period->addWidget(txtDataIni);
    period->addWidget(Label2);
    period->addWidget(txtDataFim);
    period->addStretch();
    // The names of companies (client, company, promoter) take a whole row: they run to 60 characters.
    PlaceRows(*g, {
        {lblCodigoEmpresaInicial, txtCodigoEmpresaInicial, {lblEmpresa, 4}},
        {lblCodigoEmp, txtCodigoEmp, {lblNomeCodigoEmp, 4}},
        {lblUnidade, txtUnidade, lblDescUnidade, lblGrupo, txtTipoAcao, lblDescricaoGrupo},
        {lblCodigoEmpresa, txtCodigoEmpresa, {lblPromotor, 4}},
        {lblDataIni, {period, 2}, Label4, txtFamiliaV, lblFamiliaV},
        {{lblDescricao, 1, Qt::AlignTop | Qt::AlignRight}, {txtObservacoes, 5, Qt::AlignLeft}},
    });
    // Only columns 2 and 5 take extra width, so the description labels placed there grow while the
    // code fields keep their fitted size.
    g->setColumnStretch(2, 1);
    g->setColumnStretch(5, 1);

    // The grid gets stretch factor 1 in the outer layout, so any spare height goes to it rather
    // than to the form.
    grdconsulta = ScreenGrid(this);
    grdconsulta->setMinimumHeight(200);
    layout->addWidget(grdconsulta, 1);
    layout->addLayout(buildButtons());
    layout->addWidget(createStatusLabel());
    // The window is fixed at its natural size but never smaller than 960 by 580, so the user
    // cannot resize it.
    setFixedSize(sizeHint().expandedTo(QSize(960, 580)));

    registerHints();
    connectControls();
}

// The observation: pieces of a fixed width in a fixed font, five lines in view.
QTextEdit* frmMovXaAcc::buildObservation(QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    NameControl(box, QStringLiteral("txtObservações"), QStringLiteral("Observação"));
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wrapping at exactly the piece width, anywhere inside a word, makes each line on screen one
    // stored piece of the observation.
    box->setLineWrapMode(QTextEdit::FixedColumnWidth);
    box->setWordWrapMode(QTextOption::WrapAnywhere);
    box->setLineWrapColumnOrWidth(CommercialActionSql::ObservationPieceWidth);
    // Tab leaves the box instead of inserting a tab character, and pasted rich text arrives as
    // plain text.
    box->setTabChangesFocus(true);
    box->setAcceptRichText(false);
    // Typing stops at the observation's character limit; observationEnter has to cope with its
    // padding being cut short by this.
    LimitCharacters(box, CommercialActionSql::ObservationMaxCharacters);
    // The box is sized to one piece width and five lines, and the vertical scroll bar is always
    // shown for longer text.
    FitColumns(box, CommercialActionSql::ObservationPieceWidth, 5);
    return box;
}

// The status line's hint of each control, and the order Enter walks the fields.
void frmMovXaAcc::registerHints()
{
    // Each control is paired with the hint the status line shows for it; the grid's hint also
    // names F2, which copies the selection.
    const std::pair<QWidget*, QString> hints[] = {
        {txtCodigoEmpresaInicial, QStringLiteral("Informe o código do Cliente. F2 - Consulta Empresas.")},
        {txtCodigoEmp, QStringLiteral("Informe o código da Empresa. F2 - Consulta Empresas. ")},
        {txtUnidade, QStringLiteral("Informe o Código da unidade da empresa. F2- Consulta Unidades.")},
        {txtTipoAcao, QStringLiteral("Código da Ação Comercial. F2 - Consulta Tipos de Ação Comercial.")},
        {txtCodigoEmpresa, QStringLiteral("Informe o código do Promotor. F2 - Consulta Empresas.")},
        {txtDataIni, QStringLiteral("Informe a data inicial do período. F2 para Consultar o Calendário.")},
        {txtDataFim, QStringLiteral("Informe a data final do período. F2 para Consultar o Calendário.")},
        {txtFamiliaV, QStringLiteral("Código da Família de Vendas. F2 - Consulta Família de Vendas.")},
        {txtObservacoes, QStringLiteral("Informe quaisquer observações e comentários.")},
        {grdconsulta, QStringLiteral("Selecione o registro para alteração, selecione a coluna para ordenação. F2-Copia "
                                     "seleção")},
    };
    for (const auto& [control, hint] : hints)
        RegisterField(control, hint);
    // The three record buttons' hints, in the order include, delete, change.
    registerRecordButtonHints(*this, {QStringLiteral("Incluir uma nova Ação Comercial no Cliente."), QStringLiteral("Excluir Ação Comercial no Cliente."),
                                      QStringLiteral("Alterar Ação Comercial no Cliente.")});

    // Enter walks these eight fields in form order. The observation is left out because Enter
    // there pads a line instead of moving on.
    enterPath_ = {txtCodigoEmpresaInicial, txtCodigoEmp, txtUnidade, txtTipoAcao, txtCodigoEmpresa,
                  txtDataIni,              txtDataFim,   txtFamiliaV};
    // Entering any of these seven key fields undoes its confirmation. The sales family is not
    // among them, so going back to it keeps the write buttons as they are.
    keyFields_ = {txtCodigoEmpresaInicial, txtCodigoEmp, txtUnidade, txtTipoAcao, txtCodigoEmpresa,
                  txtDataIni,              txtDataFim};
    setTabOrder(txtFamiliaV, txtObservacoes);
}

void frmMovXaAcc::connectControls()
{
    connect(grdconsulta, &FlexGrid::headerClicked, this, &frmMovXaAcc::grdconsulta_HeaderClick);
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, [this](int row, int) { grdconsulta_DblClick(row); });
    connect(cmdAnterior, &QPushButton::clicked, this, [this] { navigate(CommercialActionSql::Direction::Previous); });
    connect(cmdProximo, &QPushButton::clicked, this, [this] { navigate(CommercialActionSql::Direction::Next); });
    connect(cmdIncluir, &QPushButton::clicked, this, &frmMovXaAcc::cmdIncluir_Click);
    connect(cmdAlterar, &QPushButton::clicked, this, &frmMovXaAcc::cmdAlterar_Click);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmMovXaAcc::cmdExcluir_Click);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmMovXaAcc::cmdLimpar_Click);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
}

QLayout* frmMovXaAcc::buildButtons()
{
    // Creates the cmd buttons that setButtons, moveAfter and connectControls use; buildControls
    // calls this before connectControls for that reason.
    CreateRecordButtons(this, *this);
    return RecordButtonRow(*this, {}, ButtonSpacing::Even);
}

bool frmMovXaAcc::load()
{
    // The busy cursor stays for the whole load. The screen starts with all write buttons off, and
    // the load fails only when the grid's database step reports Ended.
    BusyCursor busy;
    ApplyStandardCaption();
    setButtons(Buttons::AllOff);
    return RunDbStep([this] { refreshGrid(); }) != DbStep::Ended;
}

// NewAction enables only Incluir; Loaded enables Alterar and Excluir; AllOff enables none. No
// state enables all three.
void frmMovXaAcc::setButtons(Buttons state)
{
    cmdIncluir->setEnabled(state == Buttons::NewAction);
    cmdAlterar->setEnabled(state == Buttons::Loaded);
    cmdExcluir->setEnabled(state == Buttons::Loaded);
}

// Reads the state back from the buttons themselves, checking Incluir first, so it agrees with
// whatever last enabled or disabled them.
frmMovXaAcc::Buttons frmMovXaAcc::buttons() const
{
    if (cmdIncluir->isEnabled())
        return Buttons::NewAction;
    return cmdAlterar->isEnabled() ? Buttons::Loaded : Buttons::AllOff;
}

// The caption of a key field turns red once its code was checked, and back when the user returns to it.
void frmMovXaAcc::setConfirmed(QWidget* field, bool confirmed)
{
    // The sales family and the observation have no caption here, so calling this for them changes
    // nothing.
    QLabel* caption = nullptr;
    if (field == txtCodigoEmpresaInicial)
        caption = lblCodigoEmpresaInicial;
    else if (field == txtCodigoEmp)
        caption = lblCodigoEmp;
    else if (field == txtUnidade)
        caption = lblUnidade;
    else if (field == txtTipoAcao)
        caption = lblGrupo;
    else if (field == txtCodigoEmpresa)
        caption = lblCodigoEmpresa;
    else if (field == txtDataIni)
        caption = lblDataIni;
    else if (field == txtDataFim)
        caption = Label2;
    if (caption)
        caption->setStyleSheet(confirmed ? QStringLiteral("color: red;") : QString());
}

void frmMovXaAcc::moveAfter(QWidget* field)
{
    // While a check runs silently under validating(), passing it must not move the focus away from
    // where the caller wants it.
    if (validating_)
        return;
    // Fields outside the Enter path, such as the observation, leave the focus where it is.
    const qsizetype at = enterPath_.indexOf(field);
    if (at < 0)
        return;
    if (at + 1 < enterPath_.size()) {
        enterPath_[at + 1]->setFocus(Qt::TabFocusReason);
        return;
    }
    // After the sales family: the write the screen offers, or Fim.
    QPushButton* next = cmdIncluir->isEnabled() ? cmdIncluir : cmdAlterar->isEnabled() ? cmdAlterar : cmdFim;
    next->setFocus(Qt::TabFocusReason);
}

bool frmMovXaAcc::enterPressed(QWidget* field)
{
    // Enter in the observation is always consumed. With Ctrl held nothing is added; otherwise the
    // current line is padded out.
    if (field == txtObservacoes) {
        if (!(QGuiApplication::keyboardModifiers() & Qt::ControlModifier))
            observationEnter();
        return true;  // a bare line feed is no line of its own
    }
    // Returning false lets the base screen handle Enter in controls outside the path, such as the
    // grid.
    if (!enterPath_.contains(field))
        return false;
    // The field's check runs as one database step. A failing check has already put the focus back
    // on the field through warn, and Enter is consumed either way.
    RunDbStep([&] {
        bool passed = false;
        if (field == txtCodigoEmpresaInicial)
            passed = checkClient();
        else if (field == txtCodigoEmp)
            passed = checkServingCompany();
        else if (field == txtUnidade)
            passed = checkUnit();
        else if (field == txtTipoAcao)
            passed = checkActionType();
        else if (field == txtCodigoEmpresa)
            passed = checkPromoter();
        else if (field == txtDataIni)
            passed = checkStartDate();
        else if (field == txtDataFim)
            passed = checkEndDate();
        else if (field == txtFamiliaV)
            passed = checkFamily();
        if (passed)
            moveAfter(field);
    });
    return true;
}

// Enter in the observation: blanks up to the next 55-column line, the caret before the last of them.
void frmMovXaAcc::observationEnter()
{
    // Padding rebuilds the whole text, so the caret has to be placed again afterwards.
    const QString padded = CommercialActionSql::PadObservationLine(txtObservacoes->toPlainText());
    txtObservacoes->setPlainText(padded);
    QTextCursor cursor = txtObservacoes->textCursor();
    // The field may have refused the padding beyond its limit.
    cursor.setPosition(std::clamp(int(padded.size()) - 1, 0, txtObservacoes->document()->characterCount() - 1));
    txtObservacoes->setTextCursor(cursor);
}

bool frmMovXaAcc::f2Pressed(QWidget* field)
{
    Services& s = services();
    // Client and promoter codes both open the company search as a modal dialog.
    if (field == txtCodigoEmpresaInicial || field == txtCodigoEmpresa) {
        frmBuscaCFT search(s, this);
        search.exec();
    } else if (field == txtCodigoEmp) {
        Lookup::Show(s, field, QStringLiteral("Selecione uma Empresa"), CommercialActionSql::ServingCompanyList());
    } else if (field == txtUnidade) {
        // The unit list is filtered by the serving company field's current text.
        Lookup::Show(s, field, QStringLiteral("Selecione uma Unidade"), CommercialActionSql::UnitList(txtCodigoEmp->text()));
    } else if (field == txtTipoAcao) {
        Lookup::Show(s, field, QStringLiteral("Selecione uma Ação Comercial"), CommercialActionSql::ActionTypeList());
    } else if (field == txtFamiliaV) {
        Lookup::Show(s, field, QStringLiteral("Selecione uma Família de Vendas"), CommercialActionSql::FamilyList());
    } else if (field == txtDataIni || field == txtDataFim) {
        // Both date fields are MaskedEdit, so the cast holds; the calendar opens for the field
        // that received F2.
        PickDate(s, static_cast<MaskedEdit*>(field));
    } else if (field == grdconsulta) {
        CopyGridSelection(*grdconsulta);
    } else {
        return false;
    }
    return true;
}

bool frmMovXaAcc::eventFilter(QObject* watched, QEvent* event)
{
    // Focus changes of the watched widgets go to the screen's own handlers, and the event is still
    // passed on to the base filter afterwards.
    if (event->type() == QEvent::FocusIn)
        fieldEntered(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
    else if (event->type() == QEvent::FocusOut)
        fieldLeft(static_cast<QWidget*>(watched));
    return ChildScreen::eventFilter(watched, event);
}

// The user going to a key field (by Tab, the mouse or Enter) has to confirm it again before an action
// can be written; the screen itself giving a field the focus, or the window being activated again,
// does not count.
void frmMovXaAcc::fieldEntered(QWidget* field, Qt::FocusReason reason)
{
    if (!keyFields_.contains(field) || reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason ||
        reason == Qt::PopupFocusReason)
        return;
    DisableEditButtons();
    setConfirmed(field, false);
}

void frmMovXaAcc::fieldLeft(QWidget* field)
{
    // A date typed with a two-digit year leaves six digits; they are expanded to the full eight
    // when the field loses focus.
    if (field == txtDataIni || field == txtDataFim) {
        auto* date = static_cast<MaskedEdit*>(field);
        if (date->digits().size() == 6)
            date->setDigits(ExpandShortDate(date->digits()));
    }
}
