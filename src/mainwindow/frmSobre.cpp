/*
 * A modal about box that shows the product, version and module titles, the caption and name of the
 * active screen, and a button that loads this module's menu entries into the function register.
 * The main window's menu controls are passed in at construction and kept for that load. OK and Esc
 * close the box with accept. A database error during the load reports the error and closes it with
 * reject. The position is set at show time, from the desktop's screen size.
 */
#include "frmSobre.h"

#include "core/Dates.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/ScreenControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// Arial 12 in blue, the style shared by the three title lines.
QLabel* titleLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    NameControl(label, name);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    return label;
}

// Read-only, with the cursor at 0, so a long value shows its start.
QLineEdit* shownValue(QWidget* parent, const QString& name, const QString& value)
{
    auto* field = new QLineEdit(value, parent);
    NameControl(field, name);
    field->setReadOnly(true);
    field->setCursorPosition(0);
    return field;
}

}  // namespace

frmSobre::frmSobre(Services& services, QList<FunctionsRules::MenuControl> menuControls, QWidget* parent)
    : SuiteDialog(services, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      menuControls_(std::move(menuControls))
{
    BusyCursor busy;
    NameControl(this, QStringLiteral("frmSobre"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(138, 189, 223));
    setPalette(background);

    const SessionValues& s = Session();
    lblProduto = titleLabel(this, QStringLiteral("lblProduto"), ProgramInfo::ProductTitle);
    lblVersao = titleLabel(this, QStringLiteral("lblVersao"), QStringLiteral("Versão ") + ProgramInfo::VersionText());
    // The module line stays blank when the application title equals the product title, so the same
    // title is not shown twice.
    lblModulo = titleLabel(this, QStringLiteral("lblModulo"),
                           ProgramInfo::ApplicationTitle != ProgramInfo::ProductTitle ? ProgramInfo::ApplicationTitle
                                                                                      : QString());
    Picture2 = new QLabel(this);
    NameControl(Picture2, QStringLiteral("Picture2"));
    Picture2->setPixmap(QPixmap(QStringLiteral(":/mirtxat/produto.png")));
    txtDescricao = shownValue(this, QStringLiteral("txtDescrição"), s.ActiveScreenCaption);
    txtPrograma = shownValue(this, QStringLiteral("txtPrograma"), s.ActiveScreenName);
    cmdCarga = NamedButton(this, QStringLiteral("cmdCarga"), QStringLiteral("Incluir/Atualizar &Funções"));
    // The load is the default button, so Enter runs it.
    cmdCarga->setAutoDefault(true);
    cmdCarga->setDefault(true);
    cmdok = NamedButton(this, QStringLiteral("cmdok"), QStringLiteral("&OK"));

    auto* titles = new QVBoxLayout;
    titles->addWidget(lblProduto);
    titles->addWidget(lblVersao);
    titles->addWidget(lblModulo);
    titles->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Picture2, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(titles, 1);
    auto* values = new QGridLayout;
    values->addWidget(CaptionLabel(this, QStringLiteral("Descrição :")), 0, 0);
    values->addWidget(txtDescricao, 0, 1);
    values->addWidget(CaptionLabel(this, QStringLiteral("Programa :")), 1, 0);
    values->addWidget(txtPrograma, 1, 1);
    values->setColumnMinimumWidth(1, 360);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCarga);
    buttons->addWidget(cmdok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(values);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The fixed size follows the layout, so the box cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The title joins the prefix, the trimmed user, the company's short name and the server's
    // time.
    setWindowTitle(QStringLiteral("%1 - %2 (%3) - %4")
                       .arg(CaptionPrefix, s.UserId.trimmed(), s.CompanyShortName,
                            serverNow().toString(DateFormat::ShownSeconds)));
    connect(cmdCarga, &QPushButton::clicked, this, &frmSobre::cmdCarga_Click);
    connect(cmdok, &QPushButton::clicked, this, &QDialog::accept);
}

// Rescaling comes before placement, so the height used is the final one.
void frmSobre::showEvent(QShowEvent* event)
{
    SuiteDialog::showEvent(event);
    RescaleOnce();
    if (services_.desktop) {
        // x and y both take half the spare screen height. For example, a 768-pixel screen and a
        // 300-pixel box give (234, 234). Without a desktop service the box stays where it was
        // shown.
        const int corner = (services_.desktop->screenSize().height() - height()) / 2;
        move(corner, corner);
    }
}

// Esc closes the box (the load is only ever run by its button or by Enter).
void frmSobre::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        accept();
        return;
    }
    SuiteDialog::keyPressEvent(event);
}

void frmSobre::cmdCarga_Click()
{
    // The entries are collected from the menu controls before any database work starts.
    const QList<FunctionsRules::ModuleFunction> functions = FunctionsRules::ModuleFunctions(menuControls_);
    std::optional<FunctionsRules::LoadResult> result;
    try {
        // The running-screen mark and the busy cursor are scoped to the try, so both end before
        // any message is shown.
        const RunningScreen running(QStringLiteral("frmSobre"));
        BusyCursor busy;
        result = FunctionsRules::LoadFunctions(database(), functions, ProgramInfo::ApplicationTitle);
    } catch (const DbError& e) {
        reportError(e);
        reject();
        return;
    }
    // The result is read only after a successful load, because the catch returns. A locked
    // register only adds a warning.
    if (result->outcome == FunctionsRules::Loaded::Locked)
        message(LockWarningText, MessageIcon::Warning);
    cmdok->setFocus();
}
