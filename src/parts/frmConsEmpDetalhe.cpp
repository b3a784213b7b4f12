#include "frmConsEmpDetalhe.h"

#include "CompanyDetailsSql.h"
#include "core/Dates.h"
#include "core/Characters.h"
#include "core/DatabaseStep.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/SqlDialect.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "parts/PrintFrame.h"
#include "parts/QueryScreen.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/FocusHints.h"
#include "widgets/GridHelpers.h"
#include "widgets/GridRows.h"
#include "widgets/PrintDialogService.h"
#include "widgets/RescaleScreen.h"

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

constexpr int AddressColumns = 12;
const QString NoDefaultAccount = QStringLiteral("SEM CADASTRO DE CONTA PADRAO");
const QString AmountFormat = QStringLiteral("##,###,##0.00");
const char* const AddressHeaders[AddressColumns] = {"Código", "Rua",    "Número", "Complemento",
                                                    "Bairro/Distrito", "Cidade", "UF",     "CEP",
                                                    "Pais",   "CNPJ",   "CPF",    "Insc. Estadual"};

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

QLineEdit* lockedBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    NameControl(box, name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QString value(const ResultSet& rs, QStringView column)
{
    return rs.isEmpty() ? QString() : rs.value(0, column);
}

QString trimmed(const ResultSet& rs, QStringView column)
{
    return value(rs, column).trimmed();
}

bool IsZeroCnpj(const QString& cgc)
{
    return cgc == QLatin1String("00000000000000");
}

bool IsZeroCpf(const QString& cpf)
{
    return cpf == QLatin1String("00000000000");
}

}  // namespace

frmConsEmpDetalhe::frmConsEmpDetalhe(Services& services, QWidget* caller, QWidget* parent)
    : SuiteDialog(services, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      caller_(caller),
      cellCapacity_(QueryScreen::GridCellCapacity),
      focusHints_(new FocusHints(this))
{
    NameControl(this, QStringLiteral("frmConsEmpDetalhe"));
    setModal(true);
    buildControls();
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
    CopySelectionOnF2(*grdconsulta);

    cmdImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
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
    setFixedSize(1000, 720);

    // "Fim" comes first in the tab order.
    setTabOrder(cmdFim, grdconsulta);
    setTabOrder(grdconsulta, cmdImprimir);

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
    if (shownOnce_)
        return;
    shownOnce_ = true;
    const SessionValues& s = Session();
    setWindowTitle(QStringLiteral(" Consulta Dados Cadastrais da Empresa - %1 (%2) - %3")
                       .arg(s.UserId.trimmed(), s.CompanyShortName,
                            serverNow().toString(DateFormat::ShownSeconds)));
    if (services_.desktop) {
        const int screenHeight = services_.desktop->screenSize().height();
        move((screenHeight - height()) / 16, (screenHeight - height()) / 2);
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
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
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
    if (event->key() == Qt::Key_F2) {
        event->accept();
        return;
    }
    SuiteDialog::keyPressEvent(event);
}

QString frmConsEmpDetalhe::callerText(const QString& name) const
{
    if (!caller_)
        return {};
    auto* edit = caller_->findChild<QLineEdit*>(name);
    return edit ? edit->text() : QString();
}

void frmConsEmpDetalhe::fatalError()
{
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
    return !stopped_;
}

void frmConsEmpDetalhe::clearFields()
{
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
    ++fills_;
    stopped_ = false;
    clearFields();
    const QString type = Characters::PadRight(callerText(QStringLiteral("txtTipoEmpresaInicial")), 1);
    const QString code = callerText(QStringLiteral("txtCódigoEmpresaInicial")).rightJustified(5, QLatin1Char('0'));
    lblTipoEmpresa->setText(type);
    lblCodigoEmpresa->setText(code);

    QString representative;
    bool found = false;
    if (!runStep([&] { fillRegister(type, code, representative, found); }) || !found)
        return;
    if (!runStep([&] { fillHolders(type, code); }))
        return;
    if (!runStep([&] { fillRepresentative(representative); }))
        return;
    if (!runStep([&] { fillCredit(type, code); }))
        return;
    if (!runStep([&] { fillCollectionBank(type, code); }))
        return;
    if (!runStep([&] { fillAdvance(type, code, lblBancoAdtCob, lblAgenciaAdtCob, lblContaAdtCob); }))
        return;
    if (!runStep([&] { fillPaymentBank(type, code); }))
        return;
    if (!runStep([&] { fillAdvance(type, code, lblBancoAdtPag, lblAgenciaAdtPag, lblContaAdtPag); }))
        return;
    if (!runStep([&] { fillPix(type, code); }))
        return;
    if (!runStep([&] {
            fillLastDocuments(int(Side::Payables), type, code, lblDataRegPag, lblValorRegPag, lblDataUltPag,
                              lblValorUltPag);
        }))
        return;
    if (!runStep([&] {
            fillLastDocuments(int(Side::Receivables), type, code, lblDataRegCob, lblValorRegCob, lblDataUltCob,
                              lblValorUltCob);
        }))
        return;
    runStep([&] { fillAddresses(type, code); });
}

void frmConsEmpDetalhe::fillRegister(const QString& type, const QString& code, QString& representative, bool& found)
{
    const ResultSet rs = database().read(CompanyDetailsSql::Register(type, code));
    if (rs.isEmpty())
        return;
    found = true;
    lblRazaoSocial->setText(trimmed(rs, u"AEMPR_RAZAO_SOCIAL"));
    lblNomeAbreviado->setText(trimmed(rs, u"AEMPR_NOME_ABREV"));
    lblEndereco->setText(CompanyDetailsSql::AddressLine(rs));
    lblCNPJ->setText(CompanyDetailsSql::TaxNumber(rs));
    lblInscricaoMunicipal->setText(value(rs, u"AEMPR_INSC_MUN"));
    lblInscricaoEstadual->setText(value(rs, u"AEMPR_INSC_EST"));
    lblDataCadastro->setText(CompanyDetailsSql::StoredDate(value(rs, u"AEMPR_DT_CADASTRO")));
    lblDataAtu->setText(CompanyDetailsSql::StoredDate(value(rs, u"AEMPR_DT_ULT_ATUAL")));
    const QString status = value(rs, u"AEMPR_STATUS");
    representative = value(rs, u"AEMPR_REPR");
    lblCodigoRep->setText(representative);
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        lblContato[i]->setText(value(rs, QString(QStringLiteral("AEMPR_NOME_CONT") + n)));
        lblFone[i]->setText(value(rs, QString(QStringLiteral("AEMPR_FONE_CONT") + n)));
        lblTelex[i]->setText(value(rs, QString(QStringLiteral("AEMPR_TELEX_CONT") + n)));
        if (i < 2)
            lblFax[i]->setText(value(rs, QString(QStringLiteral("AEMPR_FAX_CONT") + n)));
    }
    lblStatus->setText(status + QStringLiteral(" - ") +
                       description(QStringLiteral("STEM"), status.leftJustified(2, QLatin1Char(' '))));
}

void frmConsEmpDetalhe::fillHolders(const QString& type, const QString& code)
{
    const ResultSet rs = database().read(CompanyDetailsSql::Holders(type, code));
    if (rs.isEmpty())
        return;
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        lblTitular[i]->setText(value(rs, QString(QStringLiteral("NomeTitular") + n)));
        const QString cgc = value(rs, QString(QStringLiteral("CGCTitular") + n));
        const QString cpf = value(rs, QString(QStringLiteral("CPFTitular") + n));
        if (IsZeroCnpj(cgc) && !IsZeroCpf(cpf))
            lblTitCNPJCPF[i]->setText(FormatCpf(cpf));
        else if (!IsZeroCnpj(cgc) && IsZeroCpf(cpf))
            lblTitCNPJCPF[i]->setText(FormatCnpj(cgc));
        const QString phone = value(rs, QString(QStringLiteral("Telefone") + n));
        if (phone != QLatin1String("0000000000 "))
            lblTitFone[i]->setText(CompanyDetailsSql::HolderPhone(phone));
    }
    // The register keeps two e-mails; the third holder shares the second one.
    lblTitEMail[0]->setText(value(rs, u"EMail1"));
    lblTitEMail[1]->setText(value(rs, u"EMail2"));
    lblTitEMail[2]->setText(value(rs, u"EMail2"));
}

void frmConsEmpDetalhe::fillRepresentative(const QString& representative)
{
    const ResultSet rs = database().read(CompanyDetailsSql::Representative(representative));
    if (rs.isEmpty())
        return;
    lblNomeRep->setText(value(rs, u"AEMPR_RAZAO_SOCIAL"));
    const QString zone = value(rs, u"ADREP_ZONA_ATUA");
    lblZonaAtuacao->setText(zone + QStringLiteral(" - ") +
                            description(QStringLiteral("ZONA"), zone.leftJustified(2, QLatin1Char(' '))));
    const QString commission = value(rs, u"ADREP_TIPO_COMI");
    lblTipoComissao->setText(commission + QStringLiteral(" - ") +
                             description(QStringLiteral("TICO"), commission.left(1)));
}

void frmConsEmpDetalhe::fillCredit(const QString& type, const QString& code)
{
    const ResultSet rs = database().read(CompanyDetailsSql::Credit(type, code));
    if (rs.isEmpty())
        return;
    const QString market = value(rs, u"Mercado");
    lblMercadoCob->setText(market + QStringLiteral(" - ") + description(QStringLiteral("MERC"), market));
    const QString situation = value(rs, u"SituacaoCred");
    const ResultSet named = database().read(CompanyDetailsSql::CreditSituation(situation));
    lblSituacaoCredito->setText(named.isEmpty()
                                    ? situation
                                    : value(named, u"Codigo") + QStringLiteral(" - ") + value(named, u"Nome"));
    const QString limit = PositiveAmountToSql(ParseAmount(value(rs, u"LimiteCred")));
    const ResultSet range = database().read(CompanyDetailsSql::CreditRange(limit));
    lblFaixaCredito->setText(range.isEmpty() ? QString()
                                             : range.value(0, 0) + QStringLiteral(" - ") + range.value(0, 1));
}

void frmConsEmpDetalhe::fillCollectionBank(const QString& type, const QString& code)
{
    const ResultSet rs = database().read(CompanyDetailsSql::CollectionBank(type, code));
    lblBancoCob->setText(value(rs, u"CodigoBanco"));
    lblAgenciaCob->setText(value(rs, u"CodigoAgencia"));
    lblContaCob->setText(value(rs, u"CodigoConta"));
    lblCartCob->setText(value(rs, u"CodigoCarteira"));
}

void frmConsEmpDetalhe::fillPaymentBank(const QString& type, const QString& code)
{
    const ResultSet rs = database().read(CompanyDetailsSql::PaymentBank(type, code));
    lblBancoPag->setText(value(rs, u"AEMDF_BANCO"));
    lblAgenciaPag->setText(value(rs, u"AEMDF_AGENCIA"));
    lblContaPag->setText(value(rs, u"AEMDF_CONTA_CORR"));
    lblCartPag->setText(value(rs, u"AEMDF_FORMA_PGTO"));
}

void frmConsEmpDetalhe::fillAdvance(const QString& type, const QString& code, QLineEdit* bank, QLineEdit* agency,
                                    QLineEdit* account)
{
    bool fatal = false;
    const QString joined = advanceAccount(Session().CompanyCode, type, code, fatal);
    if (fatal) {
        fatalError();
        return;
    }
    bank->setText(joined.mid(0, 3));
    agency->setText(joined.mid(3, 10));
    account->setText(joined.mid(13, 12));
}

void frmConsEmpDetalhe::fillPix(const QString& type, const QString& code)
{
    const ResultSet rs = database().read(CompanyDetailsSql::Pix(type, code));
    lblChavePIX->setText(value(rs, u"CHAVEPIX"));
}

void frmConsEmpDetalhe::fillLastDocuments(int side, const QString& type, const QString& code, QLabel* registered,
                                          QLabel* registeredValue, QLabel* settled, QLabel* settledValue)
{
    const Side s = Side(side);
    const QString user = Session().UserId;
    Database& db = database();
    auto showDay = [&](const QString& dateSql, QLabel* dateLabel, QLabel* valueLabel,
                       const std::function<QString(const QString&, const QString&)>& valueSql) {
        const ResultSet dates = db.read(dateSql);
        const QString digits = dates.isEmpty() ? QString() : CompanyDetailsSql::DatabaseDateDigits(dates.value(0, 0));
        Currency amount;
        if (!digits.isEmpty()) {
            dateLabel->setText(digits.left(2) + QLatin1Char('/') + digits.mid(2, 2) + QLatin1Char('/') + digits.mid(4));
            const ResultSet values = db.read(valueSql(SqlDateTime(digits + QStringLiteral("000000")),
                                                      SqlDateTime(digits + QStringLiteral("235959"))));
            if (!values.isEmpty())
                amount = ParseAmount(values.value(0, 0));
        }
        valueLabel->setText(FormatPattern(amount, AmountFormat).trimmed());
    };
    showDay(CompanyDetailsSql::LastRegistration(s, type, code, user), registered, registeredValue,
            [&](const QString& from, const QString& to) {
                return CompanyDetailsSql::RegistrationValue(s, type, code, user, from, to);
            });
    showDay(CompanyDetailsSql::LastSettlement(s, type, code, user), settled, settledValue,
            [&](const QString& from, const QString& to) {
                return CompanyDetailsSql::SettlementValue(s, type, code, user, from, to);
            });
}

void frmConsEmpDetalhe::fillAddresses(const QString& type, const QString& code)
{
    FlexGrid& grid = *grdconsulta;
    grid.hide();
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
        if (qint64(grid.rows() + 1) * AddressColumns > cellCapacity_) {
            full = true;
            return false;
        }
        const int r = grid.addRow();
        auto text = [&](int column) { return row.view(column).toString().trimmed(); };
        const QString number =
            row.isNull(4) ? QString() : FormatPattern(ParseAmount(text(4)), QStringLiteral("##,###")).trimmed();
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
    if (full) {
        message(QStringLiteral("Informação selecionada excede a capacidade da consulta"));
        showGrid();
        return;
    }
    if (!any)
        grid.addRow();
    showGrid();
}

void frmConsEmpDetalhe::showGrid()
{
    FlexGrid& grid = *grdconsulta;
    if (grid.rows() < 2)
        return;
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    grid.setRow(1);
    grid.setCol(2);
    grid.setEnabled(true);
    grid.show();
}

QString frmConsEmpDetalhe::description(const QString& tableKey, const QString& code)
{
    const ResultSet rs = database().read(CompanyDetailsSql::Description(tableKey, code));
    return rs.isEmpty() ? QStringLiteral(" ") : rs.value(0, 0);
}

QString frmConsEmpDetalhe::defaultAccount(const QString& company, const QString& kind, bool& fatal)
{
    try {
        const ResultSet rs = database().read(CompanyDetailsSql::DefaultAccount(company, kind));
        if (rs.isEmpty())
            return NoDefaultAccount;
        return value(rs, u"CodigoBanco") + value(rs, u"CodigoAgencia") + value(rs, u"CodigoConta");
    } catch (const DbError& e) {
        reportError(e, QStringLiteral("Erro obtendo a Conta Bancária padrão da Empresa"));
        fatal = true;
        return NoDefaultAccount;
    }
}

QString frmConsEmpDetalhe::advanceAccount(const QString& company, const QString& type, const QString& code,
                                          bool& fatal)
{
    const QString account = defaultAccount(company, QStringLiteral("AD"), fatal);
    if (fatal)
        return {};
    if (account == NoDefaultAccount) {
        message(QStringLiteral("Agência padrão de adiantamento não foi cadastrada, verifique e corrija."),
                MessageIcon::Warning);
        return {};
    }
    try {
        const ResultSet rs = database().read(
            CompanyDetailsSql::AdvanceAccount(company, account.mid(0, 3), account.mid(3, 10), type, code));
        if (rs.isEmpty())
            return {};
        return value(rs, u"CodigoBanco") + value(rs, u"CodigoAgencia") + value(rs, u"Codigo");
    } catch (const DbError& e) {
        if (!PassedOverQuietly(e))
            reportError(e, QStringLiteral("Erro obtendo conta de adiantamento para empresa %1-%2").arg(type, code));
        return {};
    }
}

void frmConsEmpDetalhe::Imprimir()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!services_.printDialog || !services_.printDialog->choosePrinter(printer, this))
        return;
    if (PrintFrame::PreparePrinter(services_, printer, PrintFrame::Portrait)) {
        QPainter painter;
        if (painter.begin(&printer)) {
            // The window's image, scaled to the page and keeping its proportions.
            const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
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
    if (fills_ == fillsBefore)
        fill();
}
