/*
 * Shows and edits the follow-up history of an occurrence. It plugs into OccurrenceEntryScreen,
 * which drives the flow through the overrides here. The constructor passes a Family describing the
 * follow-up table, the attachment option and the texts; buildFields adds status, contact, subject
 * and a hidden amount to the base block. checkDate and checkStatus validate the fields,
 * prepareFamilyFields cleans them before a write, and loadFamilyFields or loadGridRow fill them
 * from a database row or a grid row. entry() assembles the FollowUpSql::Entry that is written. The
 * menu variant differs in its screen name, its number 1022 and the way the grid formats and sorts
 * amounts.
 */
#include "frmMovXaAco.h"

#include "CompanyHeader.h"
#include "core/Dates.h"
#include "core/Characters.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "parts/Lookup.h"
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

// There are 12 visible columns, followed by 4 hidden sort keys in columns 12 to 15.
constexpr int GridColumns = 16;
constexpr int FittedColumns = 12;

// The hidden sort key behind a column sorted by number.
int NumericKeyColumn(int col)
{
    // The keys follow the order of the keys array in fillGrid: date 0→12, time 1→13, amount 4→14,
    // last change 10→15; every other column gives -1.
    switch (col) {
    case 0: return 12;
    case 1: return 13;
    case 4: return 14;
    case 10: return 15;
    default: return -1;
    }
}

}  // namespace

// The public constructor opens the register variant.
frmMovXaAco::frmMovXaAco(Services& services, QWidget* parent) : frmMovXaAco(Variant::Register, services, parent) {}

// The variant chooses the screen name and the number: 1022 for the menu, 0 for the register.
frmMovXaAco::frmMovXaAco(Variant variant, Services& services, QWidget* parent)
    : OccurrenceEntryScreen(variant == Variant::Menu ? QStringLiteral("frmMovXaMAco") : QStringLiteral("frmMovXaAco"),
                            QStringLiteral("Acompanhamento de Ocorrências no Cliente"),
                            variant == Variant::Menu ? 1022 : 0, variant,
                            Family{OccurrenceEntrySql::Table::FollowUps, UserFoldersSql::FollowUpAttachmentOption,
                                   QStringLiteral("Histórico"), QStringLiteral("Informe detalhadamente do assunto tratado."),
                                   QStringLiteral("Histórico de Acompanhamento da Ocorrência não pode ser excluido, há "
                                                  "registros associados a ele."),
                                   QStringLiteral("O Histórico de Acompanhamento não existe mais: foi excluído por outro "
                                                  "usuário."),
                                   QStringLiteral("Já existe um Histórico de Acompanhamento nesta data e hora, gravado "
                                                  "por outro usuário. Verifique e corrija."),
                                   false},
                            services, parent)
{
    // RegisterField needs the controls that buildControls creates, so the hints are registered
    // after it.
    buildControls();
    RegisterField(txtInicio, QStringLiteral("Informe a hora do contato."));
    RegisterField(txtStatus, QStringLiteral("Informe o status do acompanhamento. F2 - Consulta Status"));
    RegisterField(txtContato, QStringLiteral("Informe o nome do contato no cliente."));
    RegisterField(txtAssunto, QStringLiteral("Informe o assunto tratado."));
    RegisterField(txtValor, QStringLiteral("Informe o valor do registro."));
    RegisterField(cmdIncluir, QStringLiteral("Incluir um novo Histórico de Acompanhamento da Ocorrência"));
    RegisterField(cmdExcluir, QStringLiteral("Excluir o Histórico de Acompanhamento da Ocorrência"));
    RegisterField(cmdAlterar, QStringLiteral("Alterar o Histórico de Acompanhamento da Ocorrência"));
}

frmMovXaMAco::frmMovXaMAco(Services& services, QWidget* parent) : frmMovXaAco(Variant::Menu, services, parent) {}

QList<QWidget*> frmMovXaAco::buildFields(QGridLayout* block)
{
    QWidget* box = block->parentWidget();
    txtStatus = NamedLineEdit(box, QStringLiteral("txtStatus"), QStringLiteral("Status"), 2);
    txtStatus->setMaximumWidth(40);
    lblNomeStatus = new QLabel(box);
    NameControl(lblNomeStatus, QStringLiteral("lblNomeStatus"));
    lblNomeStatus->setFrameShape(QFrame::Panel);
    lblNomeStatus->setFrameShadow(QFrame::Sunken);
    lblNomeStatus->setMinimumWidth(200);
    // Contact and subject take their lengths from the FollowUpSql constants.
    txtContato = NamedLineEdit(box, QStringLiteral("txtContato"), QStringLiteral("Contato"), FollowUpSql::ContactCharacters);
    txtAssunto = NamedLineEdit(box, QStringLiteral("txtAssunto"), QStringLiteral("Assunto"), FollowUpSql::SubjectCharacters);
    // The amount is kept with the entry but never shown.
    txtValor = NamedLineEdit(box, QStringLiteral("txtValor"), QStringLiteral("Valor"), 13);
    txtValor->setAlignment(Qt::AlignRight);
    // The hidden amount starts at "0" so that prepareFamilyFields and entry() always have a number
    // to parse.
    txtValor->setText(QStringLiteral("0"));
    txtValor->hide();

    block->addWidget(CaptionLabel(box, QStringLiteral("Status")), 0, 4);
    block->addWidget(txtStatus, 0, 5);
    block->addWidget(lblNomeStatus, 0, 6);
    block->addWidget(CaptionLabel(box, QStringLiteral("Contato")), 1, 0);
    block->addWidget(txtContato, 1, 1, 1, 6);
    block->addWidget(CaptionLabel(box, QStringLiteral("Assunto")), 2, 0);
    block->addWidget(txtAssunto, 2, 1, 1, 6);
    return {txtStatus, txtContato, txtAssunto};
}

// --- checks ---

bool frmMovXaAco::checkDate()
{
    // Every date failure reloads the grid and puts focus back on the date.
    const auto fail = [this](const QString& text) {
        message(text, MessageIcon::Warning);
        reloadGrid();
        txtDataIni->setFocus();
        return false;
    };
    // DateFromDigits returns nullopt when the digits do not form a valid date.
    const std::optional<QDate> date = DateFromDigits(txtDataIni->digits());
    if (!date)
        return fail(QStringLiteral("Data inválida. Corrija e tente novamente."));
    // The parsed date is written back in field format, so the field holds its normalised form.
    txtDataIni->setDigits(date->toString(DateFormat::FieldDate));
    // Dates are compared with the server's date, not the local clock.
    if (*date > serverNow().date())
        return fail(QStringLiteral("Data futura. Corrija e tente novamente."));
    const std::optional<QDate> registered = DateFromDigits(registrationDate());
    // When the occurrence's registration date does not parse, the lower bound is skipped.
    if (registered && *date < *registered)
        return fail(QStringLiteral("Data inferior a data de cadastro da ocorrência. Corrija e tente novamente."));
    // The red caption marks the date as confirmed.
    lblRegistro->setStyleSheet(QStringLiteral("color: red;"));
    moveAfter(txtDataIni);
    return true;
}

bool frmMovXaAco::checkStatus()
{
    // The code is padded to its 2 characters before lookup, so "A" is looked up as "A "; the blank
    // test comes after padding.
    const QString code = Sql::PadRight(txtStatus->text(), 2);
    if (code.trimmed().isEmpty())
        return warn(txtStatus, QStringLiteral("Status inválido, não pode ser brancos."));
    // nullopt means the code is not a known follow-up status.
    const std::optional<QString> description = OccurrenceEntryRules::FollowUpStatusDescription(database(), code);
    if (!description)
        return warn(txtStatus, QStringLiteral("Status inválido, verifique e corrija."));
    lblNomeStatus->setText(*description);
    moveAfter(txtStatus);
    return true;
}

bool frmMovXaAco::checkFamilyField(QWidget* field)
{
    // Returns true only for txtStatus, telling the base class this field was handled; the check's
    // own result is dropped because it has already warned.
    if (field != txtStatus)
        return false;
    checkStatus();
    return true;
}

bool frmMovXaAco::validateFamilyFields()
{
    // Status is the only field of this family that is validated; contact and subject accept any
    // text, blanks included.
    return checkStatus();
}

void frmMovXaAco::prepareFamilyFields()
{
    for (QLineEdit* field : {txtContato, txtAssunto})
        if (field->text().contains(QLatin1Char('\'')))
            field->setText(StripQuotes(field->text()));
    bool numeric = false;
    txtValor->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numeric);
    if (!numeric)
        txtValor->setText(QStringLiteral("0"));
}

void frmMovXaAco::familyFieldLeft(QWidget* field)
{
    // Quotes are removed as the user leaves the field, the same cleaning prepareFamilyFields
    // applies before a write.
    if (field == txtContato || field == txtAssunto) {
        auto* edit = static_cast<QLineEdit*>(field);
        if (edit->text().contains(QLatin1Char('\'')))
            edit->setText(StripQuotes(edit->text()));
    }
}

bool frmMovXaAco::familyF2(QWidget* field)
{
    if (field != txtStatus)
        return false;
    Lookup::Show(services(), field, QStringLiteral("Selecione um Status"), FollowUpSql::StatusList());
    return true;
}

// --- loading ---

void frmMovXaAco::loadFamilyFields(const ResultSet& entry)
{
    // Status is taken as stored; contact and subject are trimmed on the right.
    txtStatus->setText(entry.value(0, u"STATUS"));
    txtContato->setText(TrimmedRight(entry.view(0, entry.columnIndex(u"CONTATO"))).toString());
    txtAssunto->setText(TrimmedRight(entry.view(0, entry.columnIndex(u"ASSUNTO"))).toString());
    // VALOR comes from the database with "." as the decimal separator.
    txtValor->setText(AmountToPlainText(ParseAmount(entry.value(0, u"VALOR"), QStringLiteral("."))));
    // The status description, as a check in validating mode would show it.
    if (!validating())
        describeLoadedEntry();
}

void frmMovXaAco::describeLoadedEntry()
{
    const QString code = Sql::PadRight(txtStatus->text(), 2);
    // An unknown status leaves the label empty.
    lblNomeStatus->setText(OccurrenceEntryRules::FollowUpStatusDescription(database(), code).value_or(QString()));
}

void frmMovXaAco::clearFamilyFields()
{
    txtStatus->clear();
    lblNomeStatus->clear();
    txtContato->clear();
    txtAssunto->clear();
    txtValor->setText(QStringLiteral("0"));
}

// --- the grid ---

void frmMovXaAco::fillGrid()
{
    const bool menu = variant() == Variant::Menu;
    // Columns 3 and 4 have no header; the blank samples of 60 and 120 characters size contact,
    // subject and history.
    startGrid(GridColumns,
              {QStringLiteral("Registro"), QStringLiteral("Hora"), QStringLiteral("Status"), QString(), QString(),
               QStringLiteral("Contato"), QStringLiteral("Assunto"), QStringLiteral("Histórico"),
               QStringLiteral("Concluído"), QStringLiteral("Matrícula"), QStringLiteral("Última Alteração"),
               QStringLiteral("Anexo")},
              {QString(), QString(), QString(), QString(), QString(), QString(60, u' '), QString(60, u' '),
               QString(120, u' ')});
    FlexGrid& g = *grdconsulta;
    const QString contactSample(60, u' ');
    const QString historySample(120, u' ');
    // Row fields: 0 date, 1 time, 2 status, 3 amount, 4 contact, 5 subject, 6 history, 7
    // concluded, 8 user, 9 last change, 10 document, 11 status description, which goes to grid
    // column 3.
    fillGridRows(FollowUpSql::Listing(key()), [&](const RowView& row) {
        const Currency value = ParseAmount(row.view(3).toString(), QStringLiteral("."));
        const QString cells[FittedColumns] = {
            OccurrenceEntrySql::GridDate(row.view(0), row.isNull(0)),
            OccurrenceEntrySql::GridTime(row.view(1)),
            row.view(2).toString(),
            TrimmedRight(row.view(11)).toString(),
            FormatPattern(value, menu ? QStringLiteral("###,###,##0.00") : QStringLiteral("#,##0.00")),
            TrimmedRight(row.view(4)).toString(),
            TrimmedRight(row.view(5)).toString(),
            TrimmedRight(row.view(6)).toString(),
            row.view(7).toString(),
            row.view(8).toString(),
            OccurrenceEntrySql::GridDate(row.view(9), row.isNull(9)),
            OccurrenceEntrySql::ShownDocument(row.view(10)),
        };
        // These become columns 12 to 15, the key columns that NumericKeyColumn names for date,
        // time, amount and last change.
        const QString keys[4] = {
            OccurrenceEntrySql::GridDateKey(row.view(0), row.isNull(0)),
            PaddedTime(row.view(1).trimmed().toString()),
            menu ? FormatPattern(value, QStringLiteral("########0.00")) : row.view(3).toString(),
            OccurrenceEntrySql::GridDateKey(row.view(9), row.isNull(9)),
        };
        const int r = g.addRow();
        for (int col = 0; col < FittedColumns; ++col) {
            // Contact, subject and history are fitted to their fixed blank samples, not to their
            // text, so long texts do not widen their columns.
            const QStringView sample = col == 5 || col == 6 ? QStringView(contactSample)
                                       : col == 7           ? QStringView(historySample)
                                                            : QStringView(cells[col]);
            FitGridCell(g, r, col, col == 4 ? FlexGrid::Align::Right : FlexGrid::Align::Left, sample);
        }
        setRowWithKeys(r, cells, keys);
    });
    // The amount column is set to width 0 after fitting, which keeps it out of view while
    // loadGridRow still reads it.
    g.setColWidth(4, 0);
    finishGrid(FittedColumns, GridColumns, 6);
}

void frmMovXaAco::sortGrid(int col)
{
    sortByHeader(col, FittedColumns, NumericKeyColumn(col));
}

void frmMovXaAco::loadGridRow(int row)
{
    const FlexGrid& g = *grdconsulta;
    txtStatus->setText(g.textMatrix(row, 2));
    // The status description comes from the grid, so no lookup is needed.
    lblNomeStatus->setText(g.textMatrix(row, 3));
    // Grid amounts were formatted by FormatPattern and are parsed with ",", unlike database
    // values, which use ".".
    txtValor->setText(AmountToPlainText(ParseAmount(g.textMatrix(row, 4), QStringLiteral(","))));
    txtContato->setText(g.textMatrix(row, 5));
    txtAssunto->setText(g.textMatrix(row, 6));
    txtHistorico->setPlainText(g.textMatrix(row, 7));
    // "S" in the concluded column checks the box.
    chkConcluido->setChecked(g.textMatrix(row, 8) == QLatin1String("S"));
    showAttachment(g.textMatrix(row, 11));
    txtStatus->setFocus();
}

// --- writes ---

OccurrenceEntryRules::Entry frmMovXaAco::entry() const
{
    // keyedEntry fills the key fields from the base screen; the rest comes from this screen's
    // controls.
    auto e = keyedEntry<FollowUpSql::Entry>();
    e.status = txtStatus->text();
    e.userId = Session().UserId;
    e.contact = txtContato->text();
    e.subject = txtAssunto->text();
    // The amount typed with a comma is converted to its SQL form.
    e.value = AmountToSql(ParseAmount(txtValor->text(), QStringLiteral(",")));
    e.history = historyText();
    e.document = attachmentPath();
    e.concluded = chkConcluido->isChecked();
    e.today = today();
    return e;
}
