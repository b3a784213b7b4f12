/*
 * A read-only company details window. It takes the company type and code from two named line edits
 * of the window that opened it and fills labels, locked boxes and an alternative-address grid from
 * CompanyDetailsRules and CompanyDetailsSql. fill first clears everything, then runs one reading
 * step per group through runStep. The chain stops when the company is not found or a step ends the
 * dialog. Filling happens when the window is first shown, each time "Fim" gets the focus back from
 * another control, and after printing. Imprimir renders the window, scaled, onto the printer page.
 */
#include "frmConsEmpDetalhe.h"

#include "CompanyDetailsRules.h"
#include "core/Dates.h"
#include "core/Characters.h"
#include "core/DatabaseStep.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "parts/PrintFrame.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/FocusHints.h"
#include "widgets/GridHelpers.h"
#include "widgets/GridRows.h"
#include "widgets/PrintDialogService.h"
#include "widgets/RescaleScreen.h"
#include "widgets/ScreenControls.h"

#include <QFocusEvent>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

using CompanyDetailsSql::Side;

namespace {

// Twelve columns; the headers are in the same order as the cells built in fillAddresses.
constexpr int AddressColumns = 12;
const char* const AddressHeaders[AddressColumns] = {"Código", "Rua",    "Número", "Complemento",
                                                    "Bairro/Distrito", "Cidade", "UF",     "CEP",
                                                    "Pais",   "CNPJ",   "CPF",    "Insc. Estadual"};

// Creates a sunken, selectable label. Every name given here starts with "lbl", which is how
// clearFields finds these labels.
QLabel* field(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    NameControl(label, name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(20);
    return label;
}

// Used for the bank boxes; clearFields empties every QLineEdit of the window, these included.
QLineEdit* lockedBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    NameControl(box, name);
    ShowOnly(box);
    return box;
}

}  // namespace

frmConsEmpDetalhe::frmConsEmpDetalhe(Services& services, QWidget* caller, QWidget* parent)
    : SuiteDialog(services, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      caller_(caller),
      focusHints_(new FocusHints(this))
{
    NameControl(this, QStringLiteral("frmConsEmpDetalhe"));
    setModal(true);
    buildControls();
    // The caller's object name is kept in a hidden label; clearFields skips it.
    lblPgmChamada->setText(caller ? caller->objectName() : QString());
}

void frmConsEmpDetalhe::buildControls()
{
    lblPgmChamada = new QLabel(this);
    NameControl(lblPgmChamada, QStringLiteral("lblPgmChamada"));
    lblPgmChamada->hide();

    // Made in the order the window shows them, which is the order focus and the tests walk them.
    QGroupBox* registerBox = buildRegister();
    QGroupBox* contacts = buildContacts();
    QGroupBox* holders = buildHolders();
    QGroupBox* collection = buildBankSide(BankSide::Collection);
    QGroupBox* payment = buildBankSide(BankSide::Payment);
    QGroupBox* credit = buildCredit();

    lblTituloGrid = new QLabel(QStringLiteral("Endereços Alternativos"), this);
    NameControl(lblTituloGrid, QStringLiteral("lblTituloGrid"));
    lblTituloGrid->setAlignment(Qt::AlignCenter);
    lblTituloGrid->setFrameShape(QFrame::Panel);
    grdconsulta = new FlexGrid(this);
    NameControl(grdconsulta, QStringLiteral("grdconsulta"));
    // F2 copies the grid selection; the dialog's keyPressEvent swallows any F2 that reaches it.
    CopySelectionOnF2(*grdconsulta);

    cmdImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    // The button's text is passed to NameControl along with its name.
    NameControl(cmdImprimir, QStringLiteral("cmdImprimir"), cmdImprimir->text());
    cmdImprimir->setAutoDefault(false);
    cmdFim = new QPushButton(QStringLiteral("&Fim"), this);
    NameControl(cmdFim, QStringLiteral("cmdFim"), cmdFim->text());
    cmdFim->setAutoDefault(false);
    cmdFim->installEventFilter(this);
    QLabel* status = CreateStatusLabel(this);
    focusHints_->setStatusLabel(status);
    focusHints_->registerField(grdconsulta, QStringLiteral("F2-Copia seleção"));

    auto* middle = new QHBoxLayout;
    middle->addWidget(contacts, 5);
    middle->addWidget(holders, 6);
    auto* banks = new QHBoxLayout;
    banks->addWidget(collection);
    banks->addWidget(payment);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdImprimir);
    buttons->addWidget(cmdFim);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(registerBox);
    layout->addLayout(middle);
    layout->addLayout(banks);
    layout->addWidget(credit);
    layout->addWidget(lblTituloGrid);
    layout->addWidget(grdconsulta, 1);
    layout->addLayout(buttons);
    layout->addWidget(status);
    // The window has a fixed size of 1000 by 720.
    setFixedSize(1000, 720);

    // "Fim" comes first in the tab order.
    setTabOrder(cmdFim, grdconsulta);
    setTabOrder(grdconsulta, cmdImprimir);

    // "Fim" closes the dialog with accept.
    connect(cmdFim, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmConsEmpDetalhe::Imprimir);
}

QGroupBox* frmConsEmpDetalhe::buildRegister()
{
    auto* box = new QGroupBox(this);
    lblTipoEmpresa = field(box, QStringLiteral("lblTipoEmpresa"));
    lblCodigoEmpresa = field(box, QStringLiteral("lblCodigoEmpresa"));
    lblRazaoSocial = field(box, QStringLiteral("lblRazaoSocial"));
    lblNomeAbreviado = field(box, QStringLiteral("lblNomeAbreviado"));
    lblEndereco = field(box, QStringLiteral("lblEndereco"));
    lblCNPJ = field(box, QStringLiteral("lblCNPJ"));
    lblInscricaoMunicipal = field(box, QStringLiteral("lblInscricaoMunicipal"));
    lblInscricaoEstadual = field(box, QStringLiteral("lblInscricaoEstadual"));
    lblDataCadastro = field(box, QStringLiteral("lblDataCadastro"));
    lblDataAtu = field(box, QStringLiteral("lblDataAtu"));
    lblStatus = field(box, QStringLiteral("lblStatus"));
    lblCodigoRep = field(box, QStringLiteral("lblCodigoRep"));
    lblNomeRep = field(box, QStringLiteral("lblNomeRep"));
    lblZonaAtuacao = field(box, QStringLiteral("lblZonaAtuacao"));
    lblTipoComissao = field(box, QStringLiteral("lblTipoComissao"));
    lblCNPJ->setMinimumWidth(140);
    PlaceRows(*new QGridLayout(box), {
        {lblTipoEmpresa, lblCodigoEmpresa, {lblRazaoSocial, 4}, {lblNomeAbreviado, 2}},
        {{u"Endereço", 2}, {lblEndereco, 6}},
        {{u"CNPJ/CPF", 2}, lblCNPJ, u"Inscrição Municipal", lblInscricaoMunicipal, u"Inscrição Estadual",
         {lblInscricaoEstadual, 2}},
        {{u"Cadastro", 2}, lblDataCadastro, u"Ult. Atualização", lblDataAtu, u"Status", {lblStatus, 2}},
        {{u"Representante", 2}, lblCodigoRep, {lblNomeRep, 5}},
        {{u"Zona de Atuação", 2}, {lblZonaAtuacao, 2}, u"Tipo de Comissão", {lblTipoComissao, 3}},
    });
    return box;
}

QGroupBox* frmConsEmpDetalhe::buildContacts()
{
    auto* box = new QGroupBox(QStringLiteral("Contatos"), this);
    auto* grid = new QGridLayout(box);
    PlaceRows(*grid, {{GridCell::Skip(1), {u"(Tel., Cel., Fax)", 3}}});
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        lblContato[i] = field(box, QStringLiteral("lblContato") + n);
        lblFone[i] = field(box, QStringLiteral("lblFone") + n);
        lblTelex[i] = field(box, QStringLiteral("lblTelex") + n);
        // Only the first two contact rows have a fax; lblFax has two entries, and the third row
        // gets a null cell.
        QLabel* fax = i < 2 ? (lblFax[i] = field(box, QStringLiteral("lblFax") + n)) : nullptr;
        PlaceRows(*grid, {{lblContato[i], lblFone[i], lblTelex[i], fax}}, i + 1);
    }
    return box;
}

QGroupBox* frmConsEmpDetalhe::buildHolders()
{
    auto* box = new QGroupBox(QStringLiteral("Titulares"), this);
    auto* grid = new QGridLayout(box);
    PlaceRows(*grid, {{GridCell::Skip(1), {u"(CNPJ/CPF, Tel., EMail)", 3}}});
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        lblTitular[i] = field(box, QStringLiteral("lblTitular") + n);
        lblTitCNPJCPF[i] = field(box, QStringLiteral("lblTitCNPJCPF") + n);
        lblTitFone[i] = field(box, QStringLiteral("lblTitFone") + n);
        lblTitEMail[i] = field(box, QStringLiteral("lblTitEMail") + n);
        lblTitCNPJCPF[i]->setMinimumWidth(130);
        // Wide enough for a formatted mobile number with a space on each side, so the column keeps
        // its width when empty.
        lblTitFone[i]->setMinimumWidth(lblTitFone[i]->fontMetrics().horizontalAdvance(QStringLiteral(" (99)99999-9999 ")));
        PlaceRows(*grid, {{lblTitular[i], lblTitCNPJCPF[i], lblTitFone[i], lblTitEMail[i]}}, i + 1);
    }
    // Names and addresses take the room; tax number and phone keep their own width, also when empty.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(3, 2);
    return box;
}

// The bank data and the last documents of one side: what the company receives (collection) or pays.
QGroupBox* frmConsEmpDetalhe::buildBankSide(BankSide side)
{
    const bool collection = side == BankSide::Collection;
    // The suffix completes each object name, for example "lblBancoCob" or "lblBancoPag".
    const QString suffix = collection ? QStringLiteral("Cob") : QStringLiteral("Pag");
    auto* box = new QGroupBox(collection ? QStringLiteral("Cobrança") : QStringLiteral("Pagamento"), this);
    auto named = [&](const QString& name) { return field(box, name + suffix); };
    auto locked = [&](const QString& name) { return lockedBox(box, name + suffix); };
    QLineEdit* bank = locked(QStringLiteral("lblBanco"));
    QLineEdit* agency = locked(QStringLiteral("lblAgencia"));
    QLineEdit* account = locked(QStringLiteral("lblConta"));
    QLineEdit* form = locked(QStringLiteral("lblCart"));
    QLineEdit* adtBank = locked(QStringLiteral("lblBancoAdt"));
    QLineEdit* adtAgency = locked(QStringLiteral("lblAgenciaAdt"));
    QLineEdit* adtAccount = locked(QStringLiteral("lblContaAdt"));
    QLabel* dateReg = named(QStringLiteral("lblDataReg"));
    QLabel* valueReg = named(QStringLiteral("lblValorReg"));
    QLabel* dateLast = named(QStringLiteral("lblDataUlt"));
    QLabel* valueLast = named(QStringLiteral("lblValorUlt"));
    valueReg->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valueLast->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceRows(*new QGridLayout(box), {
        {GridCell::Skip(1), u"Banco", u"Agência", u"Conta Corr.", collection ? u"Cart." : u"F.Pgto"},
        {GridCell::Skip(1), bank, agency, account, form},
        {u"Adiantamento", adtBank, adtAgency, adtAccount},
        {{collection ? u"Contas a Receber na Empr." : u"Contas a Pagar na Empr.", 5}},
        {u"Ult. Registro", {dateReg, 2}, {valueReg, 2}},
        {collection ? u"Ult. Recebimento" : u"Ult. Pagamento", {dateLast, 2}, {valueLast, 2}},
    });
    if (collection) {
        // Copies the pointers just created into the members of the side being built.
        std::tie(lblBancoCob, lblAgenciaCob, lblContaCob, lblCartCob) = std::tie(bank, agency, account, form);
        std::tie(lblBancoAdtCob, lblAgenciaAdtCob, lblContaAdtCob) = std::tie(adtBank, adtAgency, adtAccount);
        std::tie(lblDataRegCob, lblValorRegCob, lblDataUltCob, lblValorUltCob) =
            std::tie(dateReg, valueReg, dateLast, valueLast);
    } else {
        std::tie(lblBancoPag, lblAgenciaPag, lblContaPag, lblCartPag) = std::tie(bank, agency, account, form);
        std::tie(lblBancoAdtPag, lblAgenciaAdtPag, lblContaAdtPag) = std::tie(adtBank, adtAgency, adtAccount);
        std::tie(lblDataRegPag, lblValorRegPag, lblDataUltPag, lblValorUltPag) =
            std::tie(dateReg, valueReg, dateLast, valueLast);
    }
    return box;
}

QGroupBox* frmConsEmpDetalhe::buildCredit()
{
    auto* box = new QGroupBox(this);
    lblSituacaoCredito = field(box, QStringLiteral("lblSituacaoCredito"));
    lblFaixaCredito = field(box, QStringLiteral("lblFaixaCredito"));
    lblChavePIX = field(box, QStringLiteral("lblChavePIX"));
    lblMercadoCob = field(box, QStringLiteral("lblMercadoCob"));
    PlaceRows(*new QGridLayout(box), {
        {u"Situação de Crédito", lblSituacaoCredito, u"Faixa de Limite de Crédito", lblFaixaCredito},
        {u"Chave PIX Transferência", lblChavePIX, u"Mercado", lblMercadoCob},
    });
    return box;
}

void frmConsEmpDetalhe::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Setting up the title, position and first fill happens on the first show only.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    const SessionValues& s = Session();
    setWindowTitle(QStringLiteral(" Consulta Dados Cadastrais da Empresa - %1 (%2) - %3")
                       .arg(s.UserId.trimmed(), s.CompanyShortName,
                            serverNow().toString(DateFormat::ShownSeconds)));
    if (services_.desktop) {
        const int screenHeight = services_.desktop->screenSize().height();
        // Both coordinates come from the screen height. With a 1080-pixel screen and a 720-pixel
        // window, the position is x = 360 / 16 = 22 and y = 360 / 2 = 180.
        move((screenHeight - height()) / 16, (screenHeight - height()) / 2);
        // The grid title is widened to the grid's width only when RescaleOnce returns true and the
        // session's adjusted-resolution flag is "S".
        if (RescaleOnce() && s.AdjustedResolution == QLatin1String("S"))
            lblTituloGrid->setGeometry(grdconsulta->x(), lblTituloGrid->y(), grdconsulta->width(),
                                       lblTituloGrid->height());
    }
    // "Fim" comes first and has the focus when the window opens: the window fills.
    cmdFim->setFocus(Qt::OtherFocusReason);
    fill();
}

bool frmConsEmpDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    // "Fim" fills the window each time it gets the focus back from another control of the window;
    // coming back from another window is no new focus.
    if (watched == cmdFim && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus changes caused by window activation or popups are ignored, so switching to another
        // window and back does not refill.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // fimLeft_ records that "Fim" lost the focus inside the window; the next focus-in on
            // it refills and clears the flag.
            if (event->type() == QEvent::FocusOut)
                fimLeft_ = true;
            else if (fimLeft_) {
                fimLeft_ = false;
                fill();
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmConsEmpDetalhe::keyPressEvent(QKeyEvent* event)
{
    // F2 that reaches the dialog is consumed here, so the base class never sees it.
    if (event->key() == Qt::Key_F2) {
        event->accept();
        return;
    }
    SuiteDialog::keyPressEvent(event);
}

QString frmConsEmpDetalhe::callerText(const QString& name) const
{
    // Without a caller, or without the named field, the text is empty. The type then becomes
    // padded and the code becomes "00000".
    if (!caller_)
        return {};
    auto* edit = caller_->findChild<QLineEdit*>(name);
    return edit ? edit->text() : QString();
}

void frmConsEmpDetalhe::fatalError()
{
    // stopped_ makes runStep refuse the remaining steps. The main window is asked to close before
    // the dialog is rejected.
    stopped_ = true;
    emit mainWindowCloseRequested();
    reject();
}

// Runs one step of the filling under the module's error policy (a lock ends only that step).
bool frmConsEmpDetalhe::runStep(const std::function<void()>& step)
{
    if (stopped_)
        return false;
    if (RunDbStep(step) == DbStep::Ended) {
        stopped_ = true;  // the dialog base has asked the main window to close and closed the dialog
        return false;
    }
    // A step may call fatalError itself (fillAdvance does), which sets stopped_; this return
    // reports that case.
    return !stopped_;
}

void frmConsEmpDetalhe::clearFields()
{
    // The hidden caller name and the grid title hold fixed text, so they are left as they are.
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString name = label->objectName();
        if (name.startsWith(QLatin1String("lbl")) && label != lblPgmChamada && label != lblTituloGrid)
            label->clear();
    }
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->clear();
}

void frmConsEmpDetalhe::fill()
{
    BusyCursor busy;
    // fills_ lets Imprimir tell whether giving "Fim" the focus already triggered a fill.
    ++fills_;
    // Cleared so a new fill can run after an earlier one was stopped.
    stopped_ = false;
    clearFields();
    const QString type = Characters::PadRight(callerText(QStringLiteral("txtTipoEmpresaInicial")), 1);
    // The code is left-padded with zeros to five characters: "42" becomes "00042". A longer string
    // is kept as it is.
    const QString code = callerText(QStringLiteral("txtCódigoEmpresaInicial")).rightJustified(5, QLatin1Char('0'));
    lblTipoEmpresa->setText(type);
    lblCodigoEmpresa->setText(code);

    QString representative;
    bool found = false;
    // When the company is not found, everything stays cleared except the type and code just shown.
    if (!runStep([&] { fillRegister(type, code, representative, found); }) || !found)
        return;
    if (!runStep([&] { fillHolders(type, code); }))
        return;
    // The representative code comes from the register step above.
    if (!runStep([&] { fillRepresentative(representative); }))
        return;
    if (!runStep([&] { fillCredit(type, code); }))
        return;
    if (!runStep([&] { fillCollectionBank(type, code); }))
        return;
    // The advance account is read once per side, into the collection boxes here and the payment
    // boxes after fillPaymentBank.
    if (!runStep([&] { fillAdvance(type, code, lblBancoAdtCob, lblAgenciaAdtCob, lblContaAdtCob); }))
        return;
    if (!runStep([&] { fillPaymentBank(type, code); }))
        return;
    if (!runStep([&] { fillAdvance(type, code, lblBancoAdtPag, lblAgenciaAdtPag, lblContaAdtPag); }))
        return;
    if (!runStep([&] { fillPix(type, code); }))
        return;
    if (!runStep([&] {
            fillLastDocuments(Side::Payables, type, code, lblDataRegPag, lblValorRegPag, lblDataUltPag,
                              lblValorUltPag);
        }))
        return;
    if (!runStep([&] {
            fillLastDocuments(Side::Receivables, type, code, lblDataRegCob, lblValorRegCob, lblDataUltCob,
                              lblValorUltCob);
        }))
        return;
    runStep([&] { fillAddresses(type, code); });
}

void frmConsEmpDetalhe::fillRegister(const QString& type, const QString& code, QString& representative, bool& found)
{
    const std::optional<CompanyDetailsRules::Register> company = CompanyDetailsRules::ReadRegister(database(), type, code);
    // No register row: found stays false, and fill stops there.
    if (!company)
        return;
    found = true;
    lblRazaoSocial->setText(company->name);
    lblNomeAbreviado->setText(company->shortName);
    lblEndereco->setText(company->address);
    lblCNPJ->setText(company->taxNumber);
    lblInscricaoMunicipal->setText(company->municipalRegistration);
    lblInscricaoEstadual->setText(company->stateRegistration);
    lblDataCadastro->setText(company->registered);
    lblDataAtu->setText(company->updated);
    representative = company->representative;
    lblCodigoRep->setText(representative);
    // Three contacts are copied; the third has no fax label.
    for (int i = 0; i < 3; ++i) {
        const CompanyDetailsRules::Contact& contact = company->contacts[i];
        lblContato[i]->setText(contact.name);
        lblFone[i]->setText(contact.phone);
        lblTelex[i]->setText(contact.telex);
        if (i < 2)
            lblFax[i]->setText(contact.fax);
    }
    lblStatus->setText(company->status);
}

void frmConsEmpDetalhe::fillHolders(const QString& type, const QString& code)
{
    // ReadHolders always gives three entries, so all three rows are overwritten.
    const std::array<CompanyDetailsRules::Holder, 3> holders = CompanyDetailsRules::ReadHolders(database(), type, code);
    for (int i = 0; i < 3; ++i) {
        lblTitular[i]->setText(holders[i].name);
        lblTitCNPJCPF[i]->setText(holders[i].taxNumber);
        lblTitFone[i]->setText(holders[i].phone);
        lblTitEMail[i]->setText(holders[i].email);
    }
}

void frmConsEmpDetalhe::fillRepresentative(const QString& representative)
{
    const std::optional<CompanyDetailsRules::Representative> found =
        CompanyDetailsRules::ReadRepresentative(database(), representative);
    // An unknown representative leaves the name, zone and commission labels empty.
    if (!found)
        return;
    lblNomeRep->setText(found->name);
    lblZonaAtuacao->setText(found->zone);
    lblTipoComissao->setText(found->commission);
}

void frmConsEmpDetalhe::fillCredit(const QString& type, const QString& code)
{
    const std::optional<CompanyDetailsRules::Credit> credit = CompanyDetailsRules::ReadCredit(database(), type, code);
    if (!credit)
        return;
    lblMercadoCob->setText(credit->market);
    lblSituacaoCredito->setText(credit->situation);
    lblFaixaCredito->setText(credit->range);
}

void frmConsEmpDetalhe::fillCollectionBank(const QString& type, const QString& code)
{
    // CollectionBank returns a value, not an optional, so the four boxes are always set.
    const CompanyDetailsRules::BankAccount bank = CompanyDetailsRules::CollectionBank(database(), type, code);
    lblBancoCob->setText(bank.bank);
    lblAgenciaCob->setText(bank.agency);
    lblContaCob->setText(bank.account);
    lblCartCob->setText(bank.form);
}

void frmConsEmpDetalhe::fillPaymentBank(const QString& type, const QString& code)
{
    const CompanyDetailsRules::BankAccount bank = CompanyDetailsRules::PaymentBank(database(), type, code);
    lblBancoPag->setText(bank.bank);
    lblAgenciaPag->setText(bank.agency);
    lblContaPag->setText(bank.account);
    lblCartPag->setText(bank.form);
}

// Without a default advance account the window says so; a failure to read it ends the program, a
// failure to read the company's own account is shown (or passed over) and leaves the boxes empty.
void frmConsEmpDetalhe::fillAdvance(const QString& type, const QString& code, QLineEdit* bank, QLineEdit* agency,
                                    QLineEdit* account)
{
    // The advance accounts are looked up for the session's company code.
    const QString company = Session().CompanyCode;
    std::optional<QString> defaultAccount;
    try {
        defaultAccount = CompanyDetailsRules::DefaultAdvanceAccount(database(), company);
    } catch (const DbError& e) {
        reportError(e, QStringLiteral("Erro obtendo a Conta Bancária padrão da Empresa"));
        fatalError();
        return;
    }
    if (!defaultAccount) {
        message(QStringLiteral("Agência padrão de adiantamento não foi cadastrada, verifique e corrija."),
                MessageIcon::Warning);
        return;
    }
    CompanyDetailsRules::BankAccount found;
    try {
        found = CompanyDetailsRules::AdvanceAccount(database(), company, *defaultAccount, type, code);
    } catch (const DbError& e) {
        // Errors that PassedOverQuietly accepts leave the boxes empty without a message.
        if (!PassedOverQuietly(e))
            reportError(e, QStringLiteral("Erro obtendo conta de adiantamento para empresa %1-%2").arg(type, code));
        return;
    }
    bank->setText(found.bank);
    agency->setText(found.agency);
    account->setText(found.account);
}

void frmConsEmpDetalhe::fillPix(const QString& type, const QString& code)
{
    lblChavePIX->setText(CompanyDetailsRules::Pix(database(), type, code));
}

void frmConsEmpDetalhe::fillLastDocuments(Side side, const QString& type, const QString& code, QLabel* registered,
                                          QLabel* registeredValue, QLabel* settled, QLabel* settledValue)
{
    const CompanyDetailsRules::LastDocuments last =
        CompanyDetailsRules::ReadLastDocuments(database(), side, type, code, Session().UserId);
    registered->setText(last.registered.date);
    registeredValue->setText(last.registered.amount);
    settled->setText(last.settled.date);
    settledValue->setText(last.settled.amount);
}

void frmConsEmpDetalhe::fillAddresses(const QString& type, const QString& code)
{
    FlexGrid& grid = *grdconsulta;
    // The grid is hidden while it is rebuilt; only showGrid shows it again.
    grid.hide();
    // Rows are dropped before fixed rows and columns are reset, then the header row is added back:
    // the grid ends with only row 0.
    grid.setRows(0);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(AddressColumns);
    grid.setRows(1);
    ClearGridWidths(grid, AddressColumns);
    for (int c = 0; c < AddressColumns; ++c) {
        const QString header = QString::fromUtf8(AddressHeaders[c]);
        PutGridCell(grid, 0, c, FlexGrid::Align::Left, header);
    }
    bool any = false;
    bool full = false;
    database().readEach(CompanyDetailsSql::AlternativeAddresses(type, code), [&](const RowView& row) {
        // Reading stops before a row would push the cell count past cellCapacity_: with 100 rows
        // already, 101 * 12 = 1212 cells is the figure compared. Returning false ends readEach.
        if (qint64(grid.rows() + 1) * AddressColumns > cellCapacity_) {
            full = true;
            return false;
        }
        const int r = grid.addRow();
        auto text = [&](int column) { return row.view(column).toString().trimmed(); };
        // A null column 4 leaves the number empty; otherwise it is parsed and formatted with a
        // thousands separator.
        const QString number =
            row.isNull(4) ? QString() : FormatPattern(ParseAmount(text(4)), QStringLiteral("##,###")).trimmed();
        // The grid order differs from the query's columns: city (8) and state (9) come before the
        // postal code (7). Column 11 is not shown, and the tax numbers are formatted from
        // untrimmed text.
        const QString cells[AddressColumns] = {text(2),  text(3),
                                               number,   text(5),
                                               text(6),  text(8),
                                               text(9),  CompanyDetailsSql::PostalCode(text(7)),
                                               text(10), FormatCnpj(row.view(12).toString()),
                                               FormatCpf(row.view(13).toString()), text(14)};
        for (int c = 0; c < AddressColumns; ++c) {
            PutGridCell(grid, r, c, FlexGrid::Align::Left, cells[c]);
        }
        any = true;
        return true;
    });
    // When capacity is reached, the rows already added are still shown after the message.
    if (full) {
        message(QStringLiteral("Informação selecionada excede a capacidade da consulta"));
        showGrid();
        return;
    }
    // With no addresses, one blank row is added so showGrid, which needs at least two rows, still
    // shows the grid.
    if (!any)
        grid.addRow();
    showGrid();
}

void frmConsEmpDetalhe::showGrid()
{
    FlexGrid& grid = *grdconsulta;
    // With only the header row, the grid stays hidden.
    if (grid.rows() < 2)
        return;
    grid.setFixedRows(1);
    // The header row and the first two columns stay fixed, and the current cell starts at the
    // first data row, column 2.
    grid.setFixedCols(2);
    grid.setRow(1);
    grid.setCol(2);
    grid.setEnabled(true);
    grid.show();
}

void frmConsEmpDetalhe::Imprimir()
{
    QPrinter printer(QPrinter::HighResolution);
    // Without a print dialog service, or when no printer is chosen, the method returns without
    // refocusing or refilling.
    if (!services_.printDialog || !services_.printDialog->choosePrinter(printer, this))
        return;
    // If the printer cannot be prepared, nothing is printed, but the window is still refocused and
    // refilled.
    if (PrintFrame::PreparePrinter(services_, printer, PrintFrame::Portrait)) {
        QPainter painter;
        if (painter.begin(&printer)) {
            // The window's image, scaled to the page and keeping its proportions.
            const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
            // The smaller ratio keeps the whole window on the page. A 4800 by 6800 pixel page and
            // a 1000 by 720 window give min(4.8, 9.44) = 4.8.
            const double scale = std::min(page.width() / width(), page.height() / height());
            painter.scale(scale, scale);
            render(&painter);
            painter.end();
        }
    }
    // Back to "Fim", which fills the window again; when it already had the focus no focus event comes.
    activateWindow();
    const int fillsBefore = fills_;
    cmdFim->setFocus(Qt::OtherFocusReason);
    // If setFocus triggered a fill through the event filter, fills_ has changed. Otherwise the
    // fill is run here, so exactly one fill follows printing.
    if (fills_ == fillsBefore)
        fill();
}
