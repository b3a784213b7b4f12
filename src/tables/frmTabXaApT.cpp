/*
 * Maintains the rows that pair an application with an occurrence type, each holding estimated
 * response hours and an observation. Enter on the application checks it through lookups_ and
 * refills the grid. Enter on the type checks it and reads the stored pair, enabling Incluir when
 * the pair is absent or Alterar and Excluir when it is present; Enter on the hours checks their
 * range. Saving reruns all three checks with validatingMarker_ set, then writes and returns to the
 * application field, whose focus-in refills the grid. gridFills_ lets ReturnToContract tell
 * whether that refill actually happened.
 */
#include "frmTabXaApT.h"

#include "ApplicationTypeGrid.h"
#include "ApplicationTypeSql.h"
#include "frmTabXaApTCop.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "parts/Lookup.h"
#include "parts/frmGridAplicacao.h"
#include "widgets/ButtonFocus.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/RecordButtons.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QValidator>
#include <QVBoxLayout>

namespace {

namespace Col = ApplicationTypeGrid;
using namespace ApplicationTypeSql;

// The hours field takes six typed characters, yet shows "100.000" after the check: the limit binds
// typing only, so the check's own text is never cut.
class TypedLengthLimit : public QValidator {
public:
    TypedLengthLimit(int length, QObject* parent) : QValidator(parent), length_(length) {}
    // Never returns Intermediate, so an edit that would make the text longer than length_ is
    // rejected outright.
    State validate(QString& input, int&) const override { return input.size() <= length_ ? Acceptable : Invalid; }

private:
    int length_;
};

QString fieldOf(const RowView& row, const char* name)
{
    // Matches column names case-insensitively and returns the first match as text. A missing
    // column gives an empty string, which the hours parse in firstRowOfFirstContract turns into 0.
    const QStringList& names = row.columnNames();
    for (int col = 0; col < names.size(); ++col)
        if (names[col].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return row.view(col).toString();
    return {};
}

QString TrimmedRight(QString text)
{
    // Only trailing whitespace is removed, so the leading blanks of a stored observation survive,
    // unlike with QString::trimmed().
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

const QString ObservationHint = QStringLiteral("Observação (até 30 caracteres)");

}  // namespace

frmTabXaApT::frmTabXaApT(Services& services, QWidget* parent)
    : ChildScreen(QStringLiteral("frmTabXaApT"), QStringLiteral("Aplicação x Tipo da Ocorrência"), 1016, services,
                  parent),
      lookups_(services, [this] { emit mainWindowCloseRequested(); })
{
    buildControls();
    layOutControls();
    connectControls();
}

void frmTabXaApT::buildControls()
{
    txtAplicacao = NamedLineEdit(this, QStringLiteral("txtAplicação"), QStringLiteral("Aplicação"), ContractWidth);
    lblAplicacaoDesc = new QLabel(this);
    NameControl(lblAplicacaoDesc, QStringLiteral("lblAplicação"));
    txtTipoOcor = NamedLineEdit(this, QStringLiteral("txtTipoOcor"), QStringLiteral("Tipo de Ocorrência"), TypeWidth);
    lblDescTipoOcor = new QLabel(this);
    NameControl(lblDescTipoOcor, QStringLiteral("lblDescTipoOcor"));
    txtHorasResp = NamedLineEdit(this, QStringLiteral("txtHorasResp"),
                                 QStringLiteral("Nº de Horas estimadas para resposta da ocorrência"));
    // Typing is capped at six characters; the value itself is checked on Enter in CheckHours.
    txtHorasResp->setValidator(new TypedLengthLimit(6, txtHorasResp));
    txtHorasResp->setAlignment(Qt::AlignRight);
    // The hours start at 0, and Limpar puts the same value back.
    txtHorasResp->setText(QStringLiteral("0"));
    txtObservacao = NamedLineEdit(this, QStringLiteral("txtObservacao"), QStringLiteral("Observação"), ObservationWidth);
    grdconsulta = new FlexGrid(this);
    NameControl(grdconsulta, QStringLiteral("grdconsulta"));

    CreateRecordButtons(this, *this);
    cmdCopia = NamedButton(this, QStringLiteral("cmdCopia"), QStringLiteral("&Copiar"));
    // Copiar sits beside the walk, and Tab reaches it there.
    setTabOrder(cmdProximo, cmdCopia);
    setTabOrder(cmdCopia, cmdIncluir);
    // Copiar stays off until CheckContract accepts an application. The edit buttons stay off until
    // CheckType settles whether the pair exists.
    cmdCopia->setEnabled(false);
    DisableEditButtons();

    createStatusLabel();
    RegisterField(txtAplicacao, QStringLiteral("Informe o Código da Aplicação. F2 - Consulta Aplicações. F3 - Consulta o "
                                               "número de ocorrências por Aplicação"));
    RegisterField(txtTipoOcor, QStringLiteral("Informe um Tipo de Ocorrência. F2 - Consulta Tipos de Ocorrências"));
    RegisterField(txtHorasResp,
                  QStringLiteral("Informe Nº de Horas estimadas para resposta da ocorrência, se houver."));
    RegisterField(txtObservacao, ObservationHint);
    RegisterField(grdconsulta, QStringLiteral("Selecione o registro para alteração, selecione a coluna para ordenação. "
                                              "F2-Copia seleção"));
    registerRecordButtonHints(*this, {QStringLiteral("Incluir registro"), QStringLiteral("Excluir o registro"),
                                      QStringLiteral("Alterar a observação")});
}

void frmTabXaApT::layOutControls()
{
    auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        NameControl(l, QString::fromUtf8(name));
        return l;
    };
    auto* fields = new QGridLayout;
    fields->addWidget(label("lblAplicacao", QStringLiteral("Aplicação")), 0, 0);
    fields->addWidget(txtAplicacao, 0, 1);
    fields->addWidget(lblAplicacaoDesc, 0, 2, 1, 2);
    fields->addWidget(label("lblTipoOcor", QStringLiteral("Tipo de Ocorrência")), 1, 0);
    fields->addWidget(txtTipoOcor, 1, 1);
    fields->addWidget(lblDescTipoOcor, 1, 2, 1, 2);
    fields->addWidget(label("Label5", QStringLiteral("Nº de Horas estimadas para resposta da ocorrência")), 2, 0, 1, 2);
    fields->addWidget(txtHorasResp, 2, 2);
    fields->addWidget(label("lblNome", QStringLiteral("Observação")), 3, 0);
    fields->addWidget(txtObservacao, 3, 1, 1, 2);
    // Column 3 takes the spare width, which widens the description labels that span columns 2 and
    // 3.
    fields->setColumnStretch(3, 1);
    txtAplicacao->setFixedWidth(150);
    txtTipoOcor->setFixedWidth(110);
    txtHorasResp->setFixedWidth(80);
    txtObservacao->setFixedWidth(300);


    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(grdconsulta, 1);
    layout->addLayout(RecordButtonRow(*this, {cmdCopia}));
    layout->addWidget(statusLabel());
    setFixedSize(760, 480);
}

void frmTabXaApT::connectControls()
{
    connect(grdconsulta, &FlexGrid::headerClicked, this, &frmTabXaApT::SortByColumn);
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, [this](int row, int) { ChooseRow(row); });
    connect(cmdIncluir, &QPushButton::clicked, this, &frmTabXaApT::cmdIncluir_Click);
    connect(cmdAlterar, &QPushButton::clicked, this, &frmTabXaApT::cmdAlterar_Click);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmTabXaApT::cmdExcluir_Click);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmTabXaApT::cmdLimpar_Click);
    connect(cmdCopia, &QPushButton::clicked, this, &frmTabXaApT::cmdCopia_Click);
    connect(cmdAnterior, &QPushButton::clicked, this, [this] { Walk(true); });
    connect(cmdProximo, &QPushButton::clicked, this, [this] { Walk(false); });
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
    // A key typed over a checked one has to be confirmed with Enter again before it is written.
    connect(txtAplicacao, &QLineEdit::textEdited, this, [this] {
        cmdCopia->setEnabled(false);
        DisableEditButtons();
    });
    // Editing the type keeps Copiar enabled, since Copiar depends on the application alone.
    connect(txtTipoOcor, &QLineEdit::textEdited, this, [this] { DisableEditButtons(); });
}

bool frmTabXaApT::load()
{
    // Always reports success; nothing is read until the user enters an application.
    ApplyStandardCaption();
    return true;
}

QString frmTabXaApT::contract() const
{
    // The field text is made to the ContractWidth column width by Normalised. Every read and write
    // uses this form, not the raw text.
    return Normalised(txtAplicacao->text(), ContractWidth);
}

QString frmTabXaApT::type() const
{
    return Normalised(txtTipoOcor->text(), TypeWidth);
}

// ---- keys -------------------------------------------------------------------------------------------

bool frmTabXaApT::enterPressed(QWidget* field)
{
    if (field == txtAplicacao)
        CheckContract();
    else if (field == txtTipoOcor)
        CheckType();
    else if (field == txtHorasResp)
        CheckHours();
    else if (field == txtObservacao)
        FocusFirstEnabled({cmdIncluir, cmdAlterar}, cmdFim);
    else
        return false;  // a button: the screen base presses it
    return true;
}

bool frmTabXaApT::f2Pressed(QWidget* field)
{
    // Returns true for every field, so F2 is consumed even where it does nothing.
    if (field == txtAplicacao) {
        frmGridAplicacao search(services(), this, this);
        search.checkTipo(6)->setChecked(true);
        search.exec();
    } else if (field == txtTipoOcor) {
        Lookup::Show(services(), txtTipoOcor, QStringLiteral("Selecione um Tipo de Ocorrência"), ActiveTypes());
    } else if (field == grdconsulta) {
        CopyGridSelection(*grdconsulta);
    }
    return true;
}

bool frmTabXaApT::f3Pressed(QWidget* field)
{
    if (field != txtAplicacao)
        return false;
    Lookup::Show(services(), txtAplicacao, QStringLiteral("Selecione uma Aplicação"), ContractsWithOccurrences());
    return true;
}

bool frmTabXaApT::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the application field disables the edit buttons and refills the grid; leaving the
    // observation strips quotes from it. Both are side effects, so the event still reaches the
    // base filter.
    if (watched == txtAplicacao && event->type() == QEvent::FocusIn)
        contractFieldEntered();
    else if (watched == txtObservacao && event->type() == QEvent::FocusOut)
        txtObservacao->setText(StripQuotes(txtObservacao->text()));
    return ChildScreen::eventFilter(watched, event);
}

// ---- checks -----------------------------------------------------------------------------------------

void frmTabXaApT::refuse(QLineEdit* field, bool& failedFlag, const QString& text)
{
    // Sets the caller's failure flag, shows the warning, raises the window and puts the focus back
    // in the offending field.
    message(text, MessageIcon::Warning);
    failedFlag = true;
    raise();
    field->setFocus();
}

bool frmTabXaApT::CheckContract()
{
    // Copiar and the description label are cleared first, so every failing path below leaves them
    // off.
    contractFailed_ = false;
    lblAplicacaoDesc->clear();
    cmdCopia->setEnabled(false);
    if (txtAplicacao->text().trimmed().isEmpty()) {
        refuse(txtAplicacao, contractFailed_, QStringLiteral("Aplicação inválida, Aplicação não pode ser brancos"));
        return false;
    }
    const QString code = contract();
    // The field is rewritten in its normalised form before the lookups, so what is shown matches
    // what is checked.
    txtAplicacao->setText(code);
    if (!lookups_.ApplicationAllowed(code, ContractInformationCondition(), QString(), QString())) {
        refuse(txtAplicacao, contractFailed_,
               QStringLiteral("Aplicação não cadastrada ou sem permissão. Verifique e corrija"));
        return false;
    }
    lblAplicacaoDesc->setText(lookups_.ApplicationName(code, QStringLiteral("N")));
    const QString closed = lookups_.ApplicationClosingDate(code);
    // FALSE means the application is open, and 00000000 means closed without a date. Any other
    // value is shown as its characters 7–8, 5–6 and 1–4, joined by slashes.
    if (closed != QLatin1String("FALSE")) {
        refuse(txtAplicacao, contractFailed_,
               closed == QLatin1String("00000000")
                   ? QStringLiteral("Aplicação já encerrada, mas sem data de encerramento. Verifique e corrija")
                   : QStringLiteral("Aplicação já encerrada, data de encerramento %1/%2/%3. Verifique e corrija")
                         .arg(closed.mid(6, 2), closed.mid(4, 2), closed.left(4)));
        return false;
    }
    cmdCopia->setEnabled(true);
    // During the save validation the grid is not refilled and the focus stays put.
    if (!validating()) {
        FillGrid();
        txtTipoOcor->setFocus();
    }
    return true;
}

bool frmTabXaApT::CheckType()
{
    typeFailed_ = false;
    lblDescTipoOcor->clear();
    if (txtTipoOcor->text().trimmed().isEmpty()) {
        refuse(txtTipoOcor, typeFailed_, QStringLiteral("Tipo de ocorrência inválido, não pode estar em branco."));
        return false;
    }
    const QString code = type();
    txtTipoOcor->setText(code);
    // No value means the read ended the program, so no message is shown.
    const std::optional<ResultSet> types = readOrEnd(Type(code));
    if (!types)
        return false;
    if (types->isEmpty()) {
        refuse(txtTipoOcor, typeFailed_, QStringLiteral("Tipo de Ocorrência não cadastrado, verifique e corrija."));
        return false;
    }
    // A type whose trimmed ATIVO is N cannot be used; any other value passes.
    if (types->value(0, u"ATIVO").trimmed() == QLatin1String("N")) {
        refuse(txtTipoOcor, typeFailed_, QStringLiteral("Tipo de Ocorrência inativa. Verifique e corrija."));
        return false;
    }
    lblDescTipoOcor->setText(types->value(0, u"DESCRICAO"));

    const std::optional<ResultSet> stored = readOrEnd(Row(contract(), code));
    if (!stored)
        return false;
    const bool present = !stored->isEmpty();
    // During the save validation the stored row is not shown, so the hours and observation being
    // saved are not overwritten by the stored ones.
    if (present && !validating()) {
        ShowRow({stored->value(0, u"Aplicacao"), stored->value(0, u"TipoOcor"),
                 stored->value(0, u"HorasResp").trimmed().toLongLong(), stored->value(0, u"Observacao")});
    }
    // The buttons are set even during validation, and Save reads them afterwards. A pair stored
    // elsewhere since the last check therefore disables Incluir and stops an insert.
    cmdIncluir->setEnabled(!present);
    cmdAlterar->setEnabled(present);
    cmdExcluir->setEnabled(present);
    if (!validating())
        txtHorasResp->setFocus();
    return true;
}

bool frmTabXaApT::CheckHours()
{
    hoursFailed_ = false;
    const std::optional<qint64> hours = TypedHours(txtHorasResp->text());
    // TypedHours gives nothing for unparsable text; the accepted range is 0 to MaxHours inclusive.
    if (!hours || *hours < 0 || *hours > MaxHours) {
        refuse(txtHorasResp, hoursFailed_, QStringLiteral("Número de horas inválido. Verifique e corrija"));
        return false;
    }
    hours_ = *hours;
    // hours_ keeps the value that Save writes, and the field shows it back in ShownHours form.
    txtHorasResp->setText(ShownHours(hours_));
    if (!validating())
        txtObservacao->setFocus();
    return true;
}

bool frmTabXaApT::ValidateForSave()
{
    // The observation is normalised to its column width before the checks run.
    txtObservacao->setText(Normalised(txtObservacao->text(), ObservationWidth));
    validatingMarker_ = QStringLiteral("V");
    // && stops at the first failing check, so a bad application skips the type read. The marker is
    // cleared whatever the outcome.
    const bool valid = CheckContract() && CheckType() && CheckHours();
    validatingMarker_.clear();
    return valid;
}

void frmTabXaApT::ShowRow(const StoredRow& row)
{
    txtAplicacao->setText(row.contract);
    txtTipoOcor->setText(row.type);
    txtHorasResp->setText(ShownHours(row.hours));
    txtObservacao->setText(TrimmedRight(row.observation));
    // The names are looked up again from the normalised key fields rather than taken from the row.
    lblAplicacaoDesc->setText(lookups_.ApplicationName(contract(), QStringLiteral("N")));
    lblDescTipoOcor->setText(lookups_.OccurrenceTypeName(type()));
}

// ---- grid -------------------------------------------------------------------------------------------

void frmTabXaApT::FillGrid()
{
    // The count rises before the fill, so ReturnToContract sees it even when the fill fails.
    ++gridFills_;
    BusyCursor busy;
    // Fill gets the normalised application; the step's outcome is not used here.
    RunDbStep([this] { ApplicationTypeGrid::Fill(*grdconsulta, database(), contract()); });
}

void frmTabXaApT::contractFieldEntered()
{
    DisableEditButtons();
    FillGrid();
}

// The focus goes back to the contract, whose entry disables the action buttons and refills the grid;
// when the field has the focus already (or the window is not active) that is done here.
void frmTabXaApT::ReturnToContract()
{
    // setFocus delivers the focus-in to eventFilter, whose contractFieldEntered calls FillGrid and
    // bumps gridFills_. An unchanged count means no focus event arrived, so the same work is done
    // directly.
    const int fillsBefore = gridFills_;
    txtAplicacao->setFocus();
    if (gridFills_ == fillsBefore)
        contractFieldEntered();
}

void frmTabXaApT::SortByColumn(int col)
{
    ApplicationTypeGrid::SortByHeader(*grdconsulta, col, sortToggle_);
}

void frmTabXaApT::ChooseRow(int row)
{
    // Row 0 is the header. Rows outside the grid or without a type are ignored.
    if (row < 1 || row >= grdconsulta->rows() || grdconsulta->textMatrix(row, Col::Type).isEmpty())
        return;
    txtTipoOcor->setText(grdconsulta->textMatrix(row, Col::Type));
    lblDescTipoOcor->setText(grdconsulta->textMatrix(row, Col::Description));
    txtHorasResp->setText(grdconsulta->textMatrix(row, Col::Hours));
    txtObservacao->setText(grdconsulta->textMatrix(row, Col::Observation));
    // CheckType reads the stored pair. When the pair is present, it replaces the grid values with
    // the stored ones and enables Alterar and Excluir. It also checks the type again, which may
    // have become inactive since the grid was filled.
    CheckType();
}

// ---- buttons ----------------------------------------------------------------------------------------

void frmTabXaApT::cmdIncluir_Click()
{
    Save(true);
}

void frmTabXaApT::cmdAlterar_Click()
{
    Save(false);
}

void frmTabXaApT::Save(bool inserting)
{
    SetNavigationButtons(false, true);
    // The validation re-reads the row: a save the row check no longer allows goes no further.
    if (!ValidateForSave() || !(inserting ? cmdIncluir : cmdAlterar)->isEnabled()) {
        SetNavigationButtons(true, true);
        return;
    }
    DisableEditButtons();
    // The date comes from the server clock, not the workstation's.
    const QDate today = serverNow().date();
    const QString& user = Session().UserId;
    const QString observation = txtObservacao->text();
    const QString sql =
        inserting ? Insert(contract(), type(), int(hours_), observation, today, user, Session().DbKind)
                  : Update(contract(), type(), int(hours_), observation, today, user, Session().DbKind);
    {
        BusyCursor busy;
        // Ended means the program is closing, so nothing else on the screen is touched.
        if (RunDbStep([this, &sql] { database().write(sql); }) == DbStep::Ended)
            return;
    }
    ReturnToContract();
    SetNavigationButtons(true, true);
}

void frmTabXaApT::cmdExcluir_Click()
{
    SetNavigationButtons(false, true);
    DisableEditButtons();
    {
        BusyCursor busy;
        // With refusalIsExpected, a refused delete comes back as Refused and is reported as rows
        // still depending on the pair. A lock gets this screen's own warning.
        switch (RunDbStep([this] { database().write(Delete(contract(), type())); },
                          {.warnOfLock = false, .refusalIsExpected = true})) {
        case DbStep::Refused:
            message(QStringLiteral("Informações não podem ser excluídas, há registros associados a elas."),
                    MessageIcon::Warning);
            break;
        case DbStep::Locked:
            message(LockWarningText + QLatin1Char('.'), MessageIcon::Warning);  // this screen's wording
            break;
        case DbStep::Ended:
            // The program is ending, so the buttons are left as they are.
            return;
        case DbStep::Done:
        case DbStep::Reported:
            break;
        }
    }
    SetNavigationButtons(true, true);
    ReturnToContract();
}

void frmTabXaApT::cmdLimpar_Click()
{
    cmdCopia->setEnabled(false);
    DisableEditButtons();
    txtAplicacao->clear();
    txtTipoOcor->clear();
    lblAplicacaoDesc->clear();
    lblDescTipoOcor->clear();
    txtObservacao->clear();
    // Hours go back to 0, as in buildControls. ReturnToContract then refills the grid for the now
    // empty application.
    txtHorasResp->setText(QStringLiteral("0"));
    ReturnToContract();
}

void frmTabXaApT::Walk(bool previous)
{
    // The field is rewritten in normalised form, and that text is where the walk starts.
    const QString from = contract();
    txtAplicacao->setText(from);
    auto statement = [previous](const QString& c) { return previous ? PreviousContract(c) : NextContract(c); };
    bool failed = false;
    std::optional<StoredRow> row = firstRowOfFirstContract(statement(from), failed);
    // No row beyond the current application means the walk has reached an end. It then restarts
    // from a sentinel, LastContractSentinel for Anterior and FirstContractSentinel for Próximo, so
    // Próximo after the last application shows the first.
    if (!row && !failed) {
        const QString sentinel = previous ? LastContractSentinel : FirstContractSentinel;
        txtAplicacao->setText(sentinel);
        row = firstRowOfFirstContract(statement(sentinel), failed);
    }
    if (failed)
        return;
    if (row)
        ShowRow(*row);
    // Copiar was enabled for the application checked before the walk, so landing on a different
    // one turns it off.
    if (contract() != from)
        cmdCopia->setEnabled(false);
    // The shown pair has not been checked, so the edit buttons stay off until Enter on the type.
    DisableEditButtons();
    ReturnToContract();
}

// The walk orders by contract only: of the first contract's rows the smallest type is shown, so that
// every product shows the same one.
std::optional<frmTabXaApT::StoredRow> frmTabXaApT::firstRowOfFirstContract(const QString& sql, bool& failed)
{
    std::optional<StoredRow> first;
    // failed is true only when the step ended the program; any other outcome leaves it false, with
    // or without a row.
    failed = RunDbStep([&] {
                 database().readEach(sql, [&](const RowView& r) {
                     StoredRow row{fieldOf(r, "Aplicacao"), fieldOf(r, "TipoOcor"),
                                   fieldOf(r, "HorasResp").trimmed().toLongLong(), fieldOf(r, "Observacao")};
                     // Returning false stops the read at the first row of a second application.
                     if (first && row.contract != first->contract)
                         return false;
                     // Among the first application's rows, the smallest type by QString comparison
                     // is kept. For example, rows (A,T2), (A,T1), (B,T0) give (A,T1), and the read
                     // stops at B.
                     if (!first || row.type < first->type)
                         first = row;
                     return true;
                 });
             }) == DbStep::Ended;
    return first;
}

void frmTabXaApT::cmdCopia_Click()
{
    BusyCursor busy;
    // This screen stays disabled until the copy screen emits closed.
    setEnabled(false);
    auto* copy = new frmTabXaApTCop(services(), contract(), lblAplicacaoDesc->text());
    connect(copy, &ChildScreen::closed, this, [this] { setEnabled(true); });
    copy->load();
    ShowSibling(copy);
    // Just below and to the right of this window.
    auto* ownFrame = qobject_cast<QMdiSubWindow*>(parentWidget());
    auto* copyFrame = qobject_cast<QMdiSubWindow*>(copy->parentWidget());
    if (ownFrame && copyFrame) {
        // The copy's frame is offset from this one's by one title-bar height on each axis. Nothing
        // moves when either screen is not inside an MDI subwindow.
        const int step = ownFrame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, ownFrame);
        copyFrame->move(ownFrame->pos() + QPoint(step, step));
    }
}

// ---- database ---------------------------------------------------------------------------------------

// The rows, or nothing when the read ended the program.
std::optional<ResultSet> frmTabXaApT::readOrEnd(const QString& sql)
{
    std::optional<ResultSet> rows;
    // rows is assigned only if read returns inside the step.
    RunDbStep([&] { rows = database().read(sql); });
    return rows;
}
