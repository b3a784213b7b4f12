/*
 * Builds and drives the occurrence register screen: a company block with key fields, counters and
 * company details, an occurrence block of edits, a hidden result grid and a row of buttons.
 * Handlers are wired to those widgets. Enter runs the check for a field on enterPath_, F2 and F3
 * open lookups, and leaving a field tidies its text. setButtons enables the record and
 * child-screen buttons from one screen state, and the user refocusing a key field drops every
 * button back to off. Resposta, Acompanhamento and Email hand the current field values to a child
 * screen.
 */
#include "frmMovXaOcor.h"

#include "FollowUpSql.h"
#include "frmMovXaAco.h"
#include "frmMovXaRes.h"


#include "core/Dates.h"
#include "core/Characters.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/SqlQuote.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "db/DbError.h"
#include "parts/GetDate.h"
#include "parts/Lookup.h"
#include "parts/frmBuscaCFT.h"
#include "parts/frmGridAplicacao.h"
#include "parts/OccurrenceMail.h"
#include "parts/ScreenRegistry.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/MaskedEdit.h"
#include "widgets/OneLineText.h"
#include "widgets/ScreenControls.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// ChildScreen gets the screen name, title and an id; lookups_ gets a callback through which it can
// ask the main window to close.
frmMovXaOcor::frmMovXaOcor(Services& services, QWidget* parent)
    : ChildScreen(QStringLiteral("frmMovXaOcor"), QStringLiteral("Cadastro de Ocorrências"), 1021, services, parent),
      lookups_(services, [this] { emit mainWindowCloseRequested(); })
{
    // Runs before any signal can reach a handler, so every widget pointer the handlers use is
    // already set.
    buildControls();
}

void frmMovXaOcor::buildControls()
{
    // Top to bottom: company block, occurrence block, grid, buttons, status label.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(buildCompanyBlock());
    layout->addWidget(buildOccurrenceBlock());

    // The grid starts hidden and gets stretch factor 1, so it takes the spare height once shown.
    grdconsulta = ScreenGrid(this);
    grdconsulta->setMinimumHeight(170);
    grdconsulta->hide();
    layout->addWidget(grdconsulta, 1);
    layout->addLayout(buildButtons());
    layout->addWidget(createStatusLabel());
    // Fixed size, so the layout never has to cope with resizing.
    setFixedSize(1010, 760);

    // Each control is paired with its help text; the loop below registers the pairs in this order.
    const std::pair<QWidget*, QString> hints[] = {
        {txtTipoEmpresaInicial, QStringLiteral("Informe o tipo de Empresa Inicial")},
        {txtCodigoEmpresaInicial, QStringLiteral("Informe o Código de Empresa inicial. F2 - Consulta Empresas")},
        {txtOcorrencia, QStringLiteral("Informe o Número da Ocorrência. F2 - Consulta Ocorrências")},
        {txtDescricao, QStringLiteral("Informe a Descrição da Ocorrência ")},
        {txtCadastro, QStringLiteral("Informe a data de cadastramento da Ocorrencia. F2 - Consulta o Calendário.")},
        {txtInicio, QStringLiteral("Informe a hora.")},
        {txtEmpresa, QStringLiteral("Informe o código da Empresa. F2 - Consulta Empresas. ")},
        {txtUnidade, QStringLiteral("Informe o Código da unidade da ocorrência. F2 - Consulta Unidades.")},
        {txtAplicacao, QStringLiteral("Informe o Código da Aplicação. F2 - Consulta Aplicações. F3 - Consulta "
                                      "Aplicações da Empresa")},
        {txtTipo, QStringLiteral("Informe o Tipo de Ocorrência. F2 - Consulta Tipos de Ocorrência.")},
        {txtStatus, QStringLiteral("Informe o Status da Ocorrência. F2 - Consulta os códigos de status.")},
        {txtPrevista, QStringLiteral("Informe a data de previsão de retorno para a Ocorrência. F2 - Consulta o "
                                     "Calendário.")},
        {txtFim, QStringLiteral("Informe a hora.")},
        {txtRespOcor, QStringLiteral("Informe o Responsável da Ocorrência.")},
        {txtResponsavel, QStringLiteral("Informe a matrícula do Responsável. F2 - Consulta Matrículas")},
        {txtObservacoes, QStringLiteral("Informe quaisquer observações e comentários sobre a Ocorrência")},
        {txtConclusao, QStringLiteral("Informe a data de conclusão da Ocorrencia. F2 - Consulta o Calendário.")},
        {grdconsulta, QStringLiteral("Selecione a Ocorrência a verificar, para ordenar selecione a coluna do campo "
                                     "desejado. F2-Copia seleção")},
        {cmdResposta, QStringLiteral("Cadastrar anexos da Ocorrência")},
    };
    for (const auto& [control, hint] : hints)
        RegisterField(control, hint);
    // The three record-button texts are passed in the order include, delete, change.
    registerRecordButtonHints(*this, {QStringLiteral("Incluir uma nova Ocorrência no cadastro"), QStringLiteral("Excluir uma Ocorrência no cadastro"),
                                      QStringLiteral("Alterar os dados de uma Ocorrência no cadastro")});
    // These two buttons are registered with no help text.
    RegisterField(cmdAcompanhamento, {});
    RegisterField(cmdEmail, {});

    // Order Enter walks through in moveAfter; txtConclusao is not on it and gets its own jump, and
    // txtObservacoes is last, so Enter there moves nowhere. Example: Enter on txtFim (index 12)
    // focuses txtRespOcor (index 13).
    enterPath_ = {txtTipoEmpresaInicial, txtCodigoEmpresaInicial, txtOcorrencia, txtDescricao, txtCadastro,
                  txtInicio, txtEmpresa, txtUnidade, txtAplicacao, txtTipo, txtStatus, txtPrevista, txtFim,
                  txtRespOcor, txtResponsavel, txtObservacoes};
    // Editing the company key in the header runs companyKeyEdited.
    connect(companyHeader_, &CompanyHeader::keyEdited, this, &frmMovXaOcor::companyKeyEdited);
    connect(grdconsulta, &FlexGrid::headerClicked, this, &frmMovXaOcor::grdconsulta_HeaderClick);
    // Only the row of a double-click is passed on; the column is dropped.
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, [this](int row, int) { grdconsulta_DblClick(row); });
    // Previous and next share one handler that differs only by direction.
    connect(cmdAnterior, &QPushButton::clicked, this, [this] { navigate(OccurrenceSql::Direction::Previous); });
    connect(cmdProximo, &QPushButton::clicked, this, [this] { navigate(OccurrenceSql::Direction::Next); });
    connect(cmdIncluir, &QPushButton::clicked, this, &frmMovXaOcor::cmdIncluir_Click);
    connect(cmdAlterar, &QPushButton::clicked, this, &frmMovXaOcor::cmdAlterar_Click);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmMovXaOcor::cmdExcluir_Click);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmMovXaOcor::cmdLimpar_Click);
    // Each click builds a new child screen; openEntryScreen fills it from the current fields.
    connect(cmdAcompanhamento, &QPushButton::clicked, this, [this] { openEntryScreen(new frmMovXaAco(services())); });
    connect(cmdResposta, &QPushButton::clicked, this, [this] { openEntryScreen(new frmMovXaRes(services())); });
    connect(cmdEmail, &QPushButton::clicked, this, &frmMovXaOcor::openEmail);
    // Fim closes this screen.
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
}

// Lays out a 14-column grid. Row 0 holds the header and the commercial-action label, row 1 the
// counters and status, row 2 address and CNPJ/CPF, row 3 seller and last order and invoice, row 4
// the dates. Columns 4 and 11 take spare width 2:1.
QWidget* frmMovXaOcor::buildCompanyBlock()
{
    auto* box = new QGroupBox(this);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);

    // The header owns the company type and code fields and the name label; the screen keeps plain
    // pointers to them, so it must be built before they are read.
    companyHeader_ = new CompanyHeader(CompanyHeader::Captions::TypeAndCode, box);
    txtTipoEmpresaInicial = companyHeader_->typeField();
    txtCodigoEmpresaInicial = companyHeader_->codeField();
    lblEmpresa = companyHeader_->nameLabel();

    lblTotalOcorrencias = DisplayLabel(box, QStringLiteral("lblTotalOcorrencias"));
    lblTotalPendentes = DisplayLabel(box, QStringLiteral("lblTotalPendentes"));
    lblTotalEmAtraso = DisplayLabel(box, QStringLiteral("lblTotalEmAtraso"));
    lblTotalConcluidas = DisplayLabel(box, QStringLiteral("lblTotalConcluidas"));
    // Counters are right-aligned, and with autoFillBackground a background colour set on their
    // palette is painted.
    for (QLabel* counter : {lblTotalOcorrencias, lblTotalPendentes, lblTotalEmAtraso, lblTotalConcluidas}) {
        counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        counter->setAutoFillBackground(true);
    }
    // Plain QLabel with its own dark-red bold style, not a DisplayLabel.
    lblAcaoComercial = new QLabel(box);
    NameControl(lblAcaoComercial, QStringLiteral("lblAcaoComercial"));
    lblAcaoComercial->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
    lblEndereco = DisplayLabel(box, QStringLiteral("lblEndereco"));
    lblCNPJ = DisplayLabel(box, QStringLiteral("lblCNPJ"));
    lblCodRepresentante = DisplayLabel(box, QStringLiteral("lblCodRepresentante"));
    lblDescRepresentante = DisplayLabel(box, QStringLiteral("lblDescRepresentante"));
    lblEmpPedido = DisplayLabel(box, QStringLiteral("lblEmpPedido"));
    lblUltPedido = DateLabel(box, QStringLiteral("lblUltPedido"));
    lblEmpNF = DisplayLabel(box, QStringLiteral("lblEmpNF"));
    lblUltNotaF = DateLabel(box, QStringLiteral("lblUltNotaF"));
    lblDataCadastro = DateLabel(box, QStringLiteral("lblDataCadastro"));
    lblDataAtu = DateLabel(box, QStringLiteral("lblDataAtu"));
    lblStatus = DisplayLabel(box, QStringLiteral("lblStatus"));

    g->addWidget(companyHeader_, 0, 0, 1, 9);
    g->addWidget(lblAcaoComercial, 0, 9, 1, 5);

    g->addWidget(CaptionLabel(box, QStringLiteral("Nº de Ocorrências")), 1, 0, 1, 2);
    g->addWidget(lblTotalOcorrencias, 1, 2, 1, 2);
    g->addWidget(CaptionLabel(box, QStringLiteral("Pendentes")), 1, 4);
    g->addWidget(lblTotalPendentes, 1, 5);
    g->addWidget(CaptionLabel(box, QStringLiteral("Em Atraso")), 1, 6);
    g->addWidget(lblTotalEmAtraso, 1, 7);
    g->addWidget(CaptionLabel(box, QStringLiteral("Concluídas")), 1, 8);
    g->addWidget(lblTotalConcluidas, 1, 9);
    g->addWidget(CaptionLabel(box, QStringLiteral("Status")), 1, 10);
    g->addWidget(lblStatus, 1, 11, 1, 3);

    g->addWidget(CaptionLabel(box, QStringLiteral("Endereço")), 2, 0, 1, 2);
    g->addWidget(lblEndereco, 2, 2, 1, 8);
    g->addWidget(CaptionLabel(box, QStringLiteral("CNPJ\\CPF")), 2, 10);
    g->addWidget(lblCNPJ, 2, 11, 1, 3);

    g->addWidget(CaptionLabel(box, QStringLiteral("Vendedor")), 3, 0, 1, 2);
    g->addWidget(lblCodRepresentante, 3, 2, 1, 2);
    g->addWidget(lblDescRepresentante, 3, 4, 1, 2);
    g->addWidget(CaptionLabel(box, QStringLiteral("Emp")), 3, 6);
    g->addWidget(lblEmpPedido, 3, 7);
    g->addWidget(CaptionLabel(box, QStringLiteral("Ult. Pedido")), 3, 8);
    g->addWidget(lblUltPedido, 3, 9);
    g->addWidget(CaptionLabel(box, QStringLiteral("Emp")), 3, 10);
    g->addWidget(lblEmpNF, 3, 11);
    g->addWidget(CaptionLabel(box, QStringLiteral("Ult.Nota Fiscal")), 3, 12);
    g->addWidget(lblUltNotaF, 3, 13);

    g->addWidget(CaptionLabel(box, QStringLiteral("Cadastro")), 4, 0, 1, 2);
    g->addWidget(lblDataCadastro, 4, 2, 1, 2);
    g->addWidget(CaptionLabel(box, QStringLiteral("Ult. Atualização")), 4, 4);
    g->addWidget(lblDataAtu, 4, 5);
    g->setColumnStretch(4, 2);
    g->setColumnStretch(11, 1);
    return box;
}

// Lays out the occurrence fields on an 8-column grid, with columns 4 and 7 taking the spare width.
// Date and time pairs share one cell.
QWidget* frmMovXaOcor::buildOccurrenceBlock()
{
    auto* box = new QGroupBox(this);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);

    txtOcorrencia = NamedLineEdit(box, QStringLiteral("txtOcorrencia"), QStringLiteral("Nº Ocorrência"), 10);
    txtOcorrencia->setMaximumWidth(110);
    txtDescricao = NamedLineEdit(box, QStringLiteral("txtDescricao"), QStringLiteral("Descrição"), 80);
    txtCadastro = MaskedField(box, MaskedEdit::Kind::Date, QStringLiteral("txtCadastro"), QStringLiteral("Data de Cadastro"));
    txtInicio = MaskedField(box, MaskedEdit::Kind::Time, QStringLiteral("txtInicio"), QStringLiteral("Hora de Cadastro"));
    txtConclusao = MaskedField(box, MaskedEdit::Kind::Date, QStringLiteral("txtConclusao"), QStringLiteral("Concluída em:"));
    txtEmpresa = NamedLineEdit(box, QStringLiteral("txtEmpresa"), QStringLiteral("Empresa"), 2);
    txtEmpresa->setMaximumWidth(40);
    lblNomeEmpresa = DisplayLabel(box, QStringLiteral("lblNomeEmpresa"));
    txtUnidade = NamedLineEdit(box, QStringLiteral("txtUnidade"), QStringLiteral("Unidade"), 8);
    txtUnidade->setMaximumWidth(90);
    lblTxtUnidade = DisplayLabel(box, QStringLiteral("lblTxtUnidade"));
    // The object name keeps the accented spelling, unlike the member; anything that finds the
    // control by name must use it.
    txtAplicacao = NamedLineEdit(box, QStringLiteral("txtAplicação"), QStringLiteral("Aplicação"), 15);
    txtAplicacao->setMaximumWidth(140);
    lblTxtAplicacao = DisplayLabel(box, QStringLiteral("lblTxtAplicação"));
    txtTipo = NamedLineEdit(box, QStringLiteral("txtTipo"), QStringLiteral("Tipo"), 10);
    txtTipo->setMaximumWidth(110);
    lblTxtTipo = DisplayLabel(box, QStringLiteral("lblTxtTipo"));
    txtStatus = NamedLineEdit(box, QStringLiteral("txtStatus"), QStringLiteral("Status"), 2);
    txtStatus->setMaximumWidth(40);
    lblTxtStatus = DisplayLabel(box, QStringLiteral("lblTxtStatus"));
    txtPrevista = MaskedField(box, MaskedEdit::Kind::Date, QStringLiteral("txtPrevista"), QStringLiteral("Retorno Previsto em:"));
    txtFim = MaskedField(box, MaskedEdit::Kind::Time, QStringLiteral("txtFim"), QStringLiteral("Hora Prevista"));
    txtRespOcor = NamedLineEdit(box, QStringLiteral("txtRespOcor"), QStringLiteral("Responsável pela Ocorrência"), 20);
    txtResponsavel = NamedLineEdit(box, QStringLiteral("txtResponsavel"), QStringLiteral("Responsável"), 15);
    // Observations use a fixed-width font wrapped at column 55 anywhere in a word, so each visual
    // line holds exactly 55 characters, matching the padding enterPressed applies.
    txtObservacoes = new QTextEdit(box);
    NameControl(txtObservacoes, QStringLiteral("txtObservações"), QStringLiteral("Observações"));
    txtObservacoes->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtObservacoes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtObservacoes->setLineWrapMode(QTextEdit::FixedColumnWidth);
    txtObservacoes->setWordWrapMode(QTextOption::WrapAnywhere);
    txtObservacoes->setLineWrapColumnOrWidth(55);
    // Tab leaves the field instead of inserting a tab, and pasted text arrives as plain text only.
    txtObservacoes->setTabChangesFocus(true);
    txtObservacoes->setAcceptRichText(false);
    // Caps the text at the length OccurrenceSql allows for observations.
    LimitCharacters(txtObservacoes, OccurrenceSql::ObservationMaxCharacters);

    g->addWidget(CaptionLabel(box, QStringLiteral("Nº Ocorrência")), 0, 0);
    g->addWidget(txtOcorrencia, 0, 1);
    g->addWidget(CaptionLabel(box, QStringLiteral("Descrição")), 0, 2);
    g->addWidget(txtDescricao, 0, 3, 1, 5);

    g->addWidget(CaptionLabel(box, QStringLiteral("Data de Cadastro")), 1, 0);
    // Date and time sit side by side in one cell; the stretch keeps them packed to the left.
    auto* registration = new QHBoxLayout;
    registration->addWidget(txtCadastro);
    registration->addWidget(txtInicio);
    registration->addStretch();
    g->addLayout(registration, 1, 1);
    g->addWidget(CaptionLabel(box, QStringLiteral("Empresa")), 1, 2);
    g->addWidget(txtEmpresa, 1, 3);
    g->addWidget(lblNomeEmpresa, 1, 4);
    g->addWidget(CaptionLabel(box, QStringLiteral("Unidade")), 1, 5);
    g->addWidget(txtUnidade, 1, 6);
    g->addWidget(lblTxtUnidade, 1, 7);

    g->addWidget(CaptionLabel(box, QStringLiteral("Concluída em:")), 2, 0);
    g->addWidget(txtConclusao, 2, 1);
    g->addWidget(CaptionLabel(box, QStringLiteral("Aplicação")), 2, 2);
    g->addWidget(txtAplicacao, 2, 3);
    g->addWidget(lblTxtAplicacao, 2, 4, 1, 4);

    g->addWidget(CaptionLabel(box, QStringLiteral("Retorno Previsto em:")), 3, 0);
    auto* forecast = new QHBoxLayout;
    forecast->addWidget(txtPrevista);
    forecast->addWidget(txtFim);
    forecast->addStretch();
    g->addLayout(forecast, 3, 1);
    g->addWidget(CaptionLabel(box, QStringLiteral("Tipo")), 3, 2);
    g->addWidget(txtTipo, 3, 3);
    g->addWidget(lblTxtTipo, 3, 4);
    g->addWidget(CaptionLabel(box, QStringLiteral("Status")), 3, 5);
    g->addWidget(txtStatus, 3, 6);
    g->addWidget(lblTxtStatus, 3, 7);

    g->addWidget(CaptionLabel(box, QStringLiteral("Responsável pela Ocorrência")), 4, 0);
    g->addWidget(txtRespOcor, 4, 1);
    g->addWidget(CaptionLabel(box, QStringLiteral("Responsável")), 4, 2);
    g->addWidget(txtResponsavel, 4, 3, 1, 2);

    g->addWidget(CaptionLabel(box, QStringLiteral("Observações")), 5, 0, Qt::AlignTop | Qt::AlignRight);
    g->addWidget(txtObservacoes, 5, 1, 1, 7);
    // Fixed height keeps the block from growing with the text; the scroll bar is always on
    // instead.
    txtObservacoes->setFixedHeight(80);
    g->setColumnStretch(4, 1);
    g->setColumnStretch(7, 1);
    return box;
}

// Creates the ten buttons; the loop adds them left to right in this order. The & in each caption
// marks its Alt shortcut letter.
QLayout* frmMovXaOcor::buildButtons()
{
    cmdAnterior = NamedButton(this, QStringLiteral("cmdAnterior"), QStringLiteral("A&nterior"));
    cmdProximo = NamedButton(this, QStringLiteral("cmdPróximo"), QStringLiteral("&Próximo"));
    cmdResposta = NamedButton(this, QStringLiteral("cmdResposta"), QStringLiteral("&Resposta"));
    cmdAcompanhamento = NamedButton(this, QStringLiteral("cmdAcompanhamento"), QStringLiteral("A&companhamento"));
    cmdEmail = NamedButton(this, QStringLiteral("cmdEmail"), QStringLiteral("E&mail"));
    cmdIncluir = NamedButton(this, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdExcluir = NamedButton(this, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    cmdAlterar = NamedButton(this, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    cmdLimpar = NamedButton(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdFim = NamedButton(this, QStringLiteral("cmdFim"), QStringLiteral("&Fim"));
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {cmdAnterior, cmdProximo, cmdResposta, cmdAcompanhamento, cmdEmail, cmdIncluir, cmdExcluir,
                           cmdAlterar, cmdLimpar, cmdFim})
        row->addWidget(b);
    return row;
}

// Sets the caption, switches every button off and fills the responsible field with the session
// user as a default; it always reports success.
bool frmMovXaOcor::load()
{
    BusyCursor busy;
    ApplyStandardCaption();
    setButtons(Buttons::AllOff);
    txtResponsavel->setText(Session().UserId);
    return true;
}

// Maps a state to the enabled buttons. AllOff enables none. NewOccurrence enables only Incluir.
// OpenLoaded enables Alterar, Excluir, Acompanhamento, Email and Resposta. ConcludedLoaded enables
// only Acompanhamento. AfterInsert enables Acompanhamento, Email and Resposta.
void frmMovXaOcor::setButtons(Buttons state)
{
    const bool isNew = state == Buttons::NewOccurrence;
    const bool open = state == Buttons::OpenLoaded;
    const bool children = open || state == Buttons::AfterInsert;
    cmdIncluir->setEnabled(isNew);
    cmdAlterar->setEnabled(open);
    cmdExcluir->setEnabled(open);
    cmdAcompanhamento->setEnabled(children || state == Buttons::ConcludedLoaded);
    cmdEmail->setEnabled(children);
    cmdResposta->setEnabled(children);
}

// Does nothing while validating_ is set, so checks run in bulk do not move the focus.
void frmMovXaOcor::moveAfter(QWidget* field)
{
    if (validating_)
        return;
    // A field not on the path gives -1, and nothing moves unless it is txtConclusao.
    const qsizetype at = enterPath_.indexOf(field);
    if (field == txtConclusao)
        txtObservacoes->setFocus();
    else if (at >= 0 && at + 1 < enterPath_.size())
        enterPath_[at + 1]->setFocus(Qt::TabFocusReason);
}

// Enter in the observations reshapes the text; on any field of the path or txtConclusao it runs
// that field's check. Other fields return false.
bool frmMovXaOcor::enterPressed(QWidget* field)
{
    if (field == txtObservacoes) {
        // Enter keeps the text in lines of 55: the caret goes to the start of the next one.
        if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
            return true;
        const QString padded = OccurrenceSql::PadObservationLine(txtObservacoes->toPlainText());
        txtObservacoes->setPlainText(padded);
        QTextCursor cursor = txtObservacoes->textCursor();
        // The field may have refused the padding beyond its limit.
        cursor.setPosition(std::clamp(int(padded.size()) - 1, 0, txtObservacoes->document()->characterCount() - 1));
        txtObservacoes->setTextCursor(cursor);
        return true;
    }
    if (!enterPath_.contains(field) && field != txtConclusao)
        return false;
    // The check runs inside RunDbStep; the lambda takes field by reference and is used at once.
    RunDbStep([&] { checkOnEnter(field); });
    return true;
}

// Opens the lookup that fits the focused field and returns false for any other. Occurrence and
// application lookups use the first character of the company type and the company code.
bool frmMovXaOcor::f2Pressed(QWidget* field)
{
    Services& s = services();
    const QString type = Characters::Left(txtTipoEmpresaInicial->text(), 1);
    const QString code = txtCodigoEmpresaInicial->text();
    if (field == txtCodigoEmpresaInicial) {
        frmBuscaCFT search(s, this);
        search.exec();
    } else if (field == txtOcorrencia) {
        Lookup::Show(s, field, QStringLiteral("Selecione uma Ocorrência"), OccurrenceSql::NumberList(type, code));
    } else if (field == txtEmpresa) {
        Lookup::Show(s, field, QStringLiteral("Selecione uma Empresa"), OccurrenceSql::ServingCompanyList());
    } else if (field == txtUnidade) {
        Lookup::Show(s, field, QStringLiteral("Selecione uma Unidade"), OccurrenceSql::UnitList(txtEmpresa->text()));
    } else if (field == txtAplicacao) {
        // Modal application search with its type option 6 ticked before it opens.
        frmGridAplicacao search(s, this);
        search.checkTipo(6)->setChecked(true);
        search.exec();
    } else if (field == txtStatus) {
        Lookup::Show(s, field, QStringLiteral("Selecione um Status"), OccurrenceSql::StatusList());
    } else if (field == txtTipo) {
        Lookup::Show(s, field, QStringLiteral("Selecione um Tipo de Ocorrência"), OccurrenceSql::TypeList());
    } else if (field == txtResponsavel) {
        Lookup::Show(s, field, QStringLiteral("Selecione uma Matrícula"), OccurrenceSql::UserList());
    } else if (field == txtCadastro || field == txtPrevista || field == txtConclusao) {
        auto* date = static_cast<MaskedEdit*>(field);
        // A blank registration or forecast date first gets its paired time field filled with the
        // server's current time; the conclusion date has no time field.
        if (date->isBlank() && date != txtConclusao) {
            MaskedEdit* time = date == txtCadastro ? txtInicio : txtFim;
            time->setDigits(serverNow().toString(DateFormat::FieldTime));
        }
        PickDate(s, date);
    } else if (field == grdconsulta) {
        // On the grid, F2 copies the selection.
        CopyGridSelection(*grdconsulta);
    } else {
        return false;
    }
    return true;
}

// Only the application field reacts: F3 lists the client company's open applications.
bool frmMovXaOcor::f3Pressed(QWidget* field)
{
    if (field != txtAplicacao)
        return false;
    Lookup::Show(services(), field, QStringLiteral("Selecione uma Aplicação"),
                 OccurrenceSql::OpenApplicationsOfClient(Characters::Left(txtTipoEmpresaInicial->text(), 1),
                                                         txtCodigoEmpresaInicial->text()));
    return true;
}

bool frmMovXaOcor::eventFilter(QObject* watched, QEvent* event)
{
    // The user going back to the key (by Tab, the mouse or Enter) has to confirm it again before the
    // occurrence can be changed; the screen itself placing the focus there after a save does not.
    if (event->type() == QEvent::FocusIn &&
        (watched == txtTipoEmpresaInicial || watched == txtCodigoEmpresaInicial || watched == txtOcorrencia) &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        setButtons(Buttons::AllOff);
    else if (event->type() == QEvent::FocusOut)
        fieldLeft(static_cast<QWidget*>(watched));
    return ChildScreen::eventFilter(watched, event);
}

// Runs on focus-out. Quotes are stripped from the description and the client-responsible text. A
// six-digit date is expanded by ExpandShortDate. The casts rely on the member types of these
// fields.
void frmMovXaOcor::fieldLeft(QWidget* field)
{
    if (field == txtDescricao || field == txtRespOcor) {
        auto* edit = static_cast<QLineEdit*>(field);
        if (edit->text().contains(QLatin1Char('\'')))
            edit->setText(StripQuotes(edit->text()));
    } else if (field == txtCadastro || field == txtPrevista || field == txtConclusao) {
        auto* date = static_cast<MaskedEdit*>(field);
        if (date->digits().size() == 6)
            date->setDigits(ExpandShortDate(date->digits()));
    }
}

void frmMovXaOcor::openEntryScreen(OccurrenceEntryScreen* child)
{
    // The child gets the company key and name, the occurrence number, description and registration
    // date digits, plus the same facts used for e-mails.
    child->setOccurrence({companyHeader_->type(), companyHeader_->code(), lblEmpresa->text(), txtOcorrencia->text(),
                          txtDescricao->text(), txtCadastro->digits(), emailFacts()});
    // The child is placed below this screen only when ShowDependentSibling reports success.
    if (ShowDependentSibling(child))
        child->placeBelowCaller();
}

// Codes come from the edits, but the status and type names come from their labels, so they show
// what the last lookup or load displayed. Date and time digits are joined into one text per
// moment.
SummaryFileRules::Occurrence frmMovXaOcor::emailFacts() const
{
    SummaryFileRules::Occurrence o;
    o.companyType = companyHeader_->type();
    o.companyCode = companyHeader_->code();
    o.companyName = lblEmpresa->text();
    o.number = txtOcorrencia->text();
    o.clientResponsible = txtRespOcor->text();
    o.description = txtDescricao->text();
    o.statusCode = txtStatus->text();
    o.statusName = lblTxtStatus->text();
    o.typeText = lblTxtTipo->text();
    o.registered = SummaryFileRules::DateTimeText(txtCadastro->digits(), txtInicio->digits());
    o.forecast = SummaryFileRules::DateTimeText(txtPrevista->digits(), txtFim->digits());
    o.observation = txtObservacoes->toPlainText();
    return o;
}

void frmMovXaOcor::openEmail()
{
    ChildScreen* child = ScreenRegistry::Create(QStringLiteral("frmMovXaEmail"), services());
    // Anything the registry returns that is not a mail form, including null, is deleted and
    // nothing opens.
    auto* form = dynamic_cast<OccurrenceMailForm*>(child);
    if (!form) {
        delete child;
        return;
    }
    EmailRequest request;
    request.occurrence = emailFacts();
    request.responsible = txtResponsavel->text();
    // The key and database kind are captured by value when the form opens, so editing this screen
    // afterwards does not change which occurrence the sent mail is recorded against.
    request.recordSending = [key = OccurrenceEntrySql::Key{companyHeader_->type(), companyHeader_->code(),
                                                           txtOcorrencia->text()},
                             dbKind = Session().DbKind](const MailSending& sending) {
        return QStringList{FollowUpSql::InsertMailSent(key, sending, dbKind)};
    };
    form->setRequest(request);
    ShowDependentSibling(child);
}
