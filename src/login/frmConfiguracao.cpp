/*
 * Lets the user browse to a folder, pick a .ini configuration file there, load its four connection
 * values into edit fields and write them back. The drive combo, the folder tree and the file list
 * all lead into SetFolder, which records folder_ and refills the file list. A double-click in the
 * list reads the chosen file into the fields and keeps its path in keptFile_, the file Altera
 * later writes. Altera is enabled only after a file is read successfully, and it is disabled again
 * after a successful write. Enter moves through the value fields through the event filter
 * installed on each registered control.
 */
#include "frmConfiguracao.h"

#include "core/ConfigFile.h"
#include "core/ReportError.h"
#include "core/Services.h"
#include "widgets/ControlNames.h"
#include "widgets/FocusHints.h"
#include "widgets/GridRows.h"
#include "widgets/OneLineText.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

frmConfiguracao::frmConfiguracao(Services& services, const QString& programFolder, QWidget* parent)
    : QDialog(parent), services_(services), focusHints_(new FocusHints(this))
{
    NameControl(this, QStringLiteral("frmConfiguração"));
    setWindowTitle(QStringLiteral("Configurações"));
    setModal(true);

    auto* title = new QLabel(QStringLiteral("Configuração "), this);
    NameControl(title, QStringLiteral("lblTitulo"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 2);
    title->setFont(titleFont);

    auto* location = new QLabel(QStringLiteral("Localização do Arquivo de Configurações:"), this);
    DriveLocal = new QComboBox(this);
    NameControl(DriveLocal, QStringLiteral("DriveLocal"), location->text());
    // Only volumes that are valid and ready are offered, so choosing one normally passes
    // SetFolder's existence check.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            DriveLocal->addItem(volume.rootPath());
    folders_ = new QFileSystemModel(this);
    // The tree lists only folders, without "." and "..". Files are listed separately in FileLocal,
    // filtered to *.ini.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_->setRootPath(QStringLiteral("/"));
    DirLocal = new QTreeView(this);
    NameControl(DirLocal, QStringLiteral("DirLocal"), location->text());
    DirLocal->setModel(folders_);
    // Columns after the first are hidden, so the tree shows only the folder names.
    for (int c = 1; c < folders_->columnCount(); ++c)
        DirLocal->hideColumn(c);
    DirLocal->header()->hide();
    // The model reads folders in the background: the chosen folder is shown once its parents are read.
    connect(folders_, &QFileSystemModel::directoryLoaded, this, [this] {
        // Until a folder has been read by the model its index is invalid, so the current index is
        // set only once loading reaches folder_.
        const QModelIndex index = folders_->index(folder_);
        if (index.isValid() && DirLocal->currentIndex() != index)
            DirLocal->setCurrentIndex(index);
        // This runs for every directory the model finishes loading, so the view keeps re-centring
        // on folder_ while parent folders are still being read.
        DirLocal->scrollTo(index, QAbstractItemView::PositionAtCenter);
    });
    FileLocal = new QListWidget(this);
    NameControl(FileLocal, QStringLiteral("FileLocal"), location->text());

    txtServidor = NamedLineEdit(this, QStringLiteral("txtServidor"), QStringLiteral("Servidor de Dados SQL"));
    txtConexao = NamedLineEdit(this, QStringLiteral("txtConexão"), QStringLiteral("String de Conexão"));
    txtIndicativo = NamedLineEdit(this, QStringLiteral("txtIndicativo"), QStringLiteral("Separador Decimal"));
    OneLineText::Apply(txtIndicativo, 1);
    txtRotEsp = NamedLineEdit(this, QStringLiteral("txtRotEsp"), QStringLiteral("Rotinas Específicas"));
    cmdAltera = new QPushButton(QStringLiteral("&Altera"), this);
    NameControl(cmdAltera, QStringLiteral("cmdAltera"), cmdAltera->text());
    cmdFim = new QPushButton(QStringLiteral("&Fim"), this);
    NameControl(cmdFim, QStringLiteral("cmdFim"), cmdFim->text());
    lblComentario = CreateStatusLabel(this);
    focusHints_->setStatusLabel(lblComentario);

    auto* lists = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(DriveLocal);
    left->addWidget(DirLocal);
    lists->addLayout(left, 1);
    lists->addWidget(FileLocal, 1);
    auto* values = new QGridLayout;
    PlaceRows(*values, {
        {u"Servidor de Dados SQL", txtServidor},
        {u"String de Conexão", txtConexao},
        {u"Separador Decimal", txtIndicativo},
        {u"Rotinas Específicas", txtRotEsp},
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAltera);
    buttons->addWidget(cmdFim);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(location);
    layout->addLayout(lists);
    layout->addLayout(values);
    layout->addLayout(buttons);
    layout->addWidget(lblComentario);
    resize(640, 480);

    // The signals are connected before the drive and folder are set, so the two calls below go
    // through the same handlers the user's choices do.
    connectControls();

    cmdAltera->setEnabled(false);
    cmdFim->setEnabled(true);
    const QStorageInfo programVolume(programFolder);
    // If this changes the combo's text, DriveLocal_Change first sets the folder to the volume
    // root. The next line then narrows it to the program folder.
    DriveLocal->setCurrentText(programVolume.rootPath());
    SetFolder(programFolder);
}

// The status line's hint of each control, and what each does.
void frmConfiguracao::connectControls()
{
    // Each control gets its status-line hint and this dialog's event filter.
    registerField(DriveLocal, QStringLiteral("Selecione o volume onde se encontra o arquivo de configurações."));
    registerField(DirLocal, QStringLiteral("Selecione o caminho onde se encontra o arquivo de configurações."));
    registerField(FileLocal, QStringLiteral("Clique dua vezes para selecionar o arquivo de configurações."));
    registerField(txtServidor, QStringLiteral("Informe o Nome Comercial do Banco de Dados."));
    registerField(txtConexao, QStringLiteral("Informe o string de conexão para o Banco de Dados."));
    registerField(txtIndicativo, QStringLiteral("Informe o símbolo de separação decimal do Banco de Dados."));
    registerField(txtRotEsp, QStringLiteral("Informe o nome da Rotina específica, se usada."));
    // The buttons are registered with an empty hint so they are filtered too. enterPressed returns
    // false for them, so Enter passes on.
    registerField(cmdAltera, {});
    registerField(cmdFim, {});

    connect(DriveLocal, &QComboBox::currentTextChanged, this, &frmConfiguracao::DriveLocal_Change);
    // The selection model exists only after setModel, so this connection depends on the
    // constructor having set the model first.
    connect(DirLocal->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { SetFolder(folders_->filePath(index)); });
    connect(FileLocal, &QListWidget::itemDoubleClicked, this, &frmConfiguracao::FileLocal_DblClick);
    connect(cmdAltera, &QPushButton::clicked, this, &frmConfiguracao::cmdAltera_Click);
    // Fim closes the dialog without writing. Field edits not saved with Altera are not written.
    connect(cmdFim, &QPushButton::clicked, this, &QDialog::accept);
}

void frmConfiguracao::registerField(QWidget* control, const QString& hint)
{
    focusHints_->registerField(control, hint);
    control->installEventFilter(this);
}

void frmConfiguracao::DriveLocal_Change()
{
    SetFolder(DriveLocal->currentText());
}

void frmConfiguracao::SetFolder(const QString& folder)
{
    // An empty or unchanged folder returns at once. This also ends the re-entry that happens when
    // setCurrentIndex below fires currentChanged, whose handler calls SetFolder with the same
    // path.
    if (folder.isEmpty() || folder == folder_)
        return;
    // A missing folder is reported and folder_ keeps its previous value, so the file list still
    // shows the old folder.
    if (!QDir(folder).exists()) {
        ReportError(services_, ErrorInfo{76, QStringLiteral("Caminho não encontrado"), QStringLiteral("Configurações")},
                    QStringLiteral("Dispositivo não esta pronto: %1").arg(folder));
        return;
    }
    // The folder is stored as an absolute path so it compares equal to the model's filePath on
    // re-entry. For example, "/data/" becomes "/data".
    folder_ = QDir(folder).absolutePath();
    const QModelIndex index = folders_->index(folder_);
    // This must come after folder_ is assigned: the currentChanged it triggers must find the path
    // already equal and return.
    DirLocal->setCurrentIndex(index);
    DirLocal->scrollTo(index);
    fillFiles();
}

void frmConfiguracao::fillFiles()
{
    FileLocal->clear();
    QDir dir(folder_);
    dir.setNameFilters({QStringLiteral("*.ini")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // Name filters are case-insensitive by default: "*.ini" lists "DEMO.INI" too.
    FileLocal->addItems(dir.entryList());
}

void frmConfiguracao::OpenFile(const QString& fileName)
{
    // MatchFixedString compares without regard to case, so "demo.ini" finds "DEMO.INI". Without a
    // match, the list's existing current item, if any, is the one read.
    const QList<QListWidgetItem*> found = FileLocal->findItems(fileName, Qt::MatchFixedString);
    if (!found.isEmpty())
        FileLocal->setCurrentItem(found.first());
    FileLocal_DblClick();
}

void frmConfiguracao::FileLocal_DblClick()
{
    QListWidgetItem* item = FileLocal->currentItem();
    // With no current item, nothing is read and the fields keep their text.
    if (!item)
        return;
    // A slash is added only when folder_ lacks one. The root "/" with "a.ini" gives "/a.ini", and
    // "/etc" gives "/etc/a.ini".
    keptFile_ = folder_ + (folder_.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + item->text();
    const ConfigReadResult read = ConfigFile::Read(keptFile_, ConfigFile::ProductCheck::Off);
    using Status = ConfigReadResult::Status;
    // A missing file is reported as error 53 and an unreadable one as 75. Other failed reads only
    // show a message: none for an empty file, a warning otherwise.
    if (read.status == Status::Missing || read.status == Status::Unreadable) {
        ReportError(services_, ErrorInfo{read.status == Status::Missing ? 53 : 75, read.message, QStringLiteral("Configurações")});
        return;
    }
    if (!read.ok()) {
        ShowMessage(services_, read.message, read.status == Status::Empty ? MessageIcon::None : MessageIcon::Warning);
        return;
    }
    // A value absent from the file clears its field instead of keeping the previous file's text.
    txtServidor->setText(read.values.DbKind.value_or(QString()));
    txtConexao->setText(read.values.ConnectString.value_or(QString()));
    txtIndicativo->setText(read.values.DecimalSeparator.value_or(QString()));
    txtRotEsp->setText(read.values.SpecificRoutines.value_or(QString()));
    // Saving becomes possible only here, after a successful read.
    cmdAltera->setEnabled(true);
    cmdAltera->setFocus();
}

void frmConfiguracao::cmdAltera_Click()
{
    // Rotinas Específicas is optional and is not checked. The first required field that is blank,
    // or holds only spaces, gets the message and the focus.
    const std::pair<QLineEdit*, const char*> required[] = {
        {txtServidor, "Informe o Nome Comercial do Banco de Dados."},
        {txtConexao, "Informe o string de conexão para o Banco de Dados"},
        {txtIndicativo, "Informe o símbolo de separação decimal do Banco de Dados."}};
    for (const auto& [edit, message] : required) {
        if (edit->text().trimmed().isEmpty()) {
            ShowMessage(services_, QString::fromUtf8(message));
            edit->setFocus();
            return;
        }
    }
    // The values are written as typed, not trimmed. A non-empty return is the failure message.
    const QString failure = ConfigFile::Write(keptFile_, txtServidor->text(), txtConexao->text(),
                                              txtIndicativo->text(), txtRotEsp->text());
    if (!failure.isEmpty()) {
        ReportError(services_, ErrorInfo{75, failure, QStringLiteral("Configurações")});
        return;
    }
    // Altera stays disabled until another file is read.
    cmdAltera->setEnabled(false);
    cmdFim->setFocus();
}

bool frmConfiguracao::enterPressed(QWidget* field)
{
    // Enter advances only from a non-blank field. It is consumed either way, so it never reaches
    // the dialog's own Enter handling.
    const std::pair<QLineEdit*, QWidget*> chain[] = {
        {txtServidor, txtConexao}, {txtConexao, txtIndicativo}, {txtIndicativo, txtRotEsp}};
    for (const auto& [from, to] : chain)
        if (field == from) {
            if (!from->text().trimmed().isEmpty())
                to->setFocus();
            return true;
        }
    // The optional last field moves to Altera even when it is blank.
    if (field == txtRotEsp) {
        cmdAltera->setFocus();
        return true;
    }
    return false;
}

bool frmConfiguracao::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only Return and Enter key presses are intercepted. Every other event goes to the base
    // filter.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && enterPressed(widget))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
