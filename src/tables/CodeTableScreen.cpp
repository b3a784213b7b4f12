/*
 * Edits any code table a CodeTableDefinition and its schema describe: a code field, one field per
 * description, an optional inactive check box, a grid of every code and the record buttons. Enter
 * in the code field runs CheckCode, which looks the code up, shows the stored row, enables Incluir
 * for an absent code or Alterar and Excluir for a present one, and paints the code label red.
 * Every return of focus to the code field disables those buttons and refills the grid, so each
 * save or delete starts from a fresh check. Every database call goes through RunDbStep, and a
 * DbStep::Ended result stops the handler.
 */
#include "CodeTableScreen.h"

#include "CodeTableRules.h"

#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "parts/Lookup.h"
#include "widgets/ButtonFocus.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/RecordButtons.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int GridColumns = 3;
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 390;
constexpr int GridHeight = 230;

// Room for `characters` typical characters of the field's font.
int fieldWidth(const QLineEdit* field, int characters)
{
    // The 16 extra pixels leave room for the field's frame and margins.
    return field->fontMetrics().averageCharWidth() * characters + 16;
}

}  // namespace

CodeTableScreen::CodeTableScreen(const CodeTableDefinition& definition, int helpContext, Services& services,
                                 QWidget* parent)
    : ChildScreen(definition.formName, definition.captionTitle, helpContext, services, parent),
      def_(definition),
      schema_(*definition.schema)
{
    setWindowTitle(def_.designCaption);
    buildControls();
}

void CodeTableScreen::buildControls()
{
    auto* fields = new QGridLayout;
    lblCodigo = new QLabel(def_.codeLabel, this);
    NameControl(lblCodigo, QStringLiteral("lblCódigo"));
    txtCodigo = NamedLineEdit(this, QStringLiteral("txtCódigo"), def_.codeLabel, schema_.key.width);
    // One character more than the key width, so a full-width code is not clipped.
    txtCodigo->setFixedWidth(fieldWidth(txtCodigo, schema_.key.width + 1));
    lblCodigo->setBuddy(txtCodigo);
    fields->addWidget(lblCodigo, 0, 0);
    fields->addWidget(txtCodigo, 0, 1, Qt::AlignLeft);
    RegisterField(txtCodigo, def_.codeHint);

    // The description fields are indexed in parallel with schema_.descriptions, so both lists have
    // to be the same size.
    for (qsizetype i = 0; i < def_.descriptions.size(); ++i) {
        const CodeTableDefinition::DescriptionField& d = def_.descriptions[i];
        const int width = schema_.descriptions[i].width;
        auto* label = new QLabel(d.label, this);
        NameControl(label, d.labelName);
        QLineEdit* field = NamedLineEdit(this, d.name, d.label, width);
        // Capped at ScreenWidth - 170 = 470 pixels, so long descriptions still fit beside their
        // labels.
        field->setFixedWidth(std::min(fieldWidth(field, width), ScreenWidth - 170));
        label->setBuddy(field);
        fields->addWidget(label, int(i) + 1, 0);
        fields->addWidget(field, int(i) + 1, 1, Qt::AlignLeft);
        RegisterField(field, d.hint);
        descriptionFields_.append(field);
    }
    // Without an inactive caption chkInativo stays null, which is why every later use tests it
    // first.
    if (!def_.inactiveCaption.isEmpty()) {
        chkInativo = new QCheckBox(def_.inactiveCaption, this);
        NameControl(chkInativo, QStringLiteral("chkInativo"), def_.inactiveCaption);
        fields->addWidget(chkInativo, int(def_.descriptions.size()) + 1, 1);
        RegisterField(chkInativo, def_.inactiveHint);
    }
    fields->setColumnStretch(1, 1);

    grdconsulta = ScreenGrid(this);
    // The grid follows the window when the screen is rescaled to the workstation's display.
    grdconsulta->setMinimumSize(ScreenWidth - 24, GridHeight);
    RegisterField(grdconsulta,
                  QStringLiteral("Selecione o registro para alteração, selecione a coluna para ordenação. F2-Copia seleção"));

    CreateRecordButtons(this, *this);
    registerRecordButtonHints(*this, {def_.addHint, def_.deleteHint, def_.changeHint});
    // Nothing can be saved or deleted until a code has been checked.
    DisableEditButtons();


    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(grdconsulta, 1);
    layout->addLayout(RecordButtonRow(*this));
    layout->addWidget(createStatusLabel());
    // Each description beyond the first adds 26 pixels: three descriptions give 390 + 52 = 442.
    setFixedSize(ScreenWidth, ScreenHeight + 26 * int(def_.descriptions.size() - 1));

    connect(cmdIncluir, &QPushButton::clicked, this, [this] { Save(true); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { Save(false); });
    connect(cmdExcluir, &QPushButton::clicked, this, &CodeTableScreen::cmdExcluir_Click);
    connect(cmdAnterior, &QPushButton::clicked, this, [this] { Walk(true); });
    connect(cmdProximo, &QPushButton::clicked, this, [this] { Walk(false); });
    connect(cmdLimpar, &QPushButton::clicked, this, &CodeTableScreen::cmdLimpar_Click);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
    connect(grdconsulta, &FlexGrid::headerClicked, this, &CodeTableScreen::grdconsulta_HeaderClick);
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, &CodeTableScreen::grdconsulta_DblClick);
}

bool CodeTableScreen::load()
{
    ApplyStandardCaption();
    return FillGrid();
}

bool CodeTableScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == txtCodigo) {
        // Focus coming back with the window (after a message box or a lookup) is no new entry.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            txtCodigo_GotFocus();
    } else if (event->type() == QEvent::FocusOut && def_.stripQuotesOnLeavingDescriptions) {
        for (QLineEdit* field : std::as_const(descriptionFields_))
            if (watched == field && field->text().contains(QLatin1Char('\'')))
                field->setText(StripQuotes(field->text()));
    }
    return ChildScreen::eventFilter(watched, event);
}

// Every change of code has to be confirmed again with Enter.
void CodeTableScreen::txtCodigo_GotFocus()
{
    DisableEditButtons();
    FillGrid();
    PaintCodeLabel(false);
}

void CodeTableScreen::ReturnToCode()
{
    // setFocus on a field that already has focus sends no FocusIn, so the reset has to be called
    // directly.
    if (txtCodigo->hasFocus())
        txtCodigo_GotFocus();
    else
        txtCodigo->setFocus(Qt::OtherFocusReason);
}

// Enter moves through the description fields, then to the check box, then to the first enabled
// save button or to cmdFim.
bool CodeTableScreen::enterPressed(QWidget* field)
{
    if (field == txtCodigo) {
        CheckCode();
        return true;
    }
    const qsizetype index = descriptionFields_.indexOf(field);
    if (index >= 0) {
        if (index + 1 < descriptionFields_.size())
            descriptionFields_[index + 1]->setFocus();
        else if (chkInativo)
            chkInativo->setFocus();
        else
            FocusNextButton();
        return true;
    }
    if (chkInativo && field == chkInativo) {
        FocusNextButton();
        return true;
    }
    // Enter presses the focused button, as the chain above leaves the user on one.
    return false;  // a button: the screen base presses it
}

void CodeTableScreen::FocusNextButton()
{
    FocusFirstEnabled({cmdIncluir, cmdAlterar}, cmdFim);
}

// F2 is consumed in every field; only the code field and the grid act on it.
bool CodeTableScreen::f2Pressed(QWidget* field)
{
    if (field == txtCodigo)
        Lookup::Show(services(), txtCodigo, def_.lookupTitle, schema_.lookup);
    else if (field == grdconsulta)
        CopyGridSelection(*grdconsulta);
    return true;
}

// Writes the padded code back into the field, so what is saved and shown is the stored form.
QString CodeTableScreen::NormaliseCode()
{
    const QString code = CodeTableSql::Normalised(txtCodigo->text(), schema_.key.width);
    txtCodigo->setText(code);
    return code;
}

QStringList CodeTableScreen::NormalisedDescriptions() const
{
    QStringList values;
    for (qsizetype i = 0; i < descriptionFields_.size(); ++i)
        values << CodeTableSql::Normalised(descriptionFields_[i]->text(), schema_.descriptions[i].width);
    return values;
}

void CodeTableScreen::ShowRow(const ResultSet& rows)
{
    // The code is shown as stored, padding included; descriptions are trimmed.
    txtCodigo->setText(rows.value(0, schema_.key.name));
    for (qsizetype i = 0; i < descriptionFields_.size(); ++i)
        descriptionFields_[i]->setText(rows.value(0, schema_.descriptions[i].name).trimmed());
    if (chkInativo)
        chkInativo->setChecked(rows.value(0, schema_.activeFlag).trimmed() != QLatin1String("S"));
}

void CodeTableScreen::SetActionButtons(bool absent)
{
    cmdIncluir->setEnabled(absent);
    cmdAlterar->setEnabled(!absent);
    cmdExcluir->setEnabled(!absent);
}

void CodeTableScreen::PaintCodeLabel(bool confirmed)
{
    QPalette colours = lblCodigo->palette();
    colours.setColor(QPalette::WindowText, confirmed ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    lblCodigo->setPalette(colours);
}

bool CodeTableScreen::CheckCode()
{
    // Only an empty code sets the failure flag; a database step that ends returns false with the
    // flag still clear.
    codeCheckFailed_ = false;
    if (txtCodigo->text().trimmed().isEmpty()) {
        message(def_.invalidCodeMessage, MessageIcon::Warning);
        codeCheckFailed_ = true;
        (parentWidget() ? parentWidget() : this)->raise();
        txtCodigo->setFocus();
        return false;
    }
    const QString code = NormaliseCode();
    ResultSet rows;
    if (RunDbStep([&] { rows = database().read(CodeTableSql::Find(schema_, code)); }) == DbStep::Ended)
        return false;
    // While a save is validating, the typed descriptions are not overwritten by the stored row and
    // the focus stays where it is.
    const bool validating = !validating_.isEmpty();
    if (!rows.isEmpty() && !validating)
        ShowRow(rows);
    SetActionButtons(rows.isEmpty());
    PaintCodeLabel(true);
    if (!validating)
        descriptionFields_.first()->setFocus();
    return true;
}

// The non-empty validating_ marker makes CheckCode recompute the buttons without touching the
// fields; the descriptions are then padded and written back before saving.
bool CodeTableScreen::ValidateSave()
{
    validating_ = QStringLiteral("V");
    const bool usable = CheckCode();
    validating_.clear();
    const QStringList descriptions = NormalisedDescriptions();
    for (qsizetype i = 0; i < descriptionFields_.size(); ++i)
        descriptionFields_[i]->setText(descriptions[i]);
    return usable && !codeCheckFailed_;
}

void CodeTableScreen::Save(bool inserting)
{
    SetNavigationButtons(false, true);
    if (!ValidateSave()) {
        SetNavigationButtons(true, true);
        return;
    }
    DisableEditButtons();
    // By now CheckCode has normalised the field's text, so this is the padded code.
    const QString code = txtCodigo->text();
    const QStringList descriptions = NormalisedDescriptions();
    // A screen without the check box always saves the row as active.
    const bool inactive = chkInativo && chkInativo->isChecked();
    const QString sql = inserting ? CodeTableSql::Insert(schema_, code, descriptions, inactive)
                                  : CodeTableSql::Update(schema_, code, descriptions, inactive);
    if (RunDbStep([&] {
            BusyCursor busy;
            database().write(sql);
        }) == DbStep::Ended)
        return;
    ReturnToCode();  // refills the grid
    SetNavigationButtons(true, true);
}

// No confirmation is asked; a code still in use stays.
void CodeTableScreen::cmdExcluir_Click()
{
    SetNavigationButtons(false, true);
    DisableEditButtons();
    const QString code = NormaliseCode();
    // The default is replaced by whatever CodeTableRules::Delete returns.
    CodeTableRules::Removal removal = CodeTableRules::Removal::Deleted;
    if (RunDbStep([&] {
            BusyCursor busy;
            removal = CodeTableRules::Delete(database(), schema_, code);
        }) == DbStep::Ended)
        return;
    if (removal == CodeTableRules::Removal::InUse)
        message(def_.inUseMessage, MessageIcon::Warning);
    SetNavigationButtons(true, true);
    ReturnToCode();  // refills the grid
}

// Previous or next code; past either end the walk starts again from the other.
void CodeTableScreen::Walk(bool backwards)
{
    ResultSet rows;
    const auto read = [&](const QString& from) {
        return RunDbStep([&] {
            // readFirst takes only the nearest code before or after the one in the field.
            rows = database().readFirst(backwards ? CodeTableSql::Previous(schema_, from)
                                                  : CodeTableSql::Next(schema_, from));
        });
    };
    if (read(NormaliseCode()) == DbStep::Ended)
        return;
    if (rows.isEmpty()) {
        // Past either end, the field is set beyond the other end, the wrap sentinel when going
        // backwards and blanks of key width when going forwards, and the read is repeated; an
        // empty table shows nothing.
        txtCodigo->setText(backwards ? schema_.wrapSentinel : QString(schema_.key.width, QLatin1Char(' ')));
        if (read(txtCodigo->text()) == DbStep::Ended)
            return;
    }
    if (!rows.isEmpty())
        ShowRow(rows);
    DisableEditButtons();
    ReturnToCode();
}

void CodeTableScreen::cmdLimpar_Click()
{
    txtCodigo->clear();
    for (QLineEdit* field : std::as_const(descriptionFields_))
        field->clear();
    if (chkInativo)
        chkInativo->setChecked(false);
    DisableEditButtons();
    PaintCodeLabel(false);
    ReturnToCode();  // refills the grid
}

bool CodeTableScreen::FillGrid()
{
    FlexGrid& grid = *grdconsulta;
    const DbStep outcome = RunDbStep([&] {
        BusyCursor busy;
        grid.setEnabled(false);
        ResetGridToHeader(grid, GridColumns, def_.gridFormat);
        // The largest qint64 as capacity means every row of the table is loaded.
        FillGridRows(grid, database(), CodeTableSql::Grid(schema_), std::numeric_limits<qint64>::max(),
                     [&](const RowView& row) {
                         const int r = grid.addRow();
                         for (int c = 0; c < GridColumns; ++c) {
                             // Descriptions right-trimmed; code and flag as stored.
                             const bool description = c > 0 && c <= schema_.descriptions.size();
                             const QStringView text = description ? TrimmedRight(row.view(c)) : row.view(c);
                             PutGridCell(grid, r, c, grid.colAlignment(c), text);
                         }
                     });
    });
    if (outcome == DbStep::Ended)
        return false;
    // A row count of 1 means only the header row was filled.
    if (grid.rows() == 1)
        grid.addRow();  // an empty table shows one blank row
    grid.setFixedRows(1);
    grid.setRow(1);
    grid.setCol(0);
    // A narrow table still fills the grid's width with its description column.
    const int room = grid.widthTwips() - 400;
    if (grid.colWidth(0) + grid.colWidth(1) + grid.colWidth(2) < room)
        grid.setColWidth(1, room - grid.colWidth(0) - grid.colWidth(2));
    grid.show();
    grid.setEnabled(true);
    return true;
}

void CodeTableScreen::grdconsulta_HeaderClick(int col)
{
    if (col >= 0 && col < GridColumns)
        SortGridByToggle(*grdconsulta, col, FlexGrid::SortKind::Text, false, sortToggle_);
}

void CodeTableScreen::grdconsulta_DblClick(int row, int)
{
    FlexGrid& grid = *grdconsulta;
    // Header rows and the blank row of an empty table are ignored.
    if (row < grid.fixedRows() || grid.textMatrix(row, 0).isEmpty())
        return;
    txtCodigo->setText(grid.textMatrix(row, 0));
    for (qsizetype i = 0; i < descriptionFields_.size(); ++i)
        descriptionFields_[i]->setText(grid.textMatrix(row, int(i) + 1));
    if (chkInativo)
        chkInativo->setChecked(grid.textMatrix(row, 2) != QLatin1String("S"));
    // CheckCode reads the row again and shows its stored values over what was copied from the
    // grid.
    CheckCode();
}
