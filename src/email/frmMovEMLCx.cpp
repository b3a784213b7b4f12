/*
 * Builds and runs the address book screens: a grid of names and addresses read once at load, and
 * two or three plain-text recipient boxes that the user fills by picking a row and pressing a list
 * button. The source given at construction decides whether the Bcc box exists, which setter the
 * caller must use before load (setSender for users, setCompany for companies) and whether F2
 * copies the selection. The caller reads lists() after the book closes, and nothing here writes to
 * the database.
 */
#include "frmMovEMLCx.h"

#include "EmailRules.h"
#include "core/Values.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/OneLineText.h"

#include <QGridLayout>
#include <QLabel>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int ListCharacters = 250;

// Builds a plain-text recipient box three lines tall plus ten pixels, capped at ListCharacters;
// Tab moves the focus out of it instead of typing a tab.
QTextEdit* listBox(QWidget* parent, const QString& name)
{
    auto* box = new QTextEdit(parent);
    NameControl(box, name);
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 10);
    LimitCharacters(box, ListCharacters);
    return box;
}

}  // namespace

AddressBook::AddressBook(const QString& formName, Source source, Services& services, QWidget* parent)
    : ChildScreen(formName, QStringLiteral("Catalogo de Endereços"), 0, services, parent), source_(source)
{
    grdconsulta = new FlexGrid(this);
    NameControl(grdconsulta, QStringLiteral("grdconsulta"));
    grdconsulta->setMinimumSize(460, 200);
    RegisterField(grdconsulta, source == Source::Users
                                   ? QStringLiteral("E-mails de usuários, selecione a coluna para ordenação. F2-Copia seleção")
                                   : QStringLiteral("E-mails da empresa, selecione a coluna para ordenação."));
    cmdPara = NamedButton(this, QStringLiteral("cmdPara"), QStringLiteral("&Para >"));
    cmdCC = NamedButton(this, QStringLiteral("cmdCC"), QStringLiteral("&Cc >"));
    txtPara = listBox(this, QStringLiteral("txtPara"));
    txtCC = listBox(this, QStringLiteral("txtCC"));
    // The Bcc button and box exist only in the users' book and stay null in the others, so every
    // later use of cmdCCo or txtCCo checks for null.
    if (source == Source::Users) {
        cmdCCo = NamedButton(this, QStringLiteral("cmdCCo"), QStringLiteral("Cc&o >"));
        txtCCo = listBox(this, QStringLiteral("txtCCo"));
    }
    cmdLimpar = NamedButton(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdFim = NamedButton(this, QStringLiteral("cmdFim"), QStringLiteral("&Voltar"));
    RegisterField(cmdLimpar, QStringLiteral("Cancelar a operação em andamento"));
    RegisterField(cmdFim, QStringLiteral("Terminar a execução do programa"));
    for (QWidget* w : {static_cast<QWidget*>(cmdPara), static_cast<QWidget*>(cmdCC), static_cast<QWidget*>(txtPara),
                       static_cast<QWidget*>(txtCC)})
        RegisterField(w, {});
    if (cmdCCo) {
        RegisterField(cmdCCo, {});
        RegisterField(txtCCo, {});
    }

    auto* lists = new QGridLayout;
    lists->addWidget(cmdPara, 0, 0, Qt::AlignTop);
    lists->addWidget(txtPara, 0, 1);
    lists->addWidget(cmdCC, 1, 0, Qt::AlignTop);
    lists->addWidget(txtCC, 1, 1);
    if (cmdCCo) {
        lists->addWidget(cmdCCo, 2, 0, Qt::AlignTop);
        lists->addWidget(txtCCo, 2, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdLimpar);
    buttons->addWidget(cmdFim);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdconsulta, 1);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    layout->addWidget(createStatusLabel());
    setFixedSize(sizeHint().expandedTo(minimumSizeHint()));

    // The list buttons stay off until fillGrid finds at least one contact, so addSelected is not
    // reached from the Sem Contatos row.
    setListButtons(false);
    connect(cmdPara, &QPushButton::clicked, this, [this] { addSelected(txtPara); });
    connect(cmdCC, &QPushButton::clicked, this, [this] { addSelected(txtCC); });
    if (cmdCCo)
        connect(cmdCCo, &QPushButton::clicked, this, [this] { addSelected(txtCCo); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        for (QTextEdit* box : {txtPara, txtCC, txtCCo})
            if (box)
                box->clear();
    });
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
    // Each header click sorts the whole grid by that column as text, and sortToggle_ carries state
    // from one click to the next.
    connect(grdconsulta, &FlexGrid::headerClicked, this,
            [this](int col) { SortGridByToggle(*grdconsulta, col, FlexGrid::SortKind::Text, true, sortToggle_); });
}

void AddressBook::setCompany(const QString& kind, const QString& code)
{
    kind_ = kind;
    code_ = code;
}

bool AddressBook::load()
{
    setWindowTitle(designCaption());
    fillGrid();
    // A quarter of the screen from its top-left corner, less a quarter of the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->size();
        // With a 1920×1080 screen and a 600×400 window, the place is (480 − 150, 270 − 100) =
        // (330, 170).
        setOwnPlace(QPoint(area.width() / 4 - width() / 4, area.height() / 4 - height() / 4));
    }
    return true;
}

void AddressBook::setListButtons(bool enabled)
{
    for (QPushButton* b : {cmdPara, cmdCC, cmdCCo})
        if (b)
            b->setEnabled(enabled);
}

void AddressBook::fillGrid()
{
    FlexGrid& g = *grdconsulta;
    // The grid is disabled and hidden while it is rebuilt; if the database step ends the screen,
    // the early return leaves it that way.
    g.setEnabled(false);
    g.hide();
    ResetGridToHeader(g, 2, QStringLiteral("<Nome|<Endereço"));
    QList<EmailRules::Contact> contacts;
    // Without a source nothing is read and only the Sem Contatos row appears: the users' book
    // needs a non-blank sender, and the company books need both kind and code.
    const bool hasSource = source_ == Source::Users ? !sender_.trimmed().isEmpty()
                                                    : !kind_.trimmed().isEmpty() && !code_.trimmed().isEmpty();
    if (hasSource) {
        const DbStep step = RunDbStep([&] {
            contacts = source_ == Source::Users
                           ? EmailRules::UserBook(database())
                           : EmailRules::CompanyBook(database(), kind_, code_, source_ == Source::ResponseCompany);
        });
        if (step == DbStep::Ended)
            return;
    }
    for (const EmailRules::Contact& contact : contacts) {
        const int r = g.addRow();
        PutGridCell(g, r, 0, FlexGrid::Align::Left, TrimmedRight(contact.name));
        g.setTextMatrix(r, 0, contact.name);
        PutGridCell(g, r, 1, FlexGrid::Align::Left, TrimmedRight(contact.address));
        g.setTextMatrix(r, 1, contact.address);
    }
    if (contacts.isEmpty()) {
        const int r = g.addRow();
        PutGridCell(g, r, 0, FlexGrid::Align::Left, u"Sem Contatos");
        setListButtons(false);
    } else {
        setListButtons(true);
    }
    g.setFixedRows(1);
    // Only the users' book freezes the name column, and only when it has contacts; the company
    // books and an empty grid have no fixed column.
    g.setFixedCols(source_ == Source::Users && !contacts.isEmpty() ? 1 : 0);
    g.setRow(1);
    g.setCol(0);
    // The address column takes up any slack: a grid 9000 twips wide leaves 8600, so columns of
    // 3000 and 2000 become 3000 and 5600, while wider columns are left as they are.
    const int spare = g.widthTwips() - 400;
    if (g.colWidth(0) + g.colWidth(1) < spare)
        g.setColWidth(1, spare - g.colWidth(0));
    g.setEnabled(true);
    g.show();
}

void AddressBook::addSelected(QTextEdit* list)
{
    const FlexGrid& g = *grdconsulta;
    // The selected row is raised to at least the first data row, so the header is never taken as
    // an address; a row past the last one adds nothing.
    const int row = std::max(g.rowSel(), g.fixedRows());
    if (row >= g.rows())
        return;
    const QString address = g.textMatrix(row, 1).trimmed();
    list->setPlainText(EmailRules::AppendAddress(list->toPlainText(), address));
}

AddressBook::Lists AddressBook::lists() const
{
    return {txtPara->toPlainText().trimmed(), txtCC->toPlainText().trimmed(),
            txtCCo ? txtCCo->toPlainText().trimmed() : QString()};
}

bool AddressBook::f2Pressed(QWidget* field)
{
    // Only the users' book answers F2, and only in the grid; false reports the key as not handled
    // here.
    if (field != grdconsulta || source_ != Source::Users)
        return false;
    CopyGridSelection(*grdconsulta);
    return true;
}
