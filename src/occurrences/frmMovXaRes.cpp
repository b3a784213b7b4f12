/*
 * Runs the screen for the responses given to a client for an occurrence, built on
 * OccurrenceEntryScreen. The constructor hands the base a Family that names the responses table,
 * the attachment option, captions and the refusal messages. The overrides supply the parts that
 * belong to responses: the responsible and delivery fields, their checks and F2 lookups, the grid
 * with its hidden sort keys, and the entry the base writes. openEmail builds an e-mail request
 * from the loaded response and opens the mail screen beside this one.
 */
#include "frmMovXaRes.h"

#include "OccurrenceRules.h"
#include "ResponseSql.h"
#include "core/Dates.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "parts/GetDate.h"
#include "parts/Lookup.h"
#include "parts/OccurrenceMail.h"
#include "parts/ScreenRegistry.h"
#include "parts/UserFoldersSql.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/MaskedEdit.h"
#include "widgets/ScreenControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// 13 columns: the 9 fitted cells of a row, then its 4 sort keys.
constexpr int GridColumns = 13;
constexpr int FittedColumns = 9;

// Maps a shown column to the hidden column holding its sortable key, in the order the keys are
// stored. Registration date 0→9, time 1→10, delivery 4→11, last change 7→12. Any other column
// gives -1.
int NumericKeyColumn(int col)
{
    switch (col) {
    case 0: return 9;
    case 1: return 10;
    case 4: return 11;
    case 7: return 12;
    default: return -1;
    }
}

// Used by both checkDate and checkDelivery.
const QString OutOfPeriod = QStringLiteral("Data fora do período. Corrija e tente novamente.");
const QString InvalidDate = QStringLiteral("Data inválida. Corrija e tente novamente.");

}  // namespace

// The single-argument constructor opens the register variant.
frmMovXaRes::frmMovXaRes(Services& services, QWidget* parent) : frmMovXaRes(Variant::Register, services, parent) {}

// The menu variant takes the form name frmMovXaMRes and a different number for the base.
// Everything else in the Family is the same for both variants.
frmMovXaRes::frmMovXaRes(Variant variant, Services& services, QWidget* parent)
    : OccurrenceEntryScreen(variant == Variant::Menu ? QStringLiteral("frmMovXaMRes") : QStringLiteral("frmMovXaRes"),
                            QStringLiteral("Respostas de Ocorrência no Cliente"), variant == Variant::Menu ? 1023 : 0,
                            variant,
                            Family{OccurrenceEntrySql::Table::Responses, UserFoldersSql::ResponseAttachmentOption,
                                   QStringLiteral("Resposta"), QStringLiteral("Informe detalhadamente a resposta."),
                                   QStringLiteral("Resposta da Ocorrência não pode ser excluida, há registros "
                                                  "associados."),
                                   QStringLiteral("A Resposta não existe mais: foi excluída por outro usuário."),
                                   QStringLiteral("Já existe uma Resposta nesta data e hora, gravada por outro usuário. "
                                                  "Verifique e corrija."),
                                   true},
                            services, parent)
{
    // buildControls runs first because the registrations below take widget pointers that start as
    // nullptr.
    buildControls();
    RegisterField(txtInicio, QStringLiteral("Informe a hora."));
    RegisterField(txtResponsavel, QStringLiteral("Informe a matrícula do Responsável. F2 - Consulta Matrículas"));
    RegisterField(txtDataResp, QStringLiteral("Informe a data de entrega da resposta. F2 - Consulta Calendário"));
    RegisterField(cmdIncluir, QStringLiteral("Incluir uma nova Resposta"));
    RegisterField(cmdExcluir, QStringLiteral("Excluir Resposta da Ocorrência"));
    RegisterField(cmdAlterar, QStringLiteral("Alterar a Resposta da Ocorrência"));
    RegisterField(cmdEmail, {});
    connect(cmdEmail, &QPushButton::clicked, this, &frmMovXaRes::openEmail);
}

frmMovXaMRes::frmMovXaMRes(Services& services, QWidget* parent) : frmMovXaRes(Variant::Menu, services, parent) {}

// Places the responsible and delivery date fields, each after its caption, in row 0, columns 4 to
// 7 of the block. Both widgets are returned as this family's fields.
QList<QWidget*> frmMovXaRes::buildFields(QGridLayout* block)
{
    QWidget* box = block->parentWidget();
    txtResponsavel = NamedLineEdit(box, QStringLiteral("txtResponsavel"), QStringLiteral("Responsável"), 15);
    txtResponsavel->setMaximumWidth(160);
    txtDataResp = new MaskedEdit(MaskedEdit::Kind::Date, box);
    NameControl(txtDataResp, QStringLiteral("txtDataResp"), QStringLiteral("Entrega da Resposta"));
    txtDataResp->setMaximumWidth(90);
    block->addWidget(CaptionLabel(box, QStringLiteral("Responsável")), 0, 4);
    block->addWidget(txtResponsavel, 0, 5);
    block->addWidget(CaptionLabel(box, QStringLiteral("Entrega da Resposta")), 0, 6);
    block->addWidget(txtDataResp, 0, 7);
    return {txtResponsavel, txtDataResp};
}

// A cleared screen starts at the server's current date and time, not blank.
void frmMovXaRes::clearDateAndTime()
{
    const QDateTime now = serverNow();
    txtDataIni->setDigits(now.toString(DateFormat::FieldDate));
    txtInicio->setDigits(now.toString(DateFormat::FieldTime));
}

// --- checks ---

bool frmMovXaRes::checkDate()
{
    // Every failure warns, reloads the grid, puts focus on the date and returns false, so each
    // caller can end with `return fail(...)`.
    const auto fail = [this](const QString& text) {
        message(text, MessageIcon::Warning);
        reloadGrid();
        txtDataIni->setFocus();
        return false;
    };
    const std::optional<QDate> date = DateFromDigits(txtDataIni->digits());
    if (!date)
        return fail(InvalidDate);
    // The field is rewritten in its normal form before the period check.
    txtDataIni->setDigits(date->toString(DateFormat::FieldDate));
    const std::optional<QDate> registered = DateFromDigits(registrationDate());
    // The date may not be later than the server's today, nor earlier than the occurrence's
    // registration. When the registration date does not parse, only the first limit applies. For
    // example, a date one day before the registration fails with OutOfPeriod.
    if (*date > serverNow().date() || (registered && *date < *registered))
        return fail(OutOfPeriod);
    lblRegistro->setStyleSheet(QStringLiteral("color: red;"));
    moveAfter(txtDataIni);
    return true;
}

bool frmMovXaRes::checkResponsible()
{
    // The matrícula is padded to 15 characters before it is checked. All blanks is refused before
    // any read is made.
    const QString user = Sql::PadRight(txtResponsavel->text(), 15);
    if (user.trimmed().isEmpty())
        return warn(txtResponsavel, QStringLiteral("Matrícula inválida "));
    if (!OccurrenceRules::IsActiveUser(database(), user))
        return warn(txtResponsavel, QStringLiteral("Matrícula não cadastrada ou inativada. Verifique e corrija"));
    moveAfter(txtResponsavel);
    return true;
}

bool frmMovXaRes::checkDelivery()
{
    // The checks run in this order: blank, unparseable, the registration date re-checked, and then
    // delivery against registration.
    if (txtDataResp->isBlank())
        return warn(txtDataResp, QStringLiteral("Data em branco, deverá ser informada."));
    const std::optional<QDate> delivery = DateFromDigits(txtDataResp->digits());
    if (!delivery)
        return warn(txtDataResp, InvalidDate);
    txtDataResp->setDigits(delivery->toString(DateFormat::FieldDate));
    // The registration date first, with its own message when it fails.
    const bool wasValidating = validating_;
    validating_ = true;
    const bool registrationPassed = checkDate();
    validating_ = wasValidating;
    if (!registrationPassed)
        return false;
    // This reads the registration date that checkDate has just normalised. Only a lower bound
    // applies to delivery: one day before registration fails, but any later date passes, even
    // after today.
    const std::optional<QDate> registered = DateFromDigits(txtDataIni->digits());
    if (registered && *delivery < *registered)
        return warn(txtDataResp, OutOfPeriod);
    moveAfter(txtDataResp);
    return true;
}

// Returns true whenever the field belongs to this family, whatever its check found. False means
// the field is not one of this screen's own, and the caller handles it.
bool frmMovXaRes::checkFamilyField(QWidget* field)
{
    if (field == txtResponsavel)
        checkResponsible();
    else if (field == txtDataResp)
        checkDelivery();
    else
        return false;
    return true;
}

// && stops at the first failure, so delivery is not checked while the responsible is invalid.
bool frmMovXaRes::validateFamilyFields()
{
    return checkResponsible() && checkDelivery();
}

// An empty text means the occurrence is accepted. Only a concluded occurrence is refused.
QString frmMovXaRes::occurrenceRefusal(const OccurrenceEntryRules::Occurrence& occurrence) const
{
    return occurrence.concluded ? QStringLiteral("Ocorrência encerrada, verifique e corrija.") : QString();
}

// F2 opens a user lookup for the responsible and the calendar for the delivery date. Any other
// field returns false.
bool frmMovXaRes::familyF2(QWidget* field)
{
    if (field == txtResponsavel)
        Lookup::Show(services(), field, QStringLiteral("Selecione uma Matrícula"), OccurrenceSql::UserList());
    else if (field == txtDataResp)
        PickDate(services(), txtDataResp);
    else
        return false;
    return true;
}

// --- loading ---

void frmMovXaRes::loadFamilyFields(const ResultSet& entry)
{
    // Both values come from the first row of the entry read.
    txtResponsavel->setText(entry.value(0, u"MATRICULA"));
    txtDataResp->setDigits(DateDigits(entry.view(0, entry.columnIndex(u"DATARESP"))));
}

void frmMovXaRes::clearFamilyFields()
{
    txtResponsavel->clear();
    txtDataResp->clear();
}

// --- the grid ---

void frmMovXaRes::fillGrid()
{
    // The third column's sample is 120 blanks, the same width used for the history cells below.
    startGrid(GridColumns,
              {QStringLiteral("Registro"), QStringLiteral("Hora"), QStringLiteral("Histórico"),
               QStringLiteral("Responsável"), QStringLiteral("Entrega"), QStringLiteral("Concluído"),
               QStringLiteral("Matrícula"), QStringLiteral("Última Alteração"), QStringLiteral("Anexo")},
              {QString(), QString(), QString(120, u' ')});
    FlexGrid& g = *grdconsulta;
    // The history column is fitted against 120 blanks rather than its text, so long responses do
    // not set its width.
    const QString responseSample(120, u' ');
    fillGridRows(ResponseSql::Listing(key()), [&](const RowView& row) {
        const QString cells[FittedColumns] = {
            OccurrenceEntrySql::GridDate(row.view(0), row.isNull(0)),
            OccurrenceEntrySql::GridTime(row.view(1)),
            TrimmedRight(row.view(2)).toString(),
            row.view(3).toString(),
            OccurrenceEntrySql::GridDate(row.view(4), row.isNull(4)),
            row.view(5).toString(),
            row.view(6).toString(),
            OccurrenceEntrySql::GridDate(row.view(7), row.isNull(7)),
            OccurrenceEntrySql::ShownDocument(row.view(8)),
        };
        // These are the sortable forms of the registration date, time, delivery date and last
        // change, stored after the 9 shown cells.
        const QString keys[4] = {
            OccurrenceEntrySql::GridDateKey(row.view(0), row.isNull(0)),
            PaddedTime(row.view(1).trimmed().toString()),
            OccurrenceEntrySql::GridDateKey(row.view(4), row.isNull(4)),
            OccurrenceEntrySql::GridDateKey(row.view(7), row.isNull(7)),
        };
        const int r = g.addRow();
        for (int col = 0; col < FittedColumns; ++col)
            FitGridCell(g, r, col, FlexGrid::Align::Left,
                        col == 2 ? QStringView(responseSample) : QStringView(cells[col]));
        setRowWithKeys(r, cells, keys);
    });
    finishGrid(FittedColumns, GridColumns, 2);
}

void frmMovXaRes::sortGrid(int col)
{
    sortByHeader(col, FittedColumns, NumericKeyColumn(col));
}

// The fields are read back from the grid's shown text. The delivery date loses its slashes
// (dd/mm/yyyy becomes ddmmyyyy). Concluded is checked only when the cell is exactly "S".
void frmMovXaRes::loadGridRow(int row)
{
    const FlexGrid& g = *grdconsulta;
    txtHistorico->setPlainText(g.textMatrix(row, 2));
    txtResponsavel->setText(g.textMatrix(row, 3));
    txtDataResp->setDigits(QString(g.textMatrix(row, 4)).remove(QLatin1Char('/')).trimmed());
    chkConcluido->setChecked(g.textMatrix(row, 5) == QLatin1String("S"));
    showAttachment(g.textMatrix(row, 8));
    txtResponsavel->setFocus();
}

// --- writes ---

OccurrenceEntryRules::Entry frmMovXaRes::entry() const
{
    // Starts from the key fields that the base fills in, then adds this screen's values.
    auto e = keyedEntry<ResponseSql::Entry>();
    e.responsible = txtResponsavel->text();
    e.delivery = txtDataResp->digits();
    e.response = historyText();
    e.document = attachmentPath();
    e.concluded = chkConcluido->isChecked();
    e.today = today();
    e.userId = Session().UserId;
    return e;
}

// The facts the register passed are copied first, when present. Company, number and labels are
// then always taken from this screen. fromRegister holds only for the register variant that has
// such facts.
void frmMovXaRes::openEmail()
{
    EmailRequest request;
    if (registerFacts_)
        request.occurrence = *registerFacts_;
    request.fromRegister = variant() == Variant::Register && registerFacts_.has_value();
    const OccurrenceEntrySql::Key k = key();
    request.occurrence.companyType = k.type;
    request.occurrence.companyCode = k.code;
    request.occurrence.number = k.number;
    request.occurrence.companyName = lblEmpresa->text();
    request.occurrence.description = lblOcorrencia->text();
    request.responsible = txtResponsavel->text();
    request.callerForm = formName();
    request.response.registered = SummaryFileRules::DateTimeText(txtDataIni->digits(), txtInicio->digits());
    request.response.date = SummaryFileRules::DateText(txtDataIni->digits());
    request.response.text = txtHistorico->toPlainText();
    request.deliveryDigits = txtDataResp->digits();

    // The closure captures the key and database kind by value. It answers with the single
    // statement that records a sent mail.
    request.recordSending = [k, dbKind = Session().DbKind](const MailSending& sending) {
        return QStringList{ResponseSql::InsertMailSent(k, sending, dbKind)};
    };

    // When the registered screen is not a mail form, it is deleted and nothing opens.
    ChildScreen* child = ScreenRegistry::Create(QStringLiteral("frmMovXaEmaiR"), services());
    auto* form = dynamic_cast<OccurrenceMailForm*>(child);
    if (!form) {
        delete child;
        return;
    }
    form->setRequest(request);
    ShowDependentSibling(child);
}
