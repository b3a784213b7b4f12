/*
 * Builds the company e-mail screen: a kind combo, a company code and an address form the key, with
 * a contact name and two flags, above a grid of the company's addresses and the record buttons.
 * Focus entering a key field clears the confirmation marks from that field onwards and disables
 * the edit buttons. Enter in a key field runs its check in frmTabXaEEmChecks.cpp, and that check
 * enables the buttons the stored rows allow. F2 opens the company search or copies the grid
 * selection, and F1 opens the help file. The constructor only builds and wires the controls; load
 * fills the grid.
 */
#include "frmTabXaEEm.h"

#include "parts/frmBuscaCFT.h"
#include "platform/HelpFiles.h"
#include "core/ReportError.h"
#include "widgets/ButtonFocus.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/RecordButtons.h"
#include "widgets/ScreenControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Passed to ChildScreen as the screen's help context, and written out in full as the help file's
// name in f1Pressed.
constexpr int HelpContext = 1017;

// Pixel width for `characters` average characters of the field's font, plus a fixed 16 pixels. For
// example, an average width of 7 and 6 characters gives 7 * 6 + 16 = 58.
int fieldWidth(const QWidget* field, int characters)
{
    return field->fontMetrics().averageCharWidth() * characters + 16;
}

}  // namespace

// The object name, the title and the help context go to the screen base.
frmTabXaEEm::frmTabXaEEm(Services& services, QWidget* parent)
    : ChildScreen(QStringLiteral("frmTabXaEEm"), QStringLiteral("Emails da Empresa"), HelpContext, services, parent)
{
    // Only builds and connects the controls; no database read happens before load.
    buildControls();
}

void frmTabXaEEm::buildControls()
{
    lblTipoEmpresa = CaptionLabel(this, QStringLiteral("Tipo"), QStringLiteral("lblTipoEmpresa"));
    txtTipoEmpresa = new QComboBox(this);
    txtTipoEmpresa->setEditable(true);
    // Typed text is never added to the list; CheckKind decides whether it is a valid kind.
    txtTipoEmpresa->setInsertPolicy(QComboBox::NoInsert);
    // The same five letters the kind warning in CheckKind lists.
    txtTipoEmpresa->addItems({QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("T"), QStringLiteral("R"),
                              QStringLiteral("O")});
    // Index -1 leaves the combo blank, so a kind has to be picked or typed before the key can be
    // confirmed.
    txtTipoEmpresa->setCurrentIndex(-1);
    NameControl(txtTipoEmpresa, QStringLiteral("txtTipoEmpresa"), QStringLiteral("Tipo"));
    // The company search writes the chosen kind into the text box of this name.
    txtTipoEmpresa->lineEdit()->setObjectName(QStringLiteral("txtTipoEmpresa"));
    // Two characters plus 24 more pixels than the line-edit rule gives, so the combo is wider than
    // a plain two-character field.
    txtTipoEmpresa->setFixedWidth(fieldWidth(txtTipoEmpresa, 2) + 24);
    lblTipoEmpresa->setBuddy(txtTipoEmpresa);
    RegisterField(txtTipoEmpresa, QStringLiteral("Escolha um dos tipos de Empresa"));

    lblCodigoEmpresa = CaptionLabel(this, QStringLiteral("Código"), QStringLiteral("lblCódigoEmpresa"));
    txtCodigoEmpresa = NamedLineEdit(this, QStringLiteral("txtCódigoEmpresa"), QStringLiteral("Código"),
                                     CompanyEmailSql::CodeWidth);
    txtCodigoEmpresa->setFixedWidth(fieldWidth(txtCodigoEmpresa, 6));
    lblCodigoEmpresa->setBuddy(txtCodigoEmpresa);
    RegisterField(txtCodigoEmpresa, QStringLiteral("Informe o Código da Empresa. F2- Consulta Empresa."));

    auto* lblNome = CaptionLabel(this, QStringLiteral("Nome"), QStringLiteral("lblNome"));
    // A read-only display as wide as 40 characters; CheckCode and LoadCompany put the company's
    // name here.
    lblNomeEmpresa = DisplayLabel(this, QStringLiteral("lblNomeEmpresa"), fieldWidth(txtCodigoEmpresa, 40));

    lblEmail = CaptionLabel(this, QStringLiteral("Email"), QStringLiteral("lblEmail"));
    txtEmail = NamedLineEdit(this, QStringLiteral("txtEmail"), QStringLiteral("Email"), CompanyEmailSql::AddressWidth);
    // At least as wide as the full address width in characters, so a padded address stays visible.
    txtEmail->setMinimumWidth(fieldWidth(txtEmail, CompanyEmailSql::AddressWidth));
    lblEmail->setBuddy(txtEmail);
    RegisterField(txtEmail, QStringLiteral("Informe o email"));

    auto* Label22 = CaptionLabel(this, QStringLiteral("Nome"), QStringLiteral("Label22"));
    txtNomeEmail = NamedLineEdit(this, QStringLiteral("txtNomeEmail"), QStringLiteral("Nome"), CompanyEmailSql::NameWidth);
    txtNomeEmail->setMinimumWidth(fieldWidth(txtNomeEmail, CompanyEmailSql::NameWidth));
    Label22->setBuddy(txtNomeEmail);
    RegisterField(txtNomeEmail, QStringLiteral("Informe o nome do responsavél pelo email informado"));

    chkEnvio = new QCheckBox(QStringLiteral("Envio"), this);
    NameControl(chkEnvio, QStringLiteral("chkEnvio"), QStringLiteral("Envio"));
    chkResposta = new QCheckBox(QStringLiteral("Resposta"), this);
    NameControl(chkResposta, QStringLiteral("chkResposta"), QStringLiteral("Resposta"));
    // Both flags start checked; cmdLimpar_Click and LoadCompany restore this default when no
    // address is shown.
    chkEnvio->setChecked(true);
    chkResposta->setChecked(true);

    // Labels go in column 0 and fields in column 1. The kind, code and name share row 0, and the
    // contact name and flags share row 2.
    auto* fields = new QGridLayout;
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(txtTipoEmpresa);
    keyRow->addSpacing(12);
    keyRow->addWidget(lblCodigoEmpresa);
    keyRow->addWidget(txtCodigoEmpresa);
    keyRow->addSpacing(12);
    keyRow->addWidget(lblNome);
    keyRow->addWidget(lblNomeEmpresa, 1);
    fields->addWidget(lblTipoEmpresa, 0, 0);
    fields->addLayout(keyRow, 0, 1);
    fields->addWidget(lblEmail, 1, 0);
    fields->addWidget(txtEmail, 1, 1, Qt::AlignLeft);
    fields->addWidget(Label22, 2, 0);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(txtNomeEmail);
    nameRow->addSpacing(12);
    nameRow->addWidget(chkEnvio);
    nameRow->addWidget(chkResposta);
    nameRow->addStretch();
    fields->addLayout(nameRow, 2, 1);
    // Only the field column takes extra width.
    fields->setColumnStretch(1, 1);

    grdconsulta = ScreenGrid(this);
    grdconsulta->setMinimumSize(640, 220);
    RegisterField(grdconsulta,
                  QStringLiteral("Selecione o registro para alteração, selecione a coluna para ordenação. F2-Copia seleção"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(grdconsulta, 1);
    // buildButtons creates the record buttons here, before connectControls uses them.
    layout->addLayout(buildButtons());
    layout->addWidget(createStatusLabel());
    // The size is fixed at the layout's preferred size, but never smaller than 720 by 430.
    setFixedSize(sizeHint().expandedTo(minimumSizeHint()).expandedTo(QSize(720, 430)));
    // This must come last, because it connects the buttons created by buildButtons above.
    connectControls();
}
// The record buttons with their hints, in their row.
QLayout* frmTabXaEEm::buildButtons()
{
    // Creates the record buttons (cmdIncluir, cmdAlterar and the rest) that connectControls and
    // SetActionButtons use. The three hints below follow the order Incluir, Excluir, Alterar.
    CreateRecordButtons(this, *this);
    registerRecordButtonHints(*this, {QStringLiteral("Incluir Email para a Empresa."),
                                      QStringLiteral("Excluir Email para a Empresa."),
                                      QStringLiteral("Alterar Email para a Empresa.")});
    // The edit buttons stay off until a key check enables them.
    DisableEditButtons();
    return RecordButtonRow(*this);
}

void frmTabXaEEm::connectControls()
{
    // The editable combo's own line edit can take focus by itself, so both get the filter that
    // isKindField recognises.
    txtTipoEmpresa->installEventFilter(this);
    txtTipoEmpresa->lineEdit()->installEventFilter(this);
    txtCodigoEmpresa->installEventFilter(this);
    txtEmail->installEventFilter(this);

    // Incluir saves as an insert and Alterar as an update; Save validates the whole key first.
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { Save(true); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { Save(false); });
    connect(cmdExcluir, &QPushButton::clicked, this, &frmTabXaEEm::cmdExcluir_Click);
    // Anterior walks backwards and Próximo forwards.
    connect(cmdAnterior, &QPushButton::clicked, this, [this] { Walk(true); });
    connect(cmdProximo, &QPushButton::clicked, this, [this] { Walk(false); });
    connect(cmdLimpar, &QPushButton::clicked, this, &frmTabXaEEm::cmdLimpar_Click);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
    connect(grdconsulta, &FlexGrid::headerClicked, this, &frmTabXaEEm::grdconsulta_HeaderClick);
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, &frmTabXaEEm::grdconsulta_DblClick);
}

// Fills the grid for whatever the key fields hold; at first the kind and code are blank. The
// result is the grid fill's result.
bool frmTabXaEEm::load()
{
    ApplyStandardCaption();
    return FillGrid();
}

bool frmTabXaEEm::isKindField(QObject* object) const
{
    // The kind counts whether the focus or the Enter comes from the combo or from its line edit.
    return object == txtTipoEmpresa || object == txtTipoEmpresa->lineEdit();
}

bool frmTabXaEEm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Focus coming back with the window (after a message box or a list) is no new entry.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // For example, closing a warning box gives the field back with ActiveWindowFocusReason, so
        // its confirmation mark survives. A setFocus() call counts as a new entry.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (isKindField(watched))
                KeyFieldEntered(0);
            else if (watched == txtCodigoEmpresa)
                KeyFieldEntered(1);
            else if (watched == txtEmail)
                KeyFieldEntered(2);
        }
    }
    // The filter never consumes the event; the screen base still sees it.
    return ChildScreen::eventFilter(watched, event);
}

// Any change of the key has to be confirmed again with Enter.
void frmTabXaEEm::KeyFieldEntered(int position)
{
    // Entering the code (position 1) unmarks the code and address captions but keeps the kind's
    // mark, because only the fields from the one entered onwards need confirming again.
    DisableEditButtons();
    // The order here must match the positions 0, 1 and 2 used by eventFilter.
    QLabel* captions[] = {lblTipoEmpresa, lblCodigoEmpresa, lblEmail};
    for (int i = position; i < 3; ++i)
        MarkCaption(captions[i], false);
}

// True means this screen handled the Enter itself.
bool frmTabXaEEm::enterPressed(QWidget* field)
{
    if (isKindField(field)) {
        CheckKind();
        return true;
    }
    if (field == txtCodigoEmpresa) {
        CheckCode();
        return true;
    }
    if (field == txtEmail) {
        CheckAddress();
        return true;
    }
    if (field == txtNomeEmail) {
        // Enter on the contact name ends the entry and moves on to the buttons.
        FocusNextButton();
        return true;
    }
    return false;  // a button: the screen base presses it
}

void frmTabXaEEm::FocusNextButton()
{
    // Focus goes to Incluir if it is enabled, else to Alterar, else to Fim.
    FocusFirstEnabled({cmdIncluir, cmdAlterar}, cmdFim);
}

bool frmTabXaEEm::f2Pressed(QWidget* field)
{
    if (isKindField(field) || field == txtCodigoEmpresa) {
        // The choice comes back with an Enter in the code field, which checks the company.
        txtCodigoEmpresa->setFocus(Qt::OtherFocusReason);
        frmBuscaCFT search(services(), this);
        // The search dialog is modal; the screen waits here until it closes.
        search.exec();
    } else if (field == grdconsulta) {
        CopyGridSelection(*grdconsulta);
    }
    // F2 is reported as handled on every field, even where it does nothing.
    return true;
}

// The help topic of this screen is the help number of its menu item written in full.
void frmTabXaEEm::f1Pressed()
{
    // Without a desktop service, F1 does nothing.
    if (!services().desktop)
        return;
    const QString file = HelpFiles::Find(services().desktop->programFolder(), QString::number(HelpContext));
    // A help file that is not found is ignored silently; only a found file that fails to open is
    // reported, with error 53.
    if (!file.isEmpty() && !services().desktop->openWithDefaultProgram(file))
        reportError(ErrorInfo{53, QStringLiteral("Não foi possível abrir %1").arg(file), QStringLiteral("Ajuda")},
                    QStringLiteral("Erro na Instalação do Aplicativo"));
}

QString frmTabXaEEm::kind() const
{
    // The text as typed, not trimmed and not checked against the list; the checks trim it.
    return txtTipoEmpresa->currentText();
}

void frmTabXaEEm::setKind(const QString& kind)
{
    // Sets the combo's text even when it is not one of the five list entries.
    txtTipoEmpresa->setEditText(kind);
}

void frmTabXaEEm::SetActionButtons(bool absent)
{
    // All three edit buttons are disabled first, so a failed rights check leaves every edit button
    // off.
    DisableEditButtons();
    if (!rights_)
        return;  // the addresses can be looked at, not changed
    // No stored address enables Incluir alone; a stored one enables Alterar and Excluir.
    cmdIncluir->setEnabled(absent);
    cmdAlterar->setEnabled(!absent);
    cmdExcluir->setEnabled(!absent);
}

// Returns false so that a check can end with `return warn(...)`.
bool frmTabXaEEm::warn(QWidget* field, const QString& text)
{
    message(text, MessageIcon::Warning);
    (parentWidget() ? parentWidget() : this)->raise();
    // This focus has OtherFocusReason, so the event filter treats it as a new entry and unmarks
    // that field's caption onwards.
    field->setFocus();
    return false;
}

// Clears the code, the address and its details, but keeps the chosen kind.
void frmTabXaEEm::cmdLimpar_Click()
{
    DisableEditButtons();
    txtEmail->clear();
    txtNomeEmail->clear();
    chkEnvio->setChecked(true);
    chkResposta->setChecked(true);
    txtCodigoEmpresa->clear();
    lblNomeEmpresa->clear();
    // With the code blank, the grid is refilled for a blank company.
    FillGrid();
    txtTipoEmpresa->setFocus(Qt::OtherFocusReason);
    // Called explicitly as well, because setFocus sends no FocusIn when the combo already has the
    // focus.
    KeyFieldEntered(0);
}
