/*
 * Exports a query screen's grid to a text file or to a workbook. OpenFor refuses a grid with only
 * its header, then builds the window and calls load, which sets the title and fills the file field
 * with the user's stored export folder. Only the save dialog, opened by a double-click or Enter in
 * the file field, enables the export button. cmdIncluir_Click checks the delimiter (text files
 * only), saves the folder, checks the path and the sheet's capacity, writes the file and disables
 * the button again. grid_ is a QPointer, so once the query screen's grid is gone nothing is
 * written.
 */
#include "frmTabExpGrid.h"

#include "GridExport.h"
#include "UserFolders.h"
#include "UserFoldersSql.h"
#include "core/Dates.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString ToolTip = QStringLiteral("Selecionar Estrutura de Orçamento ou Engenharia");

// The filter in the suite's "description|pattern|..." notation, turned into Qt's: the descriptions
// carry their patterns in parentheses and are separated by ";;". The spreadsheet comes last, so that
// the suite's entries keep their places.
const QString SuiteFilter = QStringLiteral(
    "Todos os Arquivos (*.*)|*.*|Arquivos Texto(*.txt)|*.txt|Arquivos de Troca de Dados(*.csv)|*.csv|"
    "Planilha do Excel (*.xlsx)|*.xlsx");
// These must equal the descriptions in SuiteFilter exactly: the dialog's chosen filter is compared
// against WorkbookEntry.
const QString TextEntry = QStringLiteral("Arquivos Texto(*.txt)");
const QString WorkbookEntry = QStringLiteral("Planilha do Excel (*.xlsx)");

// Keeps the items at even positions, e.g. "A (*.*)|*.*|B(*.txt)|*.txt" splits into four parts and
// gives "A (*.*);;B(*.txt)".
QString QtFilter(const QString& suiteFilter)
{
    const QStringList parts = suiteFilter.split(QLatin1Char('|'));
    QStringList descriptions;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        descriptions.append(parts[i]);
    return descriptions.join(QStringLiteral(";;"));
}

}  // namespace

frmTabExpGrid::frmTabExpGrid(Services& services, FlexGrid& grid, WorkbookDetails details, QWidget* parent)
    : ChildScreen(QStringLiteral("frmTabExpGrid"), QStringLiteral("Gera Arquivo da Consulta"), 0, services, parent),
      grid_(&grid), details_(std::move(details))
{
    txtArqLog = new QLineEdit(this);
    NameControl(txtArqLog, QStringLiteral("txtArqLog"), QStringLiteral("Nome do Arquivo"));
    QPalette grey = txtArqLog->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    txtArqLog->setPalette(grey);
    chkSemAcento = new QCheckBox(QStringLiteral("Texto sem acentos"), this);
    NameControl(chkSemAcento, QStringLiteral("chkSemAcento"), chkSemAcento->text());
    chkDelimitar = new QCheckBox(QStringLiteral("Campos delimitados"), this);
    NameControl(chkDelimitar, QStringLiteral("chkDelimitar"), chkDelimitar->text());
    for (QCheckBox* box : {chkSemAcento, chkDelimitar})
        box->setToolTip(ToolTip);
    txtDelimitador = new QLineEdit(this);
    NameControl(txtDelimitador, QStringLiteral("txtDelimitador"), QStringLiteral("Delimitador"));
    // The delimiter is a single character.
    txtDelimitador->setMaxLength(1);
    txtDelimitador->setFixedWidth(40);
    cmdIncluir = new QPushButton(QStringLiteral("&Gera Arquivo"), this);
    NameControl(cmdIncluir, QStringLiteral("cmdIncluir"), cmdIncluir->text());
    cmdLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    NameControl(cmdLimpar, QStringLiteral("cmdLimpar"), cmdLimpar->text());
    cmdFim = new QPushButton(QStringLiteral("&Fim"), this);
    NameControl(cmdFim, QStringLiteral("cmdFim"), cmdFim->text());

    auto* fileLabel = new QLabel(QStringLiteral("Nome do Arquivo"), this);
    fileLabel->setBuddy(txtArqLog);
    auto* delimiterLabel = new QLabel(QStringLiteral("Delimitador"), this);
    delimiterLabel->setBuddy(txtDelimitador);
    auto* fields = new QGridLayout;
    fields->addWidget(fileLabel, 0, 0);
    fields->addWidget(txtArqLog, 0, 1, 1, 3);
    fields->addWidget(chkSemAcento, 1, 1);
    fields->addWidget(chkDelimitar, 1, 2);
    auto* delimiter = new QHBoxLayout;
    delimiter->addWidget(delimiterLabel);
    delimiter->addWidget(txtDelimitador);
    delimiter->addStretch();
    fields->addLayout(delimiter, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdIncluir);
    buttons->addWidget(cmdLimpar);
    buttons->addWidget(cmdFim);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(createStatusLabel());
    // At least 560 pixels wide, and otherwise as large as the layout asks.
    setFixedSize(sizeHint().expandedTo(QSize(560, 0)));

    RegisterField(txtArqLog, QStringLiteral("Clique duas vezes informar nome e local do arquivo onde deverá ser gerada a "
                                            "informação."));
    RegisterField(txtDelimitador, QStringLiteral("Informe o simbolo delimitador ser usado."));
    RegisterField(cmdIncluir, QStringLiteral("Gera Arquivo da Consulta conforme parâmetro informado"));
    RegisterField(cmdFim, QStringLiteral("Terminar a execução do programa"));
    txtArqLog->installEventFilter(this);  // the double-click that opens the file dialog

    // Off until a file is picked in the save dialog; typing a name into the field does not enable
    // it.
    cmdIncluir->setEnabled(false);
    connect(cmdIncluir, &QPushButton::clicked, this, &frmTabExpGrid::cmdIncluir_Click);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmTabExpGrid::cmdLimpar_Click);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
}

frmTabExpGrid* frmTabExpGrid::OpenFor(Services& services, FlexGrid& grid, WorkbookDetails details, QWidget* parent)
{
    // A grid of one row has only its header and so has nothing to export.
    if (grid.rows() < 2) {
        ShowMessage(services, QStringLiteral("Dados insuficientes para gerar arquivo"));
        return nullptr;
    }
    auto* window = new frmTabExpGrid(services, grid, std::move(details), parent);
    // Loaded before the caller shows it; load's result is not used here.
    window->load();
    return window;
}

bool frmTabExpGrid::load()
{
    const SessionValues& s = Session();
    setWindowTitle(QStringLiteral("%1 - %2 (%3) - %4")
                       .arg(designCaption(), s.UserId.trimmed(), s.CompanyName.trimmed().left(15),
                            serverNow().toString(DateFormat::ShownSeconds)));
    startFolder_ = ReadUsableUserFolder(services(), s.UserId, UserFoldersSql::ExportOption);
    // A trailing "/" is added so the user only has to add a file name; the field is empty when no
    // folder is stored.
    txtArqLog->setText(startFolder_.isEmpty() ? QString() : startFolder_ + QLatin1Char('/'));
    // Each load requires a new file choice before exporting.
    cmdIncluir->setEnabled(false);
    return true;
}

// Enter in the file field opens the save dialog, and Enter in the delimiter field runs its check;
// both count as handled, and every other field returns false.
bool frmTabExpGrid::enterPressed(QWidget* field)
{
    if (field == txtArqLog) {
        cmdbArqLog_Show();
        return true;
    }
    if (field == txtDelimitador) {
        txtDelimitador_Check();
        return true;
    }
    return false;
}

bool frmTabExpGrid::f2Pressed(QWidget*)
{
    // F2 is consumed with no action.
    return true;  // no lookups here
}

bool frmTabExpGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The double-click opens the save dialog and is swallowed, so the field does not handle it
    // too.
    if (watched == txtArqLog && event->type() == QEvent::MouseButtonDblClick) {
        cmdbArqLog_Show();
        return true;
    }
    return ChildScreen::eventFilter(watched, event);
}

// Qt's open dialog takes only files that exist, and an export mostly goes to a new one: the save
// dialog is the one that lets the user name any file.
void frmTabExpGrid::cmdbArqLog_Show()
{
    // Without a file dialog service the field and the button stay as they are.
    FileDialogService* dialogs = services().fileDialogs;
    if (!dialogs)
        return;
    // The text files are the entry shown first.
    QString chosenFilter;
    // chosenFilter receives the description of the entry the user left selected.
    QString name = dialogs->saveFileName(QString(), startFolder_, QtFilter(SuiteFilter), TextEntry, &chosenFilter);
    if (name.isEmpty())
        return;  // cancelled: nothing changes
    // Choosing the workbook entry makes sure the name carries the workbook suffix.
    if (chosenFilter == WorkbookEntry)
        name = WorkbookExport::WithWorkbookSuffix(name);
    txtArqLog->setText(name);
    cmdIncluir->setEnabled(true);
    cmdIncluir->setFocus();
}

bool frmTabExpGrid::txtDelimitador_Check()
{
    // When delimiting is off, any leftover delimiter is cleared and the check passes.
    if (!chkDelimitar->isChecked()) {
        txtDelimitador->clear();
        return true;
    }
    // A blank or whitespace-only delimiter is refused, and focus returns to the field.
    if (txtDelimitador->text().trimmed().isEmpty()) {
        message(QStringLiteral("Simbolo delimitador deverá ser informado"));
        txtDelimitador->setFocus();
        return false;
    }
    return true;
}

void frmTabExpGrid::cmdIncluir_Click()
{
    // Navigation stays off during the export and is restored on every exit path except the
    // unwritable one, where the window closes.
    SetNavigationButtons(false, false);
    const QString fileName = txtArqLog->text();
    // The format follows the file name, not the filter chosen in the dialog.
    const bool workbook = WorkbookExport::IsWorkbookName(fileName);
    // A workbook has no delimiter: the check is the text files' own.
    if (!workbook && !txtDelimitador_Check()) {
        SetNavigationButtons(true, false);
        return;
    }
    // The folder is kept even when the check below refuses it: the user's next export starts there.
    SaveUserFolder(services(), Session().UserId, UserFoldersSql::ExportOption, FolderOfPath(services(), fileName));
    if (IsFolderInvalid(fileName)) {
        message(QStringLiteral("Diretório ou Arquivo inválido"));
        SetNavigationButtons(true, false);
        return;
    }
    // With the grid gone, this check is skipped and the outcome below stays Failed.
    if (workbook && grid_ && !WorkbookExport::FitsOneSheet(*grid_)) {
        message(TooManyRowsMessage, MessageIcon::Warning);
        SetNavigationButtons(true, false);
        return;
    }

    // Stays Failed when the grid is gone or the write throws.
    Outcome outcome = Outcome::Failed;
    {
        BusyCursor busy;
        // Disabled whatever the outcome, so each export needs a new file chosen.
        cmdIncluir->setEnabled(false);  // a new file has to be chosen for the next export
        try {
            if (grid_)
                outcome = workbook ? exportWorkbook(fileName) : exportText(fileName);
        } catch (const std::exception&) {
            // Ends the export without a message; the file is written whole or not at all.
        }
    }
    // A folder without write permission closes the window after the message.
    if (outcome == Outcome::NotWritable) {
        message(QStringLiteral("Diretorio selecionado não possui permissão de gravação"));
        close();
        return;
    }
    SetNavigationButtons(true, false);
    // Failed leaves focus where it is; only a written file moves it to Fim.
    if (outcome == Outcome::Written)
        cmdFim->setFocus();
}

// The delimiter check has always run for text files, so the delimiter is empty whenever delimiting
// is off.
frmTabExpGrid::Outcome frmTabExpGrid::exportText(const QString& fileName)
{
    GridExport::Options options;
    options.delimited = chkDelimitar->isChecked();
    options.delimiter = txtDelimitador->text();
    options.withoutAccents = chkSemAcento->isChecked();
    return GridExport::Write(*grid_, options, fileName) ? Outcome::Written : Outcome::NotWritable;
}

frmTabExpGrid::Outcome frmTabExpGrid::exportWorkbook(const QString& fileName)
{
    // Works on a copy, so the stored details keep no session values between exports.
    WorkbookDetails details = details_;
    details.author = Session().UserId.trimmed();
    details.company = Session().CompanyName.trimmed();
    return WorkbookExport::Write(*grid_, details, chkSemAcento->isChecked(), fileName) ? Outcome::Written
                                                                                      : Outcome::NotWritable;
}

// Empties the file field entirely, including the start folder load placed there, and the button
// stays off until the next dialog choice.
void frmTabExpGrid::cmdLimpar_Click()
{
    cmdIncluir->setEnabled(false);
    txtArqLog->clear();
    txtDelimitador->clear();
    chkSemAcento->setChecked(false);
    chkDelimitar->setChecked(false);
    txtArqLog->setFocus();
}
