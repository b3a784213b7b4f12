/*
 * Composes a free e-mail and queues it through EmailRules::Queue. The send and address-book
 * buttons stay off until the sender lookup, which runs each time Para gains focus, finds the
 * logged-in user with an address. That address sits in the hidden xUsuario field: the address book
 * lists users only with it, and it becomes the row's sender. The event filter strips apostrophes
 * from typed text when a field loses focus and opens the attachment chooser on a click in an
 * attachment field. Enviar pads, checks and queues the fields, and a queued mail clears the form,
 * which runs the lookup again.
 */
#include "frmMovEMLEn.h"

#include "EmailQueueSql.h"
#include "EmailRules.h"
#include "frmMovEMLCx.h"
#include "core/Dates.h"
#include "core/Characters.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/OneLineText.h"
#include "widgets/ScreenControls.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString AddressHint = QStringLiteral("Informe um ou mais e-mails separados por ; (ponto e virgula) ");
const QString AttachmentHint = QStringLiteral("Selecione ou informe um arquivo a anexar no email");
const QString NotSentText = QStringLiteral("O e-mail não foi enviado. Pressione Enviar para tentar novamente.");

}  // namespace

frmMovEMLEn::frmMovEMLEn(Services& services, QWidget* parent)
    : ChildScreen(QStringLiteral("frmMovEMLEn"), QStringLiteral("Envio de E-mails"), 0, services, parent)
{
    buildControls();
}

void frmMovEMLEn::buildControls()
{
    cmdPara = NamedButton(this, QStringLiteral("cmdPara"), QStringLiteral("&Para"));
    cmdCC = NamedButton(this, QStringLiteral("cmdCC"), QStringLiteral("&Cc"));
    cmdCCo = NamedButton(this, QStringLiteral("cmdCCo"), QStringLiteral("Cc&o"));
    txtPara = NamedLineEdit(this, QStringLiteral("txtPara"), QStringLiteral("Para"), EmailQueueSql::ListCharacters);
    txtCC = NamedLineEdit(this, QStringLiteral("txtCC"), QStringLiteral("Cc"), EmailQueueSql::ListCharacters);
    txtCCo = NamedLineEdit(this, QStringLiteral("txtCCo"), QStringLiteral("Cco"), EmailQueueSql::ListCharacters);
    txtAssunto = NamedLineEdit(this, QStringLiteral("txtAssunto"), QStringLiteral("Assunto"),
                               EmailQueueSql::SubjectCharacters);
    txtMensagem = new QTextEdit(this);
    NameControl(txtMensagem, QStringLiteral("txtMensagem"), QStringLiteral("Mensagem"));
    txtMensagem->setAcceptRichText(false);
    txtMensagem->setTabChangesFocus(true);
    txtMensagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMensagem->setMinimumHeight(txtMensagem->fontMetrics().lineSpacing() * 12);
    LimitCharacters(txtMensagem, EmailQueueSql::BodyCharacters);
    chkComCopia = new QCheckBox(QStringLiteral("Com Copia"), this);
    NameControl(chkComCopia, QStringLiteral("chkComCopia"));
    txtAnexo = NamedLineEdit(this, QStringLiteral("txtAnexo"), QStringLiteral("Anexo"), EmailQueueSql::AttachmentCharacters);
    txtAnexo1 = NamedLineEdit(this, QStringLiteral("txtAnexo1"), QStringLiteral("Anexo"),
                              EmailQueueSql::AttachmentCharacters);
    // Hidden holder of the address found by lookUpSender; senderAddress, the address book and the
    // queued row all read it.
    xUsuario = NamedLineEdit(this, QStringLiteral("xUsuario"), QString(), 80);
    xUsuario->hide();
    cmdAlterar = NamedButton(this, QStringLiteral("cmdAlterar"), QStringLiteral("&Enviar"));
    cmdLimpar = NamedButton(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdFim = NamedButton(this, QStringLiteral("cmdFim"), QStringLiteral("&Fim"));

    for (QWidget* w : {txtPara, txtCC, txtCCo})
        RegisterField(w, AddressHint);
    RegisterField(txtAssunto, QStringLiteral("Informe o assunto"));
    RegisterField(txtMensagem, QStringLiteral("Corpo do e-mail"));
    RegisterField(txtAnexo, AttachmentHint);
    RegisterField(txtAnexo1, AttachmentHint);
    RegisterField(cmdAlterar, QStringLiteral("Envia o e-mail"));
    RegisterField(cmdLimpar, QStringLiteral("Cancelar a operação em andamento"));
    RegisterField(cmdFim, QStringLiteral("Terminar a execução do programa"));

    const int wide = fontMetrics().averageCharWidth() * 80;
    auto* g = new QGridLayout;
    g->addWidget(cmdPara, 0, 0);
    g->addWidget(txtPara, 0, 1);
    g->addWidget(cmdCC, 1, 0);
    g->addWidget(txtCC, 1, 1);
    g->addWidget(cmdCCo, 2, 0);
    g->addWidget(txtCCo, 2, 1);
    auto* Label2 = CaptionLabel(this, QStringLiteral("Assunto"), QStringLiteral("Label2"));
    g->addWidget(Label2, 3, 0);
    g->addWidget(txtAssunto, 3, 1);
    auto* Label1 = CaptionLabel(this, QStringLiteral("Mensagem"), QStringLiteral("Label1"));
    g->addWidget(Label1, 4, 0, Qt::AlignTop | Qt::AlignRight);
    g->addWidget(txtMensagem, 4, 1);
    g->addWidget(chkComCopia, 5, 1);
    g->addWidget(CaptionLabel(this, QStringLiteral("Anexo"), QStringLiteral("Label3")), 6, 0);
    g->addWidget(txtAnexo, 6, 1);
    g->addWidget(CaptionLabel(this, QStringLiteral("Anexo"), QStringLiteral("Label4")), 7, 0);
    g->addWidget(txtAnexo1, 7, 1);
    g->setColumnMinimumWidth(1, wide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdAlterar, cmdLimpar, cmdFim})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addLayout(buttons);
    layout->addWidget(createStatusLabel());
    setFixedSize(sizeHint().expandedTo(minimumSizeHint()));

    // The filter watches the address, subject and body fields for apostrophe stripping, Para's
    // focus for the sender lookup, and the two attachment fields for clicks.
    for (QWidget* w : QList<QWidget*>{txtPara, txtCC, txtCCo, txtAssunto, txtMensagem})
        w->installEventFilter(this);
    txtAnexo->installEventFilter(this);
    txtAnexo1->installEventFilter(this);

    // All three address buttons open the same book, and its close fills all three lists whichever
    // button was pressed.
    connect(cmdPara, &QPushButton::clicked, this, &frmMovEMLEn::openAddressBook);
    connect(cmdCC, &QPushButton::clicked, this, &frmMovEMLEn::openAddressBook);
    connect(cmdCCo, &QPushButton::clicked, this, &frmMovEMLEn::openAddressBook);
    connect(cmdAlterar, &QPushButton::clicked, this, &frmMovEMLEn::cmdAlterar_Click);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmMovEMLEn::cmdLimpar_Click);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
}

bool frmMovEMLEn::load()
{
    const SessionValues& s = Session();
    setWindowTitle(QStringLiteral("Envio de E-mails - %1 (%2) - %3")
                       .arg(s.UserId.trimmed(), s.CompanyName.trimmed(),
                            serverNow().toString(DateFormat::ShownSeconds)));
    fitCaption();
    // Sending stays off until lookUpSender turns it on; giving Para the focus lets the event
    // filter run that lookup.
    setSendButtons(false);
    txtPara->setFocus();
    return true;
}

QString frmMovEMLEn::senderAddress() const
{
    return xUsuario->text();
}

void frmMovEMLEn::setSendButtons(bool enabled)
{
    for (QPushButton* b : {cmdAlterar, cmdPara, cmdCC, cmdCCo})
        b->setEnabled(enabled);
}

void frmMovEMLEn::lookUpSender()
{
    EmailRules::User sender;
    // A database step that does not end Done leaves the buttons as they were.
    if (RunDbStep([&] { sender = EmailRules::Sender(database(), Session().UserId); }) != DbStep::Done)
        return;
    if (!sender.found) {
        setSendButtons(false);
        message(QStringLiteral("Usuário não esta cadastrado no sistema."), MessageIcon::Warning);
        return;
    }
    senderName_ = Characters::PadRight(sender.name, EmailQueueSql::NameCharacters);
    // The address is stored even when it is empty, and the address book then lists nothing.
    xUsuario->setText(sender.address);
    if (sender.address.isEmpty()) {
        setSendButtons(false);
        message(QStringLiteral("Usuário não possui e-mail cadastrado no sistema."), MessageIcon::Warning);
        return;
    }
    setSendButtons(true);
}

bool frmMovEMLEn::enterPressed(QWidget* field)
{
    if (field == txtMensagem) {
        // The line break goes at the end of the body, wherever the caret stands.
        QString text = txtMensagem->toPlainText();
        // Enter in the body appends the break only while the text is under BodyCharacters; at the
        // cap the text is set back unchanged, and Enter is still consumed either way.
        if (Characters::Count(text) < EmailQueueSql::BodyCharacters)
            text += QLatin1Char('\n');
        txtMensagem->setPlainText(text);
        QTextCursor cursor = txtMensagem->textCursor();
        cursor.movePosition(QTextCursor::End);
        txtMensagem->setTextCursor(cursor);
        return true;
    }
    // Enter elsewhere moves along Para, Cc, Cco and Assunto to Mensagem. Mensagem is handled
    // above, so at is at most 3 and at + 1 always names a field; other fields return false and
    // leave Enter unhandled here.
    const QList<QWidget*> path{txtPara, txtCC, txtCCo, txtAssunto, txtMensagem};
    const qsizetype at = path.indexOf(field);
    if (at < 0)
        return false;
    path[at + 1]->setFocus(Qt::TabFocusReason);
    return true;
}

bool frmMovEMLEn::eventFilter(QObject* watched, QEvent* event)
{
    // The lookup runs at every entry into Para while the screen is enabled, so each visit reads
    // the user's record again.
    if (event->type() == QEvent::FocusIn && watched == txtPara && isEnabled())
        lookUpSender();
    else if (event->type() == QEvent::FocusOut) {
        // Attachment paths keep their apostrophes: they name files.
        if (auto* edit = qobject_cast<QLineEdit*>(watched);
            edit && edit != txtAnexo && edit != txtAnexo1 && edit->text().contains(QLatin1Char('\'')))
            edit->setText(StripQuotes(edit->text()));
        else if (watched == txtMensagem && txtMensagem->toPlainText().contains(QLatin1Char('\'')))
            txtMensagem->setPlainText(StripQuotes(txtMensagem->toPlainText()));
    } else if (event->type() == QEvent::MouseButtonRelease && (watched == txtAnexo || watched == txtAnexo1)) {
        // A click in txtAnexo reads the attachment folder of kind 1, and a click in txtAnexo1 the
        // folder of kind 2.
        chooseAttachment(static_cast<QLineEdit*>(watched), watched == txtAnexo ? QStringLiteral("1") : QStringLiteral("2"));
    }
    // Every event is passed on, so focus changes and clicks still reach the widgets after the work
    // above.
    return ChildScreen::eventFilter(watched, event);
}

void frmMovEMLEn::chooseAttachment(QLineEdit* field, const QString& kind)
{
    FileDialogService* dialogs = services().fileDialogs;
    // choosing_ keeps a second chooser from opening while one is running, and the rollback clears
    // it on every return below.
    if (!dialogs || choosing_)
        return;
    const QScopedValueRollback<bool> choosing(choosing_, true);
    EmailRules::Folder folder;
    if (RunDbStep([&] { folder = EmailRules::AttachmentFolder(database(), kind); }) == DbStep::Ended)
        return;
    // A missing folder setting only warns: the dialog still opens, starting from no folder.
    if (!folder.stored)
        message(QStringLiteral("Verifique os parâmetros de anexos de Email. Corrija e tente novamente."),
                MessageIcon::Warning);
    QString start;
    // The stored folder becomes the dialog's starting point only when it exists; otherwise a
    // warning is shown and the dialog starts with no folder.
    if (!folder.path.isEmpty()) {
        if (PathExists(folder.path))
            start = folder.path;
        else
            message(QStringLiteral("Diretório de anexo inválido. Verifique e corrija"), MessageIcon::Warning);
    }
    const QString chosen = dialogs->openFileName(QString(), start,
                                                 QStringLiteral("Todos os Arquivos (*.*);;Arquivos Texto(*.txt)"),
                                                 QStringLiteral("Arquivos Texto(*.txt)"));
    // Cancelling gives an empty name and leaves the field as it was.
    if (chosen.isEmpty())
        return;
    // Told at once: a file from elsewhere would only be given up by the delivery.
    QStringList folders;
    if (RunDbStep([&] { folders = EmailRules::AttachmentFolders(database()); }) == DbStep::Ended)
        return;
    if (!EmailRules::InsideFolders(chosen, folders)) {
        message(EmailRules::OutsideFoldersText, MessageIcon::Warning);
        return;
    }
    // The accepted path is written with native separators through EmailQueueSql::QuotedPath; a
    // path typed by hand meets the same folder check in cmdAlterar_Click.
    field->setText(EmailQueueSql::QuotedPath(QDir::toNativeSeparators(chosen)));
}

void frmMovEMLEn::openAddressBook()
{
    auto* book = new frmMovEMLCx(services());
    book->setSender(xUsuario->text());
    // When the book closes, its three lists replace whatever Para, Cc and Cco held, even with
    // empty text, and the focus moves to Enviar.
    ShowDependentSibling(book, [this, book] {
        const AddressBook::Lists lists = book->lists();
        txtPara->setText(lists.to);
        txtCC->setText(lists.cc);
        txtCCo->setText(lists.bcc);
        cmdAlterar->setFocus();
    });
}

// The emptied list must not be empty, because its first widget takes the focus; the result is
// always false, and each caller returns right after.
bool frmMovEMLEn::refuse(const QString& text, std::initializer_list<QWidget*> emptied)
{
    message(text, MessageIcon::Warning);
    for (QWidget* w : emptied) {
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->clear();
        else if (auto* box = qobject_cast<QTextEdit*>(w))
            box->clear();
    }
    // Navigation comes back here because cmdAlterar_Click turns it off before its checks.
    SetNavigationButtons(true, false);
    (*emptied.begin())->setFocus();
    return false;
}

void frmMovEMLEn::cmdAlterar_Click()
{
    SetNavigationButtons(false, false);
    const auto normalise = [](QLineEdit* edit, int width) {
        // Each field is padded to its column width and written back, so the padded text is what
        // the row takes, and it stays in the fields if a check refuses.
        edit->setText(Sql::PadRight(edit->text(), width));
    };
    normalise(txtPara, EmailQueueSql::ListCharacters);
    normalise(txtCC, EmailQueueSql::ListCharacters);
    normalise(txtCCo, EmailQueueSql::ListCharacters);
    normalise(txtAssunto, EmailQueueSql::SubjectCharacters);
    for (QLineEdit* attachment : {txtAnexo, txtAnexo1})
        attachment->setText(Characters::PadRight(attachment->text(), EmailQueueSql::AttachmentCharacters));
    // The body is padded only in this copy; the text box keeps what was typed.
    const QString body = Sql::PadRight(txtMensagem->toPlainText(), EmailQueueSql::BodyCharacters);

    // Trimmed checks see through the padding: at least one of the three lists must hold text, then
    // the subject, then the body, and each failure clears the fields it names.
    if (txtPara->text().trimmed().isEmpty() && txtCC->text().trimmed().isEmpty() && txtCCo->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("E-mail para envio inválido, favor informar alguma das opções (Para,Cc,Copia Oculta)"),
               {txtPara, txtCC, txtCCo});
        return;
    }
    if (txtAssunto->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("Assunto inválido."), {txtAssunto});
        return;
    }
    if (body.trimmed().isEmpty()) {
        refuse(QStringLiteral("Mensagem inválida"), {txtMensagem});
        return;
    }
    // Attachment paths, including typed ones, are checked against the configured folders; blank
    // attachment fields are skipped.
    QStringList folders;
    if (RunDbStep([&] { folders = EmailRules::AttachmentFolders(database()); }) == DbStep::Ended)
        return;
    for (QLineEdit* attachment : {txtAnexo, txtAnexo1})
        if (!attachment->text().trimmed().isEmpty() && !EmailRules::InsideFolders(attachment->text(), folders)) {
            refuse(EmailRules::OutsideFoldersText, {attachment});
            return;
        }

    setSendButtons(false);
    EmailQueueSql::Row row;
    row.from = xUsuario->text();
    row.fromName = senderName_;
    row.to = txtPara->text();
    row.bcc = txtCCo->text();
    // With Com Copia checked, CopyToSender builds Cc from the typed Cc and the sender's address.
    row.cc = chkComCopia->isChecked() ? EmailRules::CopyToSender(txtCC->text(), xUsuario->text()) : txtCC->text();
    row.subject = txtAssunto->text();
    row.body = body;
    row.attachment1 = txtAnexo->text();
    row.attachment2 = txtAnexo1->text();

    EmailRules::Queued outcome = EmailRules::Queued::Queued;
    const DbStep step = RunDbStep([&] {
        BusyCursor busy;
        // The queue time is read from the server inside the step, under a busy cursor while the
        // row is written.
        row.queuedAt = serverNow();
        outcome = EmailRules::Queue(database(), row, Session().DbKind);
    });
    if (step == DbStep::Ended)
        return;
    SetNavigationButtons(true, false);
    // Any outcome other than Queued means nothing was queued.
    if (outcome != EmailRules::Queued::Queued) {
        // Nothing was queued: everything typed stays, and Enviar can be pressed again.
        message(LockWarningText, MessageIcon::Warning);
        message(NotSentText, MessageIcon::Warning);
        setSendButtons(true);
        cmdAlterar->setFocus();
        return;
    }
    // A queued mail clears the form; chkComCopia keeps its state and xUsuario keeps the sender's
    // address.
    cmdLimpar_Click();
}

void frmMovEMLEn::cmdLimpar_Click()
{
    {
        // The busy cursor lasts only for this block, so it ends before the sender lookup below.
        BusyCursor busy;
        setSendButtons(false);
        for (QLineEdit* edit : {txtPara, txtCC, txtCCo, txtAssunto, txtAnexo, txtAnexo1})
            edit->clear();
        txtMensagem->clear();
    }
    // Entering Para runs the sender lookup; where it has the focus already, the lookup runs here.
    if (txtPara->hasFocus())
        lookUpSender();
    else
        txtPara->setFocus();
}
