/*
 * Builds and drives the screen that mails an occurrence or its response. The Kind passed by the
 * subclass decides which controls exist: the occurrence gets a shown sender label and a follow-up
 * status, and the response gets a typed sender. So several members stay null for one kind, and
 * each use checks kind_ or the pointer first. setRequest should run before load, which reads
 * request_ to find the responsible, the occurrence facts and fromRegister, and enables Enviar only
 * when the sender, folder and subject steps all succeed. Sending copies the fields into an
 * OccurrenceEmailRules::Sending and hands it to OccurrenceEmailRules::Send inside RunDbStep.
 */
#include "frmMovXaEmail.h"

#include "EmailQueueSql.h"
#include "EmailRules.h"
#include "EmailSql.h"
#include "frmMovEMLCx.h"
#include "core/Characters.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "parts/Lookup.h"
#include "parts/CodeLookups.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/GridRows.h"
#include "widgets/OneLineText.h"
#include "widgets/ScreenControls.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Shown after the lock or time-clash warning, so the user knows this same mail can be tried again
// with Enviar.
const QString NotSentText = QStringLiteral("O e-mail não foi enviado. Pressione Enviar para tentar novamente.");
const QString FolderParametersText = QStringLiteral("Verifique os parâmetros de anexos de Email. Corrija e tente novamente.");
const QString FolderInvalidText = QStringLiteral("Diretório de anexo inválido. Verifique e corrija");
// Width of each free-text line. The wrap column, the boxes' minimum width and padFreeText all use
// it.
constexpr int FreeTextColumns = 80;

// Plain-text box for the recipient lists and free texts. Tab moves focus instead of inserting a
// tab, and a limit of 0 or less skips LimitCharacters, leaving the length unbounded.
QTextEdit* multiLine(QWidget* parent, const QString& name, int limit)
{
    auto* box = new QTextEdit(parent);
    NameControl(box, name);
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    if (limit > 0)
        LimitCharacters(box, limit);
    return box;
}

}  // namespace

OccurrenceEmailScreen::OccurrenceEmailScreen(Kind kind, const QString& formName, const QString& designCaption,
                                             Services& services, QWidget* parent)
    : ChildScreen(formName, designCaption, 0, services, parent), kind_(kind)
{
    // Every control for the chosen kind is built here, so its pointers are set before setRequest
    // or load runs.
    buildControls();
}

void OccurrenceEmailScreen::buildControls()
{
    const bool occurrence = kind_ == Kind::Occurrence;
    // Company type and code start as C and 00000 and are never editable here. setRequest
    // overwrites them with the occurrence's company.
    txtTipoEmpresaInicial = NamedLineEdit(this, QStringLiteral("txtTipoEmpresaInicial"), QStringLiteral("Empresa"), 1);
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    txtTipoEmpresaInicial->setEnabled(false);
    txtTipoEmpresaInicial->setMaximumWidth(30);
    txtCodigoEmpresaInicial = NamedLineEdit(this, QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("Empresa"), 5);
    txtCodigoEmpresaInicial->setText(QStringLiteral("00000"));
    txtCodigoEmpresaInicial->setEnabled(false);
    txtCodigoEmpresaInicial->setMaximumWidth(70);
    lblEmpresa = DisplayLabel(this, QStringLiteral("lblEmpresa"));
    txtOcorrencia = NamedLineEdit(this, QStringLiteral("txtOcorrencia"), QStringLiteral("Ocorrência"));
    txtOcorrencia->setMaximumWidth(110);
    txtDescricaoOcorrencia = NamedLineEdit(this, QStringLiteral("txtDescriçãoOcorrencia"), QStringLiteral("Ocorrência"));
    // Displays: the focus starts in the recipients.
    ShowOnly(txtOcorrencia);
    ShowOnly(txtDescricaoOcorrencia);
    // Exactly one sender control is built. The other pointer keeps its nullptr default, so
    // lblEmailResponsavel is null for the response and txtEmailResponsavel is null for the
    // occurrence.
    if (occurrence) {
        lblEmailResponsavel = DisplayLabel(this, QStringLiteral("lblEmailResponsavel"));
    } else {
        txtEmailResponsavel = NamedLineEdit(this, QStringLiteral("lblEmailResponsavel"), QStringLiteral("De "), 80);
        RegisterField(txtEmailResponsavel, {});
    }
    cmdPara = NamedButton(this, QStringLiteral("cmdPara"), QStringLiteral("&Para"));
    // Each recipient list is capped at EmailQueueSql::ListCharacters characters.
    txtEmailPara = multiLine(this, QStringLiteral("txtEmailPara"), EmailQueueSql::ListCharacters);
    cmdCC = NamedButton(this, QStringLiteral("cmdCC"), QStringLiteral("&Cc"));
    txtEmailCC = multiLine(this, QStringLiteral("txtEmailCC"), EmailQueueSql::ListCharacters);
    for (QTextEdit* box : {txtEmailPara, txtEmailCC}) {
        // Two text lines tall plus 10 pixels. For example, a line spacing of 16 gives 16 * 2 + 10
        // = 42 pixels.
        box->setFixedHeight(box->fontMetrics().lineSpacing() * 2 + 10);
        RegisterField(box, QStringLiteral("Informe o e-mail do destinatario."));
    }
    lblAssunto = DisplayLabel(this, QStringLiteral("lblAssunto"));
    lblDescricao = DisplayLabel(this, QStringLiteral("lblDescricao"));
    txtDescricao = multiLine(this, QStringLiteral("txtDescricao"), 0);
    txtDescricao1 = multiLine(this, QStringLiteral("txtDescricao1"), 0);
    // The free texts use a fixed-pitch font and wrap at exactly FreeTextColumns, breaking inside
    // words. This way the visible lines match the 80-column blocks that padFreeText pads to.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (QTextEdit* box : {txtDescricao, txtDescricao1}) {
        box->setFont(fixed);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setLineWrapMode(QTextEdit::FixedColumnWidth);
        box->setWordWrapMode(QTextOption::WrapAnywhere);
        box->setLineWrapColumnOrWidth(FreeTextColumns);
        // Wide enough for 82 'M' glyphs plus 30 pixels, so a full 80-column line fits beside the
        // always-on vertical scroll bar.
        box->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(FreeTextColumns + 2, u'M')) + 30);
        box->setFixedHeight(QFontMetrics(fixed).lineSpacing() * 5 + 10);
        RegisterField(box, QStringLiteral("Complemente a Mensagem do Corpo do Email se desejado."));
    }
    chkRegEnvio = new QCheckBox(occurrence ? QStringLiteral("Registra Envio") : QStringLiteral("Registra Envio de Resposta"),
                                this);
    NameControl(chkRegEnvio, QStringLiteral("chkRegEnvio"));
    // Recording starts on. With it on, the occurrence kind also requires a valid status before
    // sending.
    chkRegEnvio->setChecked(true);
    // Only the occurrence kind has a follow-up status. For the response, txtStatus and
    // lblNomeStatus stay null, and later code tests for that.
    if (occurrence) {
        txtStatus = NamedLineEdit(this, QStringLiteral("txtStatus"), QStringLiteral("Status de Acompanhamento"), 2);
        txtStatus->setMaximumWidth(40);
        lblNomeStatus = DisplayLabel(this, QStringLiteral("lblNomeStatus"));
        RegisterField(txtStatus, QStringLiteral("Informe o status do acompanhamento. F2 - Consulta Status"));
    }
    cmdIncluir = NamedButton(this, QStringLiteral("cmdIncluir"), QStringLiteral("&Enviar"));
    cmdFim = NamedButton(this, QStringLiteral("cmdFim"), QStringLiteral("&Fim"));
    RegisterField(cmdIncluir, occurrence ? QStringLiteral("Enviar Ocorrência.") : QStringLiteral("Enviar Resposta a Ocorrência."));
    RegisterField(cmdFim, QStringLiteral("Terminar a execução do programa"));

    // Layout and connections need every control built, so they run last.
    layoutControls();
    connectControls();
}
// The fields under their captions, the texts one below the other, and the sending row at the foot.
void OccurrenceEmailScreen::layoutControls()
{
    const bool occurrence = kind_ == Kind::Occurrence;
    auto* company = new QHBoxLayout;
    company->addWidget(txtTipoEmpresaInicial);
    company->addWidget(txtCodigoEmpresaInicial);
    company->addWidget(lblEmpresa, 1);
    auto* number = new QHBoxLayout;
    number->addWidget(txtOcorrencia);
    number->addWidget(txtDescricaoOcorrencia, 1);
    auto* label5 = new QLabel(QStringLiteral("Mensagem no Corpo do Email"), this);
    NameControl(label5, QStringLiteral("label5"));
    QFont bold = label5->font();
    bold.setBold(true);
    label5->setFont(bold);
    // named makes labels that carry a control name. It is used for the two free-text captions,
    // whose wording depends on kind.
    const auto named = [this](const QString& text, const QString& name) {
        auto* label = new QLabel(text, this);
        NameControl(label, name);
        return label;
    };
    QLabel* Label3 = named(occurrence ? QStringLiteral("Analise da ocorrência, detalhamento, comentários")
                                      : QStringLiteral("Orçamento"),
                           QStringLiteral("Label3"));
    QLabel* Label4 = named(occurrence ? QStringLiteral("Soluções, correções propostas, justificativa")
                                      : QStringLiteral("Observação"),
                           QStringLiteral("Label4"));
    const auto caption = [this](const QString& text, const QString& name) { return CaptionLabel(this, text, name); };
    auto* g = new QGridLayout;
    // Each row pairs a caption cell with a field widget or layout. The De row takes whichever
    // sender control this kind built.
    PlaceRows(*g, {
        {caption(QStringLiteral("Empresa"), QStringLiteral("lblCódigoEmpresaInicial")), company},
        {caption(QStringLiteral("Ocorrência"), QStringLiteral("lblNumEvento")), number},
        {caption(QStringLiteral("De "), QStringLiteral("lblRecurso")),
         occurrence ? static_cast<QWidget*>(lblEmailResponsavel) : txtEmailResponsavel},
        {{cmdPara, 1, Qt::AlignTop}, txtEmailPara},
        {{cmdCC, 1, Qt::AlignTop}, txtEmailCC},
        {caption(QStringLiteral("Assunto"), QStringLiteral("Label1")), lblAssunto},
        {GridCell::Skip(1), label5},
        {caption(QStringLiteral("Descrição"), QStringLiteral("Label2")), lblDescricao},
        {GridCell::Skip(1), Label3},
        {GridCell::Skip(1), txtDescricao},
        {GridCell::Skip(1), Label4},
        {GridCell::Skip(1), txtDescricao1},
    });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkRegEnvio);
    // The status part of the bottom row exists only for the occurrence. For the response, a
    // stretch pushes Enviar and Fim to the right instead.
    if (occurrence) {
        bottom->addSpacing(12);
        bottom->addWidget(CaptionLabel(this, QStringLiteral("Status de Acompanhamento"), QStringLiteral("lblStatus")));
        bottom->addWidget(txtStatus);
        bottom->addWidget(lblNomeStatus, 1);
    } else {
        bottom->addStretch();
    }
    bottom->addWidget(cmdIncluir);
    bottom->addWidget(cmdFim);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addLayout(bottom);
    layout->addWidget(createStatusLabel());
    // Fixed to the layout's natural size, so the window cannot be resized.
    setFixedSize(sizeHint().expandedTo(minimumSizeHint()));
}

void OccurrenceEmailScreen::connectControls()
{
    // The four text boxes report to eventFilter, which strips quotes when any of them loses focus
    // and swallows Ctrl+J in the two free texts.
    for (QWidget* w : {static_cast<QWidget*>(txtEmailPara), static_cast<QWidget*>(txtEmailCC),
                       static_cast<QWidget*>(txtDescricao), static_cast<QWidget*>(txtDescricao1)})
        w->installEventFilter(this);
    // Para and Cc open the same address book, which refills both lists together.
    connect(cmdPara, &QPushButton::clicked, this, &OccurrenceEmailScreen::openAddressBook);
    connect(cmdCC, &QPushButton::clicked, this, &OccurrenceEmailScreen::openAddressBook);
    connect(cmdIncluir, &QPushButton::clicked, this, &OccurrenceEmailScreen::cmdIncluir_Click);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
}

// Keeps the whole request for load and sending, and shows the occurrence's company and number. It
// reads nothing from the database.
void OccurrenceEmailScreen::setRequest(const EmailRequest& request)
{
    request_ = request;
    const SummaryFileRules::Occurrence& o = request.occurrence;
    txtTipoEmpresaInicial->setText(o.companyType);
    txtCodigoEmpresaInicial->setText(o.companyCode);
    lblEmpresa->setText(o.companyName);
    txtOcorrencia->setText(o.number);
    txtDescricaoOcorrencia->setText(o.description);
}

bool OccurrenceEmailScreen::load()
{
    ApplyStandardCaption();
    // Enviar stays disabled until every load step below has succeeded.
    cmdIncluir->setEnabled(false);
    if (services().desktop && parentWidget()) {
        // Offsets the window from the top-left by one fourteenth of the free screen height. For
        // example, a 1080-pixel screen and a 520-pixel window give (1080 - 520) / 14 = 40, so the
        // window moves to (40, 40); a window taller than the screen gives 0.
        const int offset = std::max(0, (services().desktop->screenSize().height() - height()) / 14);
        move(offset, offset);
    }
    // The response's typed sender starts empty and editable, and loadSender fills it only when the
    // responsible has an address.
    if (txtEmailResponsavel) {
        txtEmailResponsavel->clear();
        txtEmailResponsavel->setEnabled(true);
    }
    // Sender comes first, then folder, so a failed sender skips the folder check. Either failure
    // leaves the subject and description empty.
    if (!loadSender() || !loadFolder())
        return true;  // shown, but Enviar stays disabled
    if (kind_ == Kind::Response && !request_.fromRegister) {
        // The menu's response screen: the description as the occurrence row holds it.
        SummaryFileRules::Occurrence& o = request_.occurrence;
        std::optional<QString> description;
        // If the step does not complete, the screen stays shown with Enviar disabled. An empty
        // optional keeps the description that came with the request.
        if (RunDbStep([&] {
                description =
                    OccurrenceEmailRules::OccurrenceDescription(database(), o.companyType, o.companyCode, o.number);
            }) != DbStep::Done)
            return true;
        if (description)
            o.description = *description;
    }
    const SummaryFileRules::Occurrence& o = request_.occurrence;
    // The occurrence subject uses company type and code; the response subject uses company name
    // and the delivery digits. Both also use the number and description.
    subject_ = kind_ == Kind::Occurrence
                   ? SummaryFileRules::OccurrenceSubject(o.companyType, o.companyCode, o.number, o.description)
                   : SummaryFileRules::ResponseSubject(o.companyName, o.number, o.description, request_.deliveryDigits);
    lblAssunto->setText(subject_);
    // The trimmed description shown here is also what is sent as descriptionLabel.
    lblDescricao->setText(o.description.trimmed());
    cmdIncluir->setEnabled(true);
    txtEmailPara->setFocus();
    return true;
}

// For the occurrence, a missing responsible or address stops load. For the response it only warns
// and leaves the typed sender empty, and validate rejects that unless the user types an address.
bool OccurrenceEmailScreen::loadSender()
{
    EmailRules::User user;
    if (RunDbStep([&] { user = EmailRules::Responsible(database(), request_.responsible); }) != DbStep::Done)
        return false;
    if (kind_ == Kind::Occurrence) {
        if (!user.found || user.address.isEmpty()) {
            message(QStringLiteral("Verifique o email do responsável. Corrija e tente novamente."), MessageIcon::Warning);
            return false;
        }
        lblEmailResponsavel->setText(user.address);
    } else if (!user.found) {
        message(QStringLiteral("Verifique a sigla do responsável. Corrija e tente novamente."), MessageIcon::Warning);
    } else if (user.address.isEmpty()) {
        message(QStringLiteral("Verifique o email do responsável para envio de copia, se desejado corrija e tente "
                               "novamente."),
                MessageIcon::Warning);
    } else {
        txtEmailResponsavel->setText(user.address);
    }
    // The name is padded on the right to EmailQueueSql::NameCharacters. For example, "ABC" with a
    // width of 10 becomes "ABC" followed by 7 spaces.
    senderName_ = Characters::PadRight(user.name, EmailQueueSql::NameCharacters);
    return true;
}

bool OccurrenceEmailScreen::loadFolder()
{
    EmailRules::Folder folder;
    if (RunDbStep([&] { folder = EmailRules::AttachmentFolder(database(), QStringLiteral("1")); }) != DbStep::Done)
        return false;
    // An absent row, an empty path or a path that does not exist each warn and stop load. Only an
    // existing path becomes folder_, which is later handed to the sending.
    if (!folder.stored || folder.path.isEmpty()) {
        message(FolderParametersText, MessageIcon::Warning);
        return false;
    }
    if (!PathExists(folder.path)) {
        message(FolderInvalidText, MessageIcon::Warning);
        return false;
    }
    folder_ = folder.path;
    return true;
}

// Returns true when Enter was handled here, so the screen base does nothing more. For the
// response, txtStatus is null, so no field can match that branch.
bool OccurrenceEmailScreen::enterPressed(QWidget* field)
{
    if (field == txtEmailPara || field == txtEmailCC) {
        txtDescricao->setFocus();
        return true;
    }
    if (field == txtDescricao || field == txtDescricao1) {
        padFreeText(static_cast<QTextEdit*>(field));
        return true;
    }
    if (field == txtStatus && txtStatus) {
        // Focus moves to Enviar only after the check step completed and Enviar is enabled.
        if (RunDbStep([&] { checkStatus(); }) == DbStep::Done && cmdIncluir->isEnabled())
            cmdIncluir->setFocus();
        return true;
    }
    return false;
}

// Typing goes on at the start of the next line of 80 columns.
void OccurrenceEmailScreen::padFreeText(QTextEdit* box)
{
    const QString text = box->toPlainText();
    const qsizetype length = Characters::Count(text);
    qsizetype target = length;
    // For example, 30 characters pad to 81, 80 characters stay 80, and 130 pad to (130 / 80 + 1) *
    // 80 + 1 = 161. The one character past the block boundary starts the next line.
    if (length < FreeTextColumns)
        target = FreeTextColumns + 1;
    else if (length % FreeTextColumns != 0)
        target = (length / FreeTextColumns + 1) * FreeTextColumns + 1;
    // Only spaces are added, with no line break. The 80-column wrap is what shows the padding as a
    // new line.
    const QString padded = text + QString(target - length, QLatin1Char(' '));
    box->setPlainText(padded);
    QTextCursor cursor = box->textCursor();
    // With 81 characters, the cursor goes to position 80, the first column of the second wrapped
    // line, just before the last space.
    cursor.setPosition(std::max<qsizetype>(0, padded.size() - 1));
    box->setTextCursor(cursor);
}

bool OccurrenceEmailScreen::f2Pressed(QWidget* field)
{
    // F2 acts only on the occurrence's status field. Any other field, and every field of the
    // response, returns false.
    if (field != txtStatus || !txtStatus)
        return false;
    Lookup::Show(services(), field, QStringLiteral("Selecione um Status"), EmailSql::FollowUpStatusList());
    return true;
}

bool OccurrenceEmailScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Any watched box losing focus has its text rewritten through StripQuotes, but only when
        // it holds a single quote.
        if (auto* box = qobject_cast<QTextEdit*>(watched); box && box->toPlainText().contains(QLatin1Char('\'')))
            box->setPlainText(StripQuotes(box->toPlainText()));
    } else if (event->type() == QEvent::KeyPress && (watched == txtDescricao || watched == txtDescricao1)) {
        // A bare line feed (Ctrl+J) adds nothing: lines are made by Enter alone.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_J && key->modifiers() == Qt::ControlModifier)
            return true;
    }
    // Every other event, including a focus-out after stripping, still reaches ChildScreen. Only
    // Ctrl+J in the free texts is consumed.
    return ChildScreen::eventFilter(watched, event);
}

bool OccurrenceEmailScreen::checkStatus()
{
    // An empty status passes only when recording is off. Otherwise the status must name a known
    // follow-up, whose name fills lblNomeStatus. Callers run this inside RunDbStep because the
    // lookup reads the database.
    lblNomeStatus->clear();
    if (txtStatus->text().trimmed().isEmpty()) {
        if (!chkRegEnvio->isChecked())
            return true;
        message(QStringLiteral("Status inválido, não pode ser brancos."), MessageIcon::Warning);
        txtStatus->setFocus();
        return false;
    }
    // For example, "A" becomes "A " before the lookup, matching the field's two-character width.
    txtStatus->setText(Sql::PadRight(txtStatus->text(), 2));
    const std::optional<QString> name = OccurrenceEmailRules::FollowUpStatusName(database(), txtStatus->text());
    if (!name) {
        message(QStringLiteral("Status inválido, verifique e corrija."), MessageIcon::Warning);
        txtStatus->setFocus();
        return false;
    }
    lblNomeStatus->setText(*name);
    return true;
}

bool OccurrenceEmailScreen::validate()
{
    // The recipients are stripped of quotes here as well, so the lists sent never hold one even
    // when no focus-out happened.
    for (QTextEdit* box : {txtEmailPara, txtEmailCC})
        if (box->toPlainText().contains(QLatin1Char('\'')))
            box->setPlainText(StripQuotes(box->toPlainText()));
    // The occurrence needs a Para list, and with recording on also a valid status. The sender is
    // not checked because it is a shown label.
    if (kind_ == Kind::Occurrence) {
        if (txtEmailPara->toPlainText().trimmed().isEmpty()) {
            message(QStringLiteral("Favor informar o e-mail "));
            txtEmailPara->setFocus();
            return false;
        }
        if (!chkRegEnvio->isChecked())
            return true;
        // validating_ is true only while this status check runs, and it returns to its previous
        // value when validate returns.
        const QScopedValueRollback validating(validating_, true);
        bool passed = false;
        // Fails when the step did not complete or when the status was rejected.
        return RunDbStep([&] { passed = checkStatus(); }) == DbStep::Done && passed;
    }
    // The response needs a Para list and a typed sender. Its status is never checked.
    if (txtEmailPara->toPlainText().trimmed().isEmpty()) {
        message(QStringLiteral("Informe o e-mail do destinatario."));
        txtEmailPara->setFocus();
        return false;
    }
    if (txtEmailResponsavel->text().trimmed().isEmpty()) {
        message(QStringLiteral("Favor informar o e-mail "));
        txtEmailResponsavel->setFocus();
        return false;
    }
    return true;
}

// The menu's response screen: the occurrence's facts as its row holds them now.
bool OccurrenceEmailScreen::readOccurrence(SummaryFileRules::Occurrence& o)
{
    // Returns true once the step completes, even when ReadOccurrence reported false; in that case
    // the status name is not looked up.
    return RunDbStep([&] {
               if (!OccurrenceEmailRules::ReadOccurrence(database(), o))
                   return;
               CodeLookups lookups(services(), [this] { emit mainWindowCloseRequested(); });
               o.statusName = lookups.OccurrenceStatusName(o.statusCode);
           }) == DbStep::Done;
}

void OccurrenceEmailScreen::cmdIncluir_Click()
{
    if (!validate())
        return;
    // Disabled before anything else, so a second click cannot queue a second mail. Each exit below
    // decides whether it comes back.
    cmdIncluir->setEnabled(false);
    BusyCursor busy;
    const bool occurrenceMail = kind_ == Kind::Occurrence;
    OccurrenceEmailRules::Sending sending;
    sending.kind = kind_;
    sending.facts = request_.occurrence;
    // Only a request not coming from the register re-reads the occurrence. A failed read returns
    // with Enviar still disabled.
    if (!request_.fromRegister && !readOccurrence(sending.facts))
        return;
    sending.facts.responsibleName = senderName_;
    sending.response = request_.response;
    sending.folder = folder_;
    sending.now = serverNow();
    // The server's date and time and the workstation's time of day both go with the sending.
    sending.workstation = workstationNow().time();
    // The occurrence sends from the shown label; the response sends from the trimmed typed field.
    sending.from = occurrenceMail ? lblEmailResponsavel->text() : txtEmailResponsavel->text().trimmed();
    sending.to = txtEmailPara->toPlainText().trimmed();
    sending.copy = txtEmailCC->toPlainText().trimmed();
    sending.subject = subject_;
    sending.descriptionLabel = lblDescricao->text();
    sending.firstText = txtDescricao->toPlainText();
    sending.secondText = txtDescricao1->toPlainText();
    sending.status = occurrenceMail ? txtStatus->text() : QString();
    sending.userId = Session().UserId;
    sending.dbKind = Session().DbKind;
    // recordSending from the request is copied only when the box is checked; otherwise the Sending
    // keeps its default.
    if (chkRegEnvio->isChecked())
        sending.recordSending = request_.recordSending;

    using OccurrenceEmailRules::Result;
    OccurrenceEmailRules::Outcome outcome;
    const DbStep step = RunDbStep([&] { outcome = OccurrenceEmailRules::Send(database(), sending); });
    // A queued mail leaves Enviar disabled and moves focus to Fim, so the same mail is not sent
    // twice.
    if (step == DbStep::Done && outcome.result == Result::Queued) {
        cmdFim->setFocus();
        return;
    }
    // A summary file that could not be written is reported with its path and error, and Enviar
    // comes back for a retry.
    if (step == DbStep::Done && outcome.result == Result::FileNotWritten) {
        message(QStringLiteral("Não foi possível gravar o arquivo %1 (%2). Verifique o diretório de anexos de Email. O "
                               "e-mail não foi enviado.")
                    .arg(outcome.path, outcome.error),
                MessageIcon::Warning);
        cmdIncluir->setEnabled(true);
        return;
    }
    // Nothing was queued nor recorded, and the summary file is gone: the mail can be sent again.
    if (step == DbStep::Ended)
        return;
    // A lock gets LockWarningText. Any other remaining case gets the time-clash text for this
    // kind, including a step that neither completed nor ended.
    if (step == DbStep::Done && outcome.result == Result::Locked)
        message(LockWarningText, MessageIcon::Warning);
    else
        message(occurrenceMail ? QStringLiteral("Já existe um Acompanhamento registrado neste horário. Aguarde um "
                                                "minuto e envie novamente.")
                               : QStringLiteral("Já existe uma Resposta registrada neste horário. Aguarde um minuto "
                                                "e envie novamente."),
                MessageIcon::Warning);
    // Both warnings are followed by NotSentText, and Enviar comes back.
    message(NotSentText, MessageIcon::Warning);
    cmdIncluir->setEnabled(true);
}

void OccurrenceEmailScreen::openAddressBook()
{
    // The occurrence and the response open different address book screens, both used through
    // AddressBook and given the company shown in the form.
    AddressBook* book = kind_ == Kind::Occurrence ? static_cast<AddressBook*>(new frmMovXaCxE(services()))
                                                  : static_cast<AddressBook*>(new frmMovXaCxR(services()));
    book->setCompany(txtTipoEmpresaInicial->text(), txtCodigoEmpresaInicial->text());
    // The callback overwrites both recipient boxes with the book's lists, even when a list is
    // empty, then moves focus to the first free text.
    ShowDependentSibling(book, [this, book] {
        const AddressBook::Lists lists = book->lists();
        txtEmailPara->setPlainText(lists.to);
        txtEmailCC->setPlainText(lists.cc);
        txtDescricao->setFocus();
    });
}
