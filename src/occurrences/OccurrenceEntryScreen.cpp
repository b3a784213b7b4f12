/*
 * Runs one screen for entering the dated entries of an occurrence, shared by both families through
 * Family, which supplies the table, captions, messages and attachment option, with family-specific
 * hooks such as buildFields, fillGrid and checkFamilyField. In the Menu variant the user types the
 * company and occurrence key, which must pass checkCompany and checkOccurrence. A non-empty
 * registrationDate_ marks that the key passed, and keyEdited drops that mark when the key changes.
 * Enter moves along enterPath_, and Enter in the time uses FindEntry to decide whether Incluir or
 * Alterar and Excluir are offered. Writes go through validate and OccurrenceEntryRules, and
 * written turns each outcome into a message, a grid reload and a focus. settingKey_, validating_
 * and quietFocus_ silence the key-change, focus-moving and focus-entry reactions while the screen
 * sets fields itself.
 */
#include "OccurrenceEntryScreen.h"

#include "CompanyHeader.h"
#include "core/Dates.h"
#include "core/Characters.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "parts/GetDate.h"
#include "parts/Lookup.h"
#include "parts/frmBuscaCFT.h"
#include "parts/QueryScreen.h"
#include "parts/UserFolders.h"
#include "platform/LocalPath.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/MaskedEdit.h"
#include "widgets/NavigationPaused.h"
#include "widgets/OneLineText.h"
#include "widgets/ScreenControls.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// Shown by written for a Locked outcome; a delete's message gets a period appended.
const QString LockedText = QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário");
const QString LongPathText = QStringLiteral("Tamanho do caminho do anexo excede o permitido. Verifique e corrija");
const QString MissingFileText = QStringLiteral("Anexo inválido. Verifique e corrija");
const QString UnreachableFolderText =
    QStringLiteral("Anexo do histórico se encontra em local inválido, verifique e corrija.");

}  // namespace

// Only stores the variant and the family; the controls come later from buildControls.
OccurrenceEntryScreen::OccurrenceEntryScreen(const QString& formName, const QString& designCaption, int helpContext,
                                             Variant variant, Family family, Services& services, QWidget* parent)
    : ChildScreen(formName, designCaption, helpContext, services, parent), variant_(variant), family_(std::move(family))
{
}

void OccurrenceEntryScreen::buildControls()
{
    const bool menu = variant_ == Variant::Menu;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    // The occurrence.
    auto* keyBox = new QGroupBox(this);
    auto* keys = new QGridLayout(keyBox);
    keys->setContentsMargins(6, 4, 6, 4);
    // The company fields accept input only in the Menu variant; the other variants receive the key
    // through setOccurrence.
    header_ = new CompanyHeader(CompanyHeader::Captions::Company, keyBox);
    header_->setEditable(menu);
    // The header's own fields are kept under the screen's names, so the rest of the screen reaches
    // them directly.
    txtTipoEmpresaInicial = header_->typeField();
    txtCodigoEmpresaInicial = header_->codeField();
    lblEmpresa = header_->nameLabel();
    lblOcorrenciaCaption = new QLabel(QStringLiteral("Ocorrência"), keyBox);
    NameControl(lblOcorrenciaCaption, QStringLiteral("lblOcorrenciaCaption"));
    lblOcorrenciaCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtOcorrencia = NamedLineEdit(keyBox, QStringLiteral("txtOcorrencia"), QStringLiteral("Ocorrência"), 10);
    txtOcorrencia->setMaximumWidth(110);
    txtOcorrencia->setEnabled(menu);
    lblOcorrencia = DisplayLabel(keyBox, QStringLiteral("lblOcorrencia"));
    keys->addWidget(header_, 0, 0, 1, 3);
    keys->addWidget(lblOcorrenciaCaption, 1, 0);
    keys->addWidget(txtOcorrencia, 1, 1);
    keys->addWidget(lblOcorrencia, 1, 2);
    keys->setColumnStretch(2, 1);
    layout->addWidget(keyBox);

    // The entry.
    auto* entryBox = new QGroupBox(this);
    auto* block = new QGridLayout(entryBox);
    block->setContentsMargins(6, 4, 6, 4);
    block->setVerticalSpacing(3);
    lblRegistro = CaptionLabel(entryBox, QStringLiteral("Registro"));
    NameControl(lblRegistro, QStringLiteral("lblRegistro"));
    txtDataIni = new MaskedEdit(MaskedEdit::Kind::Date, entryBox);
    NameControl(txtDataIni, QStringLiteral("txtDataIni"), QStringLiteral("Registro"));
    txtDataIni->setMaximumWidth(90);
    lblHora = CaptionLabel(entryBox, QStringLiteral("Hora"));
    NameControl(lblHora, QStringLiteral("lblHora"));
    txtInicio = new MaskedEdit(MaskedEdit::Kind::Time, entryBox);
    NameControl(txtInicio, QStringLiteral("txtInicio"), QStringLiteral("Hora"));
    txtInicio->setMaximumWidth(55);
    block->addWidget(lblRegistro, 0, 0);
    block->addWidget(txtDataIni, 0, 1);
    block->addWidget(lblHora, 0, 2);
    block->addWidget(txtInicio, 0, 3);
    // The family's fields go below the date and time row, and the returned list is their Enter
    // order, which is spliced into enterPath_ below.
    const QList<QWidget*> familyPath = buildFields(block);

    chkConcluido = new QCheckBox(QStringLiteral("Concluído"), entryBox);
    NameControl(chkConcluido, QStringLiteral("chkConcluido"), QStringLiteral("Concluído"));
    txtHistorico = new QTextEdit(entryBox);
    NameControl(txtHistorico, QStringLiteral("txtHistorico"), family_.historyCaption);
    txtHistorico->setAcceptRichText(false);
    txtHistorico->setTabChangesFocus(true);
    txtHistorico->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHistorico->setFixedHeight(90);
    LimitCharacters(txtHistorico, OccurrenceEntrySql::TextCharacters);
    txtArqLog = NamedLineEdit(entryBox, QStringLiteral("txtArqLog"), QStringLiteral("Nome do Arquivo Anexo"));
    txtArqLog->setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));

    // Rows are appended after whatever buildFields added. Spans of columnCount() - 1 reach the
    // last column the family fields used.
    int row = block->rowCount();
    block->addWidget(chkConcluido, row++, 1, 1, 3);
    block->addWidget(CaptionLabel(entryBox, family_.historyCaption), row, 0, Qt::AlignTop | Qt::AlignRight);
    block->addWidget(txtHistorico, row++, 1, 1, block->columnCount() - 1);
    block->addWidget(CaptionLabel(entryBox, QStringLiteral("Nome do Arquivo Anexo")), row, 0);
    block->addWidget(txtArqLog, row, 1, 1, block->columnCount() - 1);
    block->setColumnStretch(block->columnCount() - 1, 1);
    layout->addWidget(entryBox);

    grdconsulta = new FlexGrid(this);
    NameControl(grdconsulta, QStringLiteral("grdconsulta"));
    grdconsulta->setMinimumSize(900, 200);
    layout->addWidget(grdconsulta, 1);
    layout->addLayout(buildButtons());
    layout->addWidget(createStatusLabel());
    // SetFixedSize keeps the window at the layout's size, so the grid's minimum of 900 by 200 sets
    // its size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    RegisterField(txtDataIni, QStringLiteral("Informe a data de referência. F2 - Consulta Calendário"));
    RegisterField(txtHistorico, family_.historyHint);
    RegisterField(txtArqLog, QStringLiteral("Clique duas vezes para selecionar o Documento a anexar."));
    RegisterField(grdconsulta, QStringLiteral("Selecione o registro para alteração, selecione a coluna para ordenação, "
                                              "selecione o anexo para visualização. F2-Copia seleção"));
    RegisterField(chkConcluido, {});
    RegisterField(cmdLimpar, QStringLiteral("Cancelar a operação em andamento"));
    RegisterField(cmdFim, QStringLiteral("Terminar a execução do programa"));
    if (menu) {
        RegisterField(txtTipoEmpresaInicial, QStringLiteral("Informe o tipo de Empresa Inicial"));
        RegisterField(txtCodigoEmpresaInicial, QStringLiteral("Informe o Código de Empresa inicial. F2 - Consulta Empresas"));
        RegisterField(txtOcorrencia, QStringLiteral("Informe o Número da Ocorrência. F2 - Consulta Ocorrências"));
        RegisterField(cmdAnterior, QStringLiteral("Exibir o registro anterior"));
        RegisterField(cmdProximo, QStringLiteral("Exibir o próximo registro"));
        // In the Menu variant Enter starts at the company type; in the others it starts at the
        // date. moveAfter relies on this order.
        enterPath_ = {txtTipoEmpresaInicial, txtCodigoEmpresaInicial, txtOcorrencia};
    }
    enterPath_ << txtDataIni << txtInicio << familyPath << txtHistorico;

    connectControls();
}

void OccurrenceEntryScreen::connectControls()
{
    // The filter catches double-clicks on the attachment field, which open the file chooser.
    txtArqLog->installEventFilter(this);
    connect(header_, &CompanyHeader::keyEdited, this, &OccurrenceEntryScreen::keyEdited);
    connect(txtOcorrencia, &QLineEdit::textChanged, this, &OccurrenceEntryScreen::keyEdited);
    // A header click sorts; what it sorts by is decided in sortGrid.
    connect(grdconsulta, &FlexGrid::headerClicked, this, [this](int col) { sortGrid(col); });
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, &OccurrenceEntryScreen::grdconsulta_DblClick);
    // Incluir and Alterar share save, which differs only in which write it calls and in how a Gone
    // outcome sets the buttons.
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { save(true); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { save(false); });
    connect(cmdExcluir, &QPushButton::clicked, this, &OccurrenceEntryScreen::cmdExcluir_Click);
    connect(cmdLimpar, &QPushButton::clicked, this, &OccurrenceEntryScreen::cmdLimpar_Click);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
    // The walk buttons exist only in the Menu variant, so outside it there is nothing to connect.
    if (cmdAnterior) {
        connect(cmdAnterior, &QPushButton::clicked, this, [this] { navigate(OccurrenceEntrySql::Direction::Previous); });
        connect(cmdProximo, &QPushButton::clicked, this, [this] { navigate(OccurrenceEntrySql::Direction::Next); });
    }
}


// Must run before connectControls and setEditButtons, which use these buttons. cmdEmail is created
// only when the family has e-mail.
QLayout* OccurrenceEntryScreen::buildButtons()
{
    auto* row = new QHBoxLayout;
    if (variant_ == Variant::Menu) {
        cmdAnterior = NamedButton(this, QStringLiteral("cmdAnterior"), QStringLiteral("A&nterior"));
        cmdProximo = NamedButton(this, QStringLiteral("cmdPróximo"), QStringLiteral("&Próximo"));
        row->addWidget(cmdAnterior);
        row->addWidget(cmdProximo);
    }
    row->addStretch();
    cmdIncluir = NamedButton(this, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdExcluir = NamedButton(this, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    cmdAlterar = NamedButton(this, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    row->addWidget(cmdIncluir);
    row->addWidget(cmdExcluir);
    row->addWidget(cmdAlterar);
    if (family_.hasEmail) {
        cmdEmail = NamedButton(this, QStringLiteral("cmdEmail"), QStringLiteral("E&mail"));
        row->addWidget(cmdEmail);
    }
    cmdLimpar = NamedButton(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdFim = NamedButton(this, QStringLiteral("cmdFim"), QStringLiteral("&Fim"));
    row->addWidget(cmdLimpar);
    row->addWidget(cmdFim);
    return row;
}

// settingKey_ is set around the writes to the key fields so keyEdited does not drop the occurrence
// being shown. The registration date stored here is what enterPressed and fieldEntered read as an
// occurrence already confirmed.
void OccurrenceEntryScreen::setOccurrence(const Occurrence& o)
{
    settingKey_ = true;
    header_->setKey(o.type, o.code, o.companyName);
    txtOcorrencia->setText(o.number);
    settingKey_ = false;
    lblOcorrencia->setText(o.description);
    registrationDate_ = o.registrationDate;
    registerFacts_ = o.registerFacts;
}

// The buttons stay off until Enter in the time or a grid double-click decides on an entry. The
// grid is filled inside RunDbStep, so a database error goes to the screen's error handling and
// load still returns true.
bool OccurrenceEntryScreen::load()
{
    BusyCursor busy;
    ApplyStandardCaption();
    setEditButtons(EditButtons::Off);
    attachmentFolder_ = ReadUsableUserFolder(services(), Session().UserId, family_.attachmentOption);
    clearDateAndTime();
    RunDbStep([this] { reloadGrid(); });
    return true;
}

void OccurrenceEntryScreen::clearDateAndTime()
{
    txtDataIni->clear();
    txtInicio->clear();
}

// The statements' key: the normalised type and code from the header, and the occurrence number
// padded on the right to ten characters.
OccurrenceEntrySql::Key OccurrenceEntryScreen::key() const
{
    return {header_->type(), header_->code(), Sql::PadRight(txtOcorrencia->text(), 10)};
}

QString OccurrenceEntryScreen::today() const
{
    return serverNow().toString(DateFormat::FieldDate);
}

// Quotes are removed from the history before it is validated or written; the FocusOut handler does
// the same on the field itself.
QString OccurrenceEntryScreen::historyText() const
{
    return StripQuotes(txtHistorico->toPlainText());
}

QString OccurrenceEntryScreen::attachmentPath() const
{
    return txtArqLog->text().trimmed();
}

// New enables only Incluir; Existing enables Alterar, Excluir and E-mail when it exists; Off
// disables all of them. The state is kept in editButtons_ so that a save or delete can restore it
// after a Locked outcome.
void OccurrenceEntryScreen::setEditButtons(EditButtons state)
{
    editButtons_ = state;
    cmdIncluir->setEnabled(state == EditButtons::New);
    cmdAlterar->setEnabled(state == EditButtons::Existing);
    cmdExcluir->setEnabled(state == EditButtons::Existing);
    if (cmdEmail)
        cmdEmail->setEnabled(state == EditButtons::Existing);
}

// Returns false so that every check can end with return warn(...) and leave the focus on the
// failing field.
bool OccurrenceEntryScreen::warn(QWidget* field, const QString& text)
{
    message(text, MessageIcon::Warning);
    field->setFocus();
    return false;
}

// Does nothing while validating_ is set, so chained checks do not move the focus. The last field
// of the path and any field not on it are left as they are.
void OccurrenceEntryScreen::moveAfter(QWidget* field)
{
    if (validating_)
        return;
    const qsizetype at = enterPath_.indexOf(field);
    if (at >= 0 && at + 1 < enterPath_.size())
        enterPath_[at + 1]->setFocus(Qt::TabFocusReason);
}

// quietFocus_ stops eventFilter from treating this focus as the user entering the field; otherwise
// entering the date would switch the buttons off and reload the grid.
void OccurrenceEntryScreen::placeFocus(QWidget* field)
{
    quietFocus_ = true;
    field->setFocus();
    quietFocus_ = false;
}

void OccurrenceEntryScreen::setEntryLabels(bool confirmed)
{
    MarkCaption(lblRegistro, confirmed);
    MarkCaption(lblHora, confirmed);
}

void OccurrenceEntryScreen::setOccurrenceLabel(bool confirmed)
{
    MarkCaption(lblOcorrenciaCaption, confirmed);
}

// The offset is a fourteenth of the height left free, never negative. Example: a 1080-high screen
// and a 660-high frame give (1080 - 660) / 14 = 30, so the frame moves to (30, 30).
void OccurrenceEntryScreen::placeBelowCaller()
{
    QWidget* frame = parentWidget();
    if (!frame || !services().desktop)
        return;
    const int offset = std::max(0, (services().desktop->screenSize().height() - frame->height()) / 14);
    frame->move(offset, offset);
}

// --- keys and focus ---

bool OccurrenceEntryScreen::enterPressed(QWidget* field)
{
    // Enter in the attachment field opens the chooser, and Enter in the history stays a line
    // break. A field that is not on enterPath_ keeps its default handling.
    if (field == txtArqLog) {
        chooseAttachment();
        return true;
    }
    if (field == txtHistorico)
        return false;  // a line break in the text
    if (!enterPath_.contains(field))
        return false;
    RunDbStep([&] {
        // In the menu variant the dates are checked against the occurrence confirmed first.
        if (variant_ == Variant::Menu && registrationDate_.isEmpty() && field != txtTipoEmpresaInicial &&
            field != txtCodigoEmpresaInicial && field != txtOcorrencia) {
            validating_ = true;
            const bool confirmed = checkCompany() && checkOccurrence();
            validating_ = false;
            if (!confirmed)
                return;
        }
        // The company type has no check of its own, so it falls to the last branch. Any field that
        // checkFamilyField does not claim moves the focus to the next field of the path.
        if (field == txtCodigoEmpresaInicial)
            checkCompany();
        else if (field == txtOcorrencia)
            checkOccurrence();
        else if (field == txtDataIni)
            checkDate();
        else if (field == txtInicio)
            checkTime();
        else if (!checkFamilyField(field))
            moveAfter(field);
    });
    return true;
}

// The company and occurrence lookups exist only in the Menu variant. Every other field goes to
// familyF2, whose answer says whether the key was used.
bool OccurrenceEntryScreen::f2Pressed(QWidget* field)
{
    Services& s = services();
    if (variant_ == Variant::Menu && field == txtCodigoEmpresaInicial) {
        frmBuscaCFT search(s, this);
        search.exec();
    } else if (variant_ == Variant::Menu && field == txtOcorrencia) {
        Lookup::Show(s, field, QStringLiteral("Selecione uma Ocorrência"),
                     OccurrenceSql::NumberList(header_->type(), header_->code()));
    } else if (field == txtDataIni) {
        PickDate(s, txtDataIni);
    } else if (field == grdconsulta) {
        CopyGridSelection(*grdconsulta);
    } else {
        return familyF2(field);
    }
    return true;
}

bool OccurrenceEntryScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Focus coming back when the window is activated or a popup closes is not treated as entering
    // the field, so closing a lookup or calendar does not reset the buttons.
    if (event->type() == QEvent::FocusIn && !quietFocus_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fieldEntered(static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::FocusOut) {
        auto* field = static_cast<QWidget*>(watched);
        // The history is rewritten only when it holds a quote, so leaving the field otherwise
        // leaves its text untouched.
        if (field == txtHistorico) {
            const QString text = txtHistorico->toPlainText();
            if (text.contains(QLatin1Char('\'')))
                txtHistorico->setPlainText(StripQuotes(text));
        } else {
            familyFieldLeft(field);
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == txtArqLog) {
        chooseAttachment();
        return true;
    }
    return ChildScreen::eventFilter(watched, event);
}

// Entering the date or the time: the entry is decided again by Enter in the time.
void OccurrenceEntryScreen::fieldEntered(QWidget* field)
{
    // Entering the date or the time switches the buttons off and unmarks its caption until Enter
    // in the time decides on an entry again. Entering the date also refreshes the grid for the key
    // now shown.
    if (field == txtDataIni) {
        setEditButtons(EditButtons::Off);
        MarkCaption(lblRegistro, false);
        // The menu variant lists entries only of an occurrence that passed its check.
        if (variant_ == Variant::Menu && registrationDate_.isEmpty())
            emptyGrid();
        else
            RunDbStep([this] { reloadGrid(); });
    } else if (field == txtInicio) {
        setEditButtons(EditButtons::Off);
        MarkCaption(lblHora, false);
    }
}

// The menu variant's key changed by the user: what the screen showed belongs to another occurrence.
void OccurrenceEntryScreen::keyEdited()
{
    // Edits made while settingKey_ is set come from the screen itself. Outside the Menu variant
    // the key fields do not accept input.
    if (settingKey_ || variant_ != Variant::Menu)
        return;
    dropOccurrence();
}

// The menu variant's occurrence described and listed no more: its key is to be checked again.
void OccurrenceEntryScreen::dropOccurrence()
{
    // Clearing registrationDate_ is what makes enterPressed check the key again before any entry
    // field and makes fieldEntered empty the grid instead of filling it.
    registrationDate_.clear();
    header_->setConfirmed(false);
    setOccurrenceLabel(false);
    lblOcorrencia->clear();
    setEditButtons(EditButtons::Off);
    emptyGrid();
}

// The entry's fields empty and its buttons off.
void OccurrenceEntryScreen::clearEntry()
{
    setEditButtons(EditButtons::Off);
    setEntryLabels(false);
    clearDateAndTime();
    txtHistorico->clear();
    txtArqLog->clear();
    chkConcluido->setChecked(false);
    clearFamilyFields();
}

void OccurrenceEntryScreen::emptyGrid()
{
    // Leaves the header row plus one blank row. The grid is rebuilt only when it holds more than
    // that: with the header and three entries rows() is 4 and the grid is cut back to 2, while a
    // header and one blank row is left alone.
    if (grdconsulta->rows() > 2 || (grdconsulta->rows() == 2 && !grdconsulta->textMatrix(1, 0).isEmpty())) {
        grdconsulta->setRows(1);
        grdconsulta->addRow();
    }
}


// --- the checks of the menu variant's key ---

bool OccurrenceEntryScreen::checkCompany()
{
    // check normalises the key and shows the company name. A company that is found but has no
    // occurrence is refused too, and the company captions are marked only after both tests pass.
    const CompanyHeader::Checked checked = header_->check(database());
    if (checked.outcome != CompanyHeader::Check::Found)
        return warn(txtCodigoEmpresaInicial, checked.message);
    if (!OccurrenceEntryRules::CompanyHasOccurrences(database(), header_->type(), header_->code()))
        return warn(txtCodigoEmpresaInicial,
                    QStringLiteral("Empresa não possui ocorrências cadastradas, verifique e corrija."));
    header_->setConfirmed(true);
    if (!validating_)
        txtOcorrencia->setFocus(Qt::TabFocusReason);
    return true;
}

bool OccurrenceEntryScreen::checkOccurrence()
{
    // A blank number is refused before any read. occurrenceRefusal lets the family refuse an
    // occurrence that exists; any non-empty text it returns is shown as the warning.
    if (txtOcorrencia->text().trimmed().isEmpty())
        return warn(txtOcorrencia, QStringLiteral("Ocorrência inválida, não pode estar em branco."));
    const std::optional<OccurrenceEntryRules::Occurrence> found = OccurrenceEntryRules::FindOccurrence(database(), key());
    if (!found)
        return warn(txtOcorrencia, QStringLiteral("Ocorrência não cadastrada, verifique e corrija."));
    const QString refusal = occurrenceRefusal(*found);
    if (!refusal.isEmpty())
        return warn(txtOcorrencia, refusal);
    setOccurrenceLabel(true);
    lblOcorrencia->setText(found->description);
    registrationDate_ = found->registrationDigits;
    if (!validating_)
        txtDataIni->setFocus(Qt::TabFocusReason);
    return true;
}

// --- the time: a new entry or an existing one ---

bool OccurrenceEntryScreen::checkTime()
{
    // The padded time is written back only when it differs, so an unchanged value is not
    // rewritten. The validity test runs on the padded form.
    const QString time = PaddedTime(txtInicio->digits());
    if (time != txtInicio->digits())
        txtInicio->setDigits(time);
    if (!IsValidTime(time))
        return warn(txtInicio, QStringLiteral("Hora inválida. Corrija e tente novamente."));
    // The entry is looked up with the date digits as they stand in the field.
    const ResultSet found =
        OccurrenceEntryRules::FindEntry(database(), family_.table, key(), txtDataIni->digits(), time, Session().DbKind);
    if (found.isEmpty()) {
        setEditButtons(EditButtons::New);
    } else {
        // During validation the stored entry is not loaded, so the values the user typed for
        // saving are not replaced by the stored ones; only the buttons are set.
        if (!validating_)
            loadEntry(found);
        setEditButtons(EditButtons::Existing);
    }
    MarkCaption(lblHora, true);
    moveAfter(txtInicio);
    return true;
}

void OccurrenceEntryScreen::loadEntry(const ResultSet& entry)
{
    txtDataIni->setDigits(DateDigits(entry.view(0, entry.columnIndex(u"REGISTRO"))));
    txtInicio->setDigits(entry.value(0, u"HORA").trimmed());
    // The text column is HISTORICO for follow-ups and RESPOSTA for responses; trailing blanks are
    // dropped.
    txtHistorico->setPlainText(TrimmedRight(entry.view(0, entry.columnIndex(family_.table == OccurrenceEntrySql::Table::FollowUps
                                                                                 ? u"HISTORICO"
                                                                                 : u"RESPOSTA")))
                                   .toString());
    // Only the value "S" checks the box; any other value leaves it unchecked.
    chkConcluido->setChecked(entry.value(0, u"CONCLUIDO") == QLatin1String("S"));
    loadFamilyFields(entry);
    showAttachment(OccurrenceEntrySql::ShownDocument(entry.view(0, entry.columnIndex(u"DOCUMENTO"))));
}

// When the attachment's folder exists it becomes the starting folder of the file chooser.
// Otherwise a message is shown but the path stays in the field.
void OccurrenceEntryScreen::showAttachment(const QString& shown)
{
    txtArqLog->setText(shown);
    if (shown.isEmpty())
        return;
    const QString folder = QFileInfo(LocalPath(shown)).absolutePath();
    if (QFileInfo(folder).isDir())
        attachmentFolder_ = folder;
    else
        message(UnreachableFolderText);
}

// --- attachments ---

void OccurrenceEntryScreen::chooseAttachment()
{
    // Without a file dialog service, choosing does nothing. After a choice the focus goes to the
    // first enabled of Incluir, Alterar and Fim.
    FileDialogService* dialogs = services().fileDialogs;
    if (!dialogs)
        return;
    const QString chosen =
        dialogs->openFileName(QString(), attachmentFolder_, QStringLiteral("Todos os Arquivos (*)"));
    if (chosen.isEmpty())
        return;
    txtArqLog->setText(QDir::fromNativeSeparators(chosen));
    for (QPushButton* next : {cmdIncluir, cmdAlterar, cmdFim})
        if (next->isEnabled()) {
            next->setFocus();
            break;
        }
}

// An empty path passes, since an attachment is optional. The field is rewritten with the local
// form of the path, whose length is counted with Characters::Count against DocumentCharacters. The
// file must exist, and its folder is then saved as the user's folder for this family's option.
bool OccurrenceEntryScreen::checkAttachment()
{
    const QString typed = attachmentPath();
    if (typed.isEmpty())
        return true;
    const QString path = LocalPath(typed);
    if (path != txtArqLog->text())
        txtArqLog->setText(path);
    if (Characters::Count(path) > OccurrenceEntrySql::DocumentCharacters) {
        message(LongPathText);
        txtArqLog->setFocus();
        return false;
    }
    if (!QFileInfo(path).isFile())
        return warn(txtArqLog, MissingFileText);
    attachmentFolder_ = QFileInfo(path).absolutePath();
    SaveUserFolder(services(), Session().UserId, family_.attachmentOption, attachmentFolder_);
    return true;
}

// An empty attachment cell clears the attachment field. The file is opened only when a desktop
// service exists and the local path is a file; if that fails, or the open fails, the error is
// reported.
void OccurrenceEntryScreen::openAttachmentCell(int row)
{
    const QString path = grdconsulta->textMatrix(row, attachmentColumn()).trimmed();
    if (path.isEmpty()) {
        txtArqLog->clear();
        return;
    }
    const QString local = LocalPath(path);
    if (!services().desktop || !QFileInfo(local).isFile() || !services().desktop->openWithDefaultProgram(local))
        reportError(ErrorInfo{53, QStringLiteral("Não foi possível abrir o anexo %1").arg(path), formName()},
                    QStringLiteral("Erro na Instalação do Aplicativo"));
}

// --- the grid ---

void OccurrenceEntryScreen::reloadGrid()
{
    // All grid refreshes go through here and on to the family's fillGrid.
    fillGrid();
}

// Dropping to zero rows and zero fixed rows and columns first lets the column count change freely.
// Each header cell is fitted to its sample text when one is given, or else to the heading itself.
void OccurrenceEntryScreen::startGrid(int columns, const QStringList& headers, const QStringList& headerSamples)
{
    FlexGrid& g = *grdconsulta;
    g.setRows(0);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setCols(columns);
    g.setRows(1);
    ClearGridWidths(g, columns);
    g.setRowHeightTwips(800);
    for (int col = 0; col < headers.size(); ++col) {
        const QString sample = headerSamples.value(col);
        FitGridCell(g, 0, col, FlexGrid::Align::Left, sample.isEmpty() ? headers[col] : sample);
        g.setTextMatrix(0, col, headers[col]);
    }
}

// When the query added no data rows a blank row is appended, so row 1 always exists for setRow(1)
// and for the blank-row double-click. Columns 0 and 1 are fixed; they hold the date and the time
// that the double-click reads.
void OccurrenceEntryScreen::fillGridRows(const QString& sql, const std::function<void(const RowView&)>& addRow)
{
    FlexGrid& g = *grdconsulta;
    const GridFillResult filled = FillGridRows(g, database(), sql, QueryScreen::GridCellCapacity, addRow);
    if (filled.full)
        message(QStringLiteral("Informação selecionada excede a capacidade da consulta, não será mostrada toda a "
                               "informação"));
    if (g.rows() == 1)
        g.addRow();
    g.setFixedRows(1);
    g.setFixedCols(2);
    g.setRow(1);
    g.setCol(0);
}

// The shown texts come first and the hidden key texts after them in the same row. The 16-element
// inline buffer keeps rows of up to 16 cells off the heap.
void OccurrenceEntryScreen::setRowWithKeys(int row, std::span<const QString> shown, std::span<const QString> keys)
{
    QVarLengthArray<QStringView, 16> texts;
    for (const QString& text : shown)
        texts.append(text);
    for (const QString& key : keys)
        texts.append(key);
    grdconsulta->setRowTexts(row, std::span<const QStringView>(texts.data(), texts.size()));
}

// Clicks outside the fitted columns are ignored. When numericKeyColumn is given, the grid sorts by
// that column numerically whichever visible column was clicked; otherwise it sorts by the clicked
// column as text. sortToggle_ is passed along for the toggle.
void OccurrenceEntryScreen::sortByHeader(int col, int fittedColumns, int numericKeyColumn)
{
    if (col < 0 || col >= fittedColumns)
        return;
    if (numericKeyColumn >= 0)
        SortGridByToggle(*grdconsulta, numericKeyColumn, FlexGrid::SortKind::Numeric, true, sortToggle_);
    else
        SortGridByToggle(*grdconsulta, col, FlexGrid::SortKind::Text, false, sortToggle_);
}

// Columns from fittedColumns onward are hidden with a width of zero. The widest column is widened
// to fill the grid less 400 twips, and it is never narrowed. Example: a width of 12000 gives room
// 11600; with the others at 7000 and the widest at 2000, 9000 < 11600, so the widest becomes 4600.
void OccurrenceEntryScreen::finishGrid(int fittedColumns, int allColumns, int widest)
{
    FlexGrid& g = *grdconsulta;
    for (int c = fittedColumns; c < allColumns; ++c)
        g.setColWidth(c, 0);
    int others = 0;
    for (int c = 0; c < fittedColumns; ++c)
        if (c != widest)
            others += g.colWidth(c);
    const int room = g.widthTwips() - 400;
    if (others + g.colWidth(widest) < room)
        g.setColWidth(widest, room - others);
}

// Clicks on the header row or outside the grid's rows are ignored.
void OccurrenceEntryScreen::grdconsulta_DblClick(int row, int col)
{
    FlexGrid& g = *grdconsulta;
    if (row < 1 || row >= g.rows())
        return;
    // A row with no date is the blank row, so the double-click starts a new entry at the date.
    if (g.textMatrix(row, 0).trimmed().isEmpty()) {
        setEntryLabels(false);
        placeFocus(txtDataIni);
        setEditButtons(EditButtons::New);
        return;
    }
    if (col == attachmentColumn()) {
        openAttachmentCell(row);
        return;
    }
    // The grid shows the date with slashes and the time with a colon; removing them gives the
    // digits the masked fields take. The box is unchecked before loadGridRow so that it reflects
    // only what the row sets.
    txtDataIni->setDigits(QString(g.textMatrix(row, 0)).remove(QLatin1Char('/')));
    txtInicio->setDigits(QString(g.textMatrix(row, 1)).remove(QLatin1Char(':')));
    chkConcluido->setChecked(false);
    loadGridRow(row);
    setEntryLabels(true);
    setOccurrenceLabel(true);
    setEditButtons(EditButtons::Existing);
}

// --- validation and writes ---

bool OccurrenceEntryScreen::validate()
{
    // Order matters. The family fields are prepared and the history is stripped of quotes first,
    // then every check runs with validating_ set so none of them moves the focus or reloads the
    // entry. The && chain stops at the first failure, whose warning has already focused that
    // field. The attachment is checked last, after validating_ is cleared.
    prepareFamilyFields();
    const QString history = historyText();
    if (history != txtHistorico->toPlainText())
        txtHistorico->setPlainText(history);
    validating_ = true;
    // The key is checked again on every save only in the Menu variant, because only there can the
    // user change it.
    const bool keyPassed = variant_ != Variant::Menu || (checkCompany() && checkOccurrence());
    const bool passed = keyPassed && checkDate() && checkTime() && validateFamilyFields();
    validating_ = false;
    return passed && checkAttachment();
}

void OccurrenceEntryScreen::save(bool inserting)
{
    // NavigationPaused is held for the whole save, with its flag true only in the Menu variant.
    NavigationPaused paused(*this, variant_ == Variant::Menu);
    RunDbStep([this, inserting] {
        if (!validate())
            return;
        // The buttons are switched off during the write, and their earlier state is kept so that
        // written can restore it after a lock.
        const EditButtons before = editButtons_;
        setEditButtons(EditButtons::Off);
        BusyCursor busy;
        const QString dbKind = Session().DbKind;
        written(inserting ? OccurrenceEntryRules::Insert(database(), entry(), dbKind)
                          : OccurrenceEntryRules::Update(database(), entry(), dbKind),
                before, false, !inserting);
    });
}

void OccurrenceEntryScreen::cmdExcluir_Click()
{
    NavigationPaused paused(*this, variant_ == Variant::Menu);
    RunDbStep([this] {
        const EditButtons before = editButtons_;
        setEditButtons(EditButtons::Off);
        BusyCursor busy;
        // The entry deleted is the one named by the date and time digits in the fields at the
        // moment of the click; no checks run first.
        written(OccurrenceEntryRules::Delete(database(), family_.table, key(), txtDataIni->digits(),
                                             txtInicio->digits(), Session().DbKind),
                before, true, false);
    });
}

// Saved leaves the buttons off, so the next entry must be decided by Enter in the time or by the
// grid.
void OccurrenceEntryScreen::written(OccurrenceEntryRules::Written outcome, EditButtons before, bool deleting,
                                    bool updating)
{
    using OccurrenceEntryRules::Written;
    switch (outcome) {
    case Written::Saved:
        reloadGrid();
        setEntryLabels(false);
        placeFocus(txtDataIni);
        return;
    case Written::Locked:
        // Nothing was written: what is on the screen can be saved again.
        message(deleting ? LockedText + QLatin1Char('.') : LockedText, MessageIcon::Warning);
        setEditButtons(before);
        placeFocus(txtDataIni);
        return;
    case Written::Taken:
        message(family_.takenMessage, MessageIcon::Warning);
        reloadGrid();
        // The focus goes to the time so that another time can be chosen for the entry already
        // typed.
        placeFocus(txtInicio);
        return;
    case Written::Gone:
        // The entry is no more; changes typed for it can be registered as a new entry.
        message(family_.goneMessage, MessageIcon::Warning);
        reloadGrid();
        // After a failed change the typed values can be inserted as a new entry; after a failed
        // delete nothing is offered.
        setEditButtons(updating ? EditButtons::New : EditButtons::Off);
        placeFocus(txtDataIni);
        return;
    case Written::OccurrenceGone:
        // Nothing was written; what was typed stays on the screen.
        message(QStringLiteral("A Ocorrência não existe mais: foi excluída por outro usuário."), MessageIcon::Warning);
        reloadGrid();
        placeFocus(txtDataIni);
        return;
    case Written::Refused:
        message(family_.deleteRefusedMessage, MessageIcon::Warning);
        reloadGrid();
        placeFocus(txtDataIni);
        return;
    }
}

// --- Limpar and the walk ---

void OccurrenceEntryScreen::cmdLimpar_Click()
{
    // The Register variant keeps its occurrence and only unmarks its caption. The Menu variant
    // also empties the whole key, so the next Enter checks it from the start.
    clearEntry();
    if (variant_ == Variant::Register)
        setOccurrenceLabel(false);
    if (variant_ == Variant::Menu) {
        header_->clear();
        txtOcorrencia->clear();
        lblOcorrencia->clear();
        setOccurrenceLabel(false);
        registrationDate_.clear();
    }
    RunDbStep([this] { reloadGrid(); });
    // The focus returns to the first field the user can type in: the company code in the Menu
    // variant, the date otherwise.
    placeFocus(variant_ == Variant::Menu ? static_cast<QWidget*>(txtCodigoEmpresaInicial) : txtDataIni);
}

void OccurrenceEntryScreen::navigate(OccurrenceEntrySql::Direction direction)
{
    RunDbStep([&] {
        BusyCursor busy;
        const OccurrenceEntryRules::Step step =
            OccurrenceEntryRules::NeighbourOccurrence(database(), family_.table, direction, Session().DbKind, key());
        const ResultSet& found = step.entry;
        // No occurrence has entries: the key shown becomes the one the last look started from, and
        // the occurrence and the entry are both dropped.
        if (found.isEmpty()) {
            settingKey_ = true;
            header_->setKey(step.from.type, step.from.code, QString());
            txtOcorrencia->setText(step.from.number.trimmed());
            settingKey_ = false;
            dropOccurrence();
            clearEntry();
            placeFocus(txtCodigoEmpresaInicial);
            return;
        }
        // The key reached is written silently, so keyEdited does not drop the occurrence before
        // its checks run.
        settingKey_ = true;
        header_->setKey(found.value(0, u"TIPOEMPRESA"), found.value(0, u"CODIGOEMPRESA"), QString());
        txtOcorrencia->setText(found.value(0, u"OCORRENCIA"));
        settingKey_ = false;
        loadEntry(found);
        // The checks run with validating_ set so that they do not move the focus;
        // describeLoadedEntry runs inside that same window.
        validating_ = true;
        const bool described = checkCompany() && checkOccurrence();
        if (described)
            describeLoadedEntry();
        validating_ = false;
        if (described) {
            setEntryLabels(true);
            setEditButtons(EditButtons::Existing);
            reloadGrid();
        } else {
            // The key reached was refused: it stays for the next step, and nothing of the occurrence
            // shown before, nor of the refused one, stays to be worked on.
            dropOccurrence();
            clearEntry();
        }
        placeFocus(txtCodigoEmpresaInicial);
    });
}
