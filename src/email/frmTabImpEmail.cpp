/*
 * Edits the stored pair of default attachment folders for e-mails. LoadStored reads the pair,
 * fills both fields, and enables Incluir only when nothing is stored, and Alterar and Excluir only
 * when a row is. Incluir and Alterar both go through Save, which checks both folders while
 * validating_ is set, so CheckFolder leaves focus alone, then writes through
 * AttachmentFolderRules::Save. After a save or delete step that did not end, cmdLimpar_Click
 * reloads, so the fields and buttons show what the database now holds.
 */
#include "frmTabImpEmail.h"

#include "AttachmentFolderRules.h"
#include "AttachmentFolderSql.h"
#include "core/ReportError.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "db/Database.h"
#include "platform/HelpFiles.h"
#include "widgets/ButtonFocus.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/ScreenControls.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

// Passed to ChildScreen and also used by f1Pressed to build the help topic name.
constexpr int HelpContext = 1011;
const QString FolderHint = QStringLiteral("Informe o caminho 'default' onde deverá ser guardado o anexo do email.");

}  // namespace

frmTabImpEmail::frmTabImpEmail(Services& services, QWidget* parent)
    : ChildScreen(QStringLiteral("frmTabImpEmail"), QStringLiteral("Parâmetros para anexos de Emails"), HelpContext,
                  services, parent)
{
    buildControls();
}

void frmTabImpEmail::buildControls()
{
    // A folder shows whole: its 80 characters of a typical path.
    const QString wholeFolder(AttachmentFolderSql::FolderWidth, QLatin1Char('n'));
    // Each caption is its field's buddy, and its text also goes to NamedLineEdit for that field.
    auto* Label2 = new QLabel(QStringLiteral("Diretório padrão para primeira opção de Anexo"), this);
    NameControl(Label2, QStringLiteral("Label2"));
    txtLocalEmails = NamedLineEdit(this, QStringLiteral("txtLocalEmails"), Label2->text(), AttachmentFolderSql::FolderWidth);
    FitText(txtLocalEmails, wholeFolder);
    Label2->setBuddy(txtLocalEmails);
    RegisterField(txtLocalEmails, FolderHint);
    auto* lblDirDef = new QLabel(QStringLiteral("Diretório padrão para segunda opção de Anexo"), this);
    NameControl(lblDirDef, QStringLiteral("lblDirDef"));
    txtLocalAnexos = NamedLineEdit(this, QStringLiteral("txtLocalAnexos"), lblDirDef->text(), AttachmentFolderSql::FolderWidth);
    FitText(txtLocalAnexos, wholeFolder);
    lblDirDef->setBuddy(txtLocalAnexos);
    RegisterField(txtLocalAnexos, FolderHint);

    auto* Frame1 = new QGroupBox(QStringLiteral("Lembretes"), this);
    NameControl(Frame1, QStringLiteral("Frame1"));
    auto* notes = new QVBoxLayout(Frame1);
    // The two reminders are word-wrapped and drawn in blue.
    for (const QString& text : {QStringLiteral("A utilização dos diretórios para anexos é um facilitador para utilização "
                                               "do envio de Email fora da rede da Empresa."),
                                QStringLiteral("O aplicativo de envio deverá ter acesso de leitura nos diretórios para "
                                               "efetuar o envio do email.")}) {
        auto* note = new QLabel(text, Frame1);
        note->setWordWrap(true);
        QPalette blue = note->palette();
        blue.setColor(QPalette::WindowText, Qt::blue);
        note->setPalette(blue);
        notes->addWidget(note);
    }

    cmdIncluir = NamedButton(this, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdExcluir = NamedButton(this, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    cmdAlterar = NamedButton(this, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    cmdLimpar = NamedButton(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdFim = NamedButton(this, QStringLiteral("cmdFim"), QStringLiteral("&Fim"));
    RegisterField(cmdIncluir, QStringLiteral("Incluir os Diretórios padrão para anexos de Emails"));
    RegisterField(cmdExcluir, QStringLiteral("Excluir os Diretórios padrão para anexos de Emails"));
    RegisterField(cmdAlterar, QStringLiteral("Alterar o Diretório padrão para anexos de Emails"));
    RegisterField(cmdLimpar, QStringLiteral("Cancelar a operação em andamento"));
    RegisterField(cmdFim, QStringLiteral("Terminar a execução do programa"));
    // All edit buttons start disabled, and load enables the ones the stored row allows.
    DisableEditButtons();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdIncluir, cmdExcluir, cmdAlterar, cmdLimpar, cmdFim})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(txtLocalEmails);
    layout->addWidget(lblDirDef);
    layout->addWidget(txtLocalAnexos);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    layout->addWidget(createStatusLabel());
    setFixedSize(sizeHint().expandedTo(minimumSizeHint()));

    // Incluir and Alterar share Save and differ only in the inserting flag.
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { Save(true); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { Save(false); });
    connect(cmdExcluir, &QPushButton::clicked, this, &frmTabImpEmail::cmdExcluir_Click);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmTabImpEmail::cmdLimpar_Click);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
}

bool frmTabImpEmail::load()
{
    ApplyStandardCaption();
    // Returns false when the read step did not complete, leaving the fields empty.
    return LoadStored();
}

bool frmTabImpEmail::enterPressed(QWidget* field)
{
    // Enter on a folder field validates it and, when valid, moves focus onward.
    if (field == txtLocalEmails || field == txtLocalAnexos) {
        CheckFolder(static_cast<QLineEdit*>(field));
        return true;
    }
    return false;  // a button: the screen base presses it
}

// The help topic of this screen starts with "C" instead of the usual "D".
void frmTabImpEmail::f1Pressed()
{
    if (!services().desktop)
        return;
    // For example, 1011 gives "1011".mid(2) = "11", so the topic is "C11".
    const QString topic = QStringLiteral("C") + QString::number(HelpContext).mid(2);
    const QString file = HelpFiles::Find(services().desktop->programFolder(), topic);
    // When no help file is found, nothing happens; only a found file that fails to open is
    // reported.
    if (!file.isEmpty() && !services().desktop->openWithDefaultProgram(file))
        reportError(ErrorInfo{53, QStringLiteral("Não foi possível abrir %1").arg(file), QStringLiteral("Ajuda")},
                    QStringLiteral("Erro na Instalação do Aplicativo"));
}

void frmTabImpEmail::FocusNextButton()
{
    FocusFirstEnabled({cmdIncluir, cmdAlterar}, cmdFim);
}

// The stored row into the fields, and the buttons it allows.
bool frmTabImpEmail::LoadStored()
{
    AttachmentFolderRules::Folders folders;
    // A failed read leaves the fields and buttons as they were.
    if (RunDbStep([&] { folders = AttachmentFolderRules::Load(database()); }) != DbStep::Done)
        return false;
    txtLocalEmails->setText(folders.first);
    txtLocalAnexos->setText(folders.second);
    cmdIncluir->setEnabled(!folders.stored);
    cmdAlterar->setEnabled(folders.stored);
    cmdExcluir->setEnabled(folders.stored);
    return true;
}

bool frmTabImpEmail::CheckFolder(QLineEdit* field)
{
    // An invalid folder keeps focus on its field and returns false, which stops ValidateSave
    // before the second field.
    if (!AttachmentFolderRules::FolderValid(field->text())) {
        message(QStringLiteral("Diretório inválido"));
        field->setFocus();
        return false;
    }
    // Focus moves on only for Enter: ValidateSave sets validating_ to "V", so focus stays put
    // during a save.
    if (validating_.isEmpty()) {
        if (field == txtLocalEmails)
            txtLocalAnexos->setFocus();
        else
            FocusNextButton();
    }
    return true;
}

bool frmTabImpEmail::ValidateSave()
{
    // validating_ holds "V" only for these two checks and goes back to its previous value
    // afterwards.
    const QScopedValueRollback validating(validating_, QStringLiteral("V"));
    return CheckFolder(txtLocalEmails) && CheckFolder(txtLocalAnexos);
}

void frmTabImpEmail::Save(bool inserting)
{
    // Navigation is off during validation and the write. An invalid folder turns it back on and
    // keeps the typed text for correction.
    SetNavigationButtons(false, false);
    if (!ValidateSave()) {
        SetNavigationButtons(true, false);
        return;
    }
    DisableEditButtons();
    AttachmentFolderRules::Saving outcome = AttachmentFolderRules::Saving::Saved;
    const DbStep step = RunDbStep([&] {
        BusyCursor busy;
        outcome = AttachmentFolderRules::Save(database(), txtLocalEmails->text(), txtLocalAnexos->text(), inserting,
                                              Session().DbKind);
    });
    // An ended step returns without reloading or turning navigation back on.
    if (step == DbStep::Ended)
        return;
    SetNavigationButtons(true, false);
    // Another workstation stored or deleted the row meanwhile: nothing was written; the reload shows it.
    if (step == DbStep::Done && outcome != AttachmentFolderRules::Saving::Saved)
        message(outcome == AttachmentFolderRules::Saving::AlreadyStored
                    ? QStringLiteral("Diretórios já cadastrados, use Alterar.")
                    : QStringLiteral("Diretórios não cadastrados, use Incluir."),
                MessageIcon::Warning);
    // Reloading resets the fields and buttons to what is stored, whether or not the write
    // happened.
    cmdLimpar_Click();
}

// No question is asked; every row goes.
void frmTabImpEmail::cmdExcluir_Click()
{
    SetNavigationButtons(false, false);
    DisableEditButtons();
    // The step is told a refusal is expected, and a refused delete is reported as rows associated
    // with this one. Every outcome except Ended is followed by the reload.
    const DbStep step = RunDbStep(
        [&] {
            BusyCursor busy;
            database().write(AttachmentFolderSql::Delete());
        },
        {.refusalIsExpected = true});
    if (step == DbStep::Ended)
        return;
    if (step == DbStep::Refused)
        message(QStringLiteral("Registro não pode ser excluído, há registros associados a ele"), MessageIcon::Warning);
    SetNavigationButtons(true, false);
    cmdLimpar_Click();
}

// Brings the stored folders back; the fields are not emptied.
void frmTabImpEmail::cmdLimpar_Click()
{
    DisableEditButtons();
    // A failed read leaves focus where it was.
    if (!LoadStored())
        return;
    txtLocalEmails->setFocus();
}
