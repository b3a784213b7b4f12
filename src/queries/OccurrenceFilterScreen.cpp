/*
 * Shared filter screen for the occurrence queries, built on QueryScreen. It holds fourteen range
 * fields in initial/final pairs, the active/inactive status boxes, three situation boxes and an
 * in-progress box. A derived screen lays these out with rangeGrid, boxesRow and addLateLegend,
 * then calls chainTabs, which relies on rangeFields_ as rangeGrid left it. Before a run,
 * normalisedRanges reads, normalises and writes back the ranges, checkRangesAndBoxes validates
 * them, and fillFilter copies the boxes into the SQL filter. Clicking a box while results are
 * shown reruns Consultar, and rows seen during a printing refresh are kept for printKeptRows.
 */
#include "OccurrenceFilterScreen.h"

#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "db/ResultSet.h"
#include "parts/Lookup.h"
#include "parts/frmBuscaCFT.h"
#include "parts/frmGridAplicacao.h"
#include "widgets/ControlNames.h"
#include "widgets/GridHelpers.h"
#include "widgets/ScreenControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using OccurrenceQueryRules::RangeField;

namespace {

QLineEdit* field(QWidget* parent, const char* name, int width, const char* text = "")
{
    QLineEdit* edit = NamedLineEdit(parent, QString::fromUtf8(name), QString::fromUtf8(name), width);
    edit->setText(QString::fromUtf8(text));
    // Every range field shows its whole code, the final one's default of Z's too.
    FitText(edit, QString(width, QLatin1Char('Z')));
    return edit;
}

QCheckBox* box(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QCheckBox(caption, parent);
    NameControl(b, name, caption);
    return b;
}

}  // namespace

OccurrenceFilterScreen::OccurrenceFilterScreen(const QString& formName, const QString& designCaption,
                                               const QString& menuCaption, int helpContext,
                                               OccurrenceQueryRules::Screen screen, Services& services, QWidget* parent)
    : QueryScreen(formName, designCaption, menuCaption, helpContext, services, parent), screen_(screen)
{
    // These starting values match the ones resetCommon restores; the open ranges start empty and
    // end with Z's that fill the field's width.
    txtTipoEmpresaInicial = field(this, "txtTipoEmpresaInicial", 1, "C");
    txtTipoEmpresaFinal = field(this, "txtTipoEmpresaFinal", 1, "T");
    txtCodigoEmpresaInicial = field(this, "txtCódigoEmpresaInicial", 5, "00000");
    txtCodigoEmpresaFinal = field(this, "txtCódigoEmpresaFinal", 5, "99999");
    txtOcorrenciaInicial = field(this, "txtOcorrenciaInicial", 10);
    txtOcorrenciaFinal = field(this, "txtOcorrenciaFinal", 10, "ZZZZZZZZZZ");
    txtTipoInicial = field(this, "txtTipoInicial", 10);
    txtTipoFinal = field(this, "txtTipoFinal", 10, "ZZZZZZZZZZ");
    txtResponsavelInicial = field(this, "txtResponsavelInicial", 15);
    txtResponsavelFinal = field(this, "txtResponsavelFinal", 15, "ZZZZZZZZZZZZZZZ");
    txtAplicacaoInicial = field(this, "txtAplicaçãoInicial", 15);
    txtAplicacaoFinal = field(this, "txtAplicaçãoFinal", 15, "ZZZZZZZZZZZZZZZ");
    txtStatusInicial = field(this, "txtStatusInicial", 2);
    txtStatusFinal = field(this, "txtStatusFinal", 2, "ZZ");

    chkStatus[0] = box(this, QStringLiteral("chkStatus(0)"), QStringLiteral("Ativos"));
    chkStatus[1] = box(this, QStringLiteral("chkStatus(1)"), QStringLiteral("Inativos"));
    // Active occurrences and the first situation box start checked, so a first run passes the box
    // checks.
    chkStatus[0]->setChecked(true);
    chkTipoRec[0] = box(this, QStringLiteral("chkTipoRec(0)"), QStringLiteral("No prazo"));
    chkTipoRec[1] = box(this, QStringLiteral("chkTipoRec(1)"), QStringLiteral("Com atraso"));
    chkTipoRec[2] = box(this, QStringLiteral("chkTipoRec(2)"), QStringLiteral("Concluídas"));
    chkTipoRec[0]->setChecked(true);
    chkEmAndamento = box(this, QStringLiteral("chkEmAndamento"), QStringLiteral("Em Andamento"));

    for (QCheckBox* b : chkStatus)
        connect(b, &QCheckBox::clicked, this, &OccurrenceFilterScreen::chkStatus_Click);
    for (QCheckBox* b : chkTipoRec)
        connect(b, &QCheckBox::clicked, this, &OccurrenceFilterScreen::chkTipoRec_Click);
    connect(chkEmAndamento, &QCheckBox::clicked, this, &OccurrenceFilterScreen::chkEmAndamento_Click);
    // Leaving an occurrence number pads it to its width (not when Limpar empties it and moves on).
    for (QLineEdit* number : {txtOcorrenciaInicial, txtOcorrenciaFinal})
        connect(number, &QLineEdit::editingFinished, this, [this, number] {
            // PadRight to 10 turns a typed "123" into "123" followed by seven spaces.
            if (!clearing())
                number->setText(Sql::PadRight(number->text(), 10));
        });

    RegisterField(txtTipoEmpresaInicial, QStringLiteral("Informe o tipo de Empresa Inicial. F2 - Consulta Empresas"));
    RegisterField(txtTipoEmpresaFinal, QStringLiteral("Informe o tipo de Empresa Final. F2 - Consulta Empresas"));
    RegisterField(txtCodigoEmpresaInicial, QStringLiteral("Informe o Código de Empresa inicial. F2 - Consulta Empresas"));
    RegisterField(txtOcorrenciaInicial, QStringLiteral("Informe o Número da Ocorrência"));
    RegisterField(txtOcorrenciaFinal, QStringLiteral("Informe o Número da Ocorrência"));
    RegisterField(txtAplicacaoInicial, QStringLiteral("Informe o Código da Aplicação inicial. F2 - Consulta Aplicações"));
    RegisterField(txtAplicacaoFinal, QString());
    RegisterField(txtStatusInicial,
                  QStringLiteral("Informe o código do Status Inicial. F2 - Consulta Status de Ocorrências"));
    RegisterField(txtStatusFinal, QStringLiteral("Informe o código do Status Final. F2 - Consulta Status de Ocorrências"));
    for (QCheckBox* b : chkStatus)
        RegisterField(b, QStringLiteral("Informe a situação do status."));
    RegisterField(chkEmAndamento, QStringLiteral("Selecione para consultar as ocorrencias em andamento"));
    RegisterField(cmdImprimir, QString());
    grdconsulta->setMinimumHeight(260);
}

OccurrenceFilterScreen::~OccurrenceFilterScreen() = default;

// Lays out the six fixed pairs, then the caller's extra pairs, then Status, each in its own column
// from firstColumn: caption in row 0, initial field in row 1, final field in row 2. With
// firstColumn 0 and no extra pairs, Status lands in column 6.
QGridLayout* OccurrenceFilterScreen::rangeGrid(int firstColumn, const QList<RangePair>& beforeStatus)
{
    QList<RangePair> pairs = {{QStringLiteral("Tipo"), txtTipoEmpresaInicial, txtTipoEmpresaFinal},
                              {QStringLiteral("Empresa"), txtCodigoEmpresaInicial, txtCodigoEmpresaFinal},
                              {QStringLiteral("Ocorrência"), txtOcorrenciaInicial, txtOcorrenciaFinal},
                              {QStringLiteral("Tipo"), txtTipoInicial, txtTipoFinal},
                              {QStringLiteral("Responsável"), txtResponsavelInicial, txtResponsavelFinal},
                              {QStringLiteral("Aplicação"), txtAplicacaoInicial, txtAplicacaoFinal}};
    pairs << beforeStatus;
    pairs << RangePair{QStringLiteral("Status"), txtStatusInicial, txtStatusFinal};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // rangeFields_ is rebuilt in grid order, initial before final, because Enter movement and the
    // tab chain follow it; calling this twice does not duplicate entries.
    rangeFields_.clear();
    int column = firstColumn;
    for (const RangePair& pair : pairs) {
        grid->addWidget(new QLabel(pair.caption, this), 0, column);
        grid->addWidget(pair.initial, 1, column);
        grid->addWidget(pair.final, 2, column);
        rangeFields_ << pair.initial << pair.final;
        ++column;
    }
    return grid;
}

void OccurrenceFilterScreen::addLateLegend(QHBoxLayout* row)
{
    // A 14 by 14 label filled with LateColor serves as the colour key for late occurrences.
    auto* legend = new QLabel(this);
    legend->setFixedSize(14, 14);
    legend->setAutoFillBackground(true);
    QPalette red = legend->palette();
    red.setColor(QPalette::Window, LateColor);
    legend->setPalette(red);
    row->addSpacing(8);
    row->addWidget(legend);
    row->addWidget(new QLabel(QStringLiteral("Ocorrências em atraso"), this));
}

void OccurrenceFilterScreen::chainTabs(const QList<QWidget*>& leading, const QList<QWidget*>& options,
                                       const QList<QWidget*>& printBoxes)
{
    // The tab order runs through the caller's leading widgets, the range fields, the caller's
    // options, the boxes, the grid, the print boxes and then the command buttons, each linked to
    // the next by setTabOrder. The range fields come from rangeFields_, so rangeGrid must have run
    // first.
    const QList<QWidget*> chain = leading + rangeFields_ + options +
                                  QList<QWidget*>{chkStatus[0], chkStatus[1], chkTipoRec[0], chkTipoRec[1],
                                                  chkTipoRec[2], chkEmAndamento, grdconsulta} +
                                  printBoxes +
                                  QList<QWidget*>{cmdConsultar, cmdImprimir, cmdGeraArq, cmdLimpar, cmdFim};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void OccurrenceFilterScreen::keepForPrinting(const RowView& row)
{
    // Rows are kept only during a printing refresh, and the first one fixes the kept set's column
    // names.
    if (!printingRefresh())
        return;
    if (!printed_)
        printed_ = std::make_unique<ResultSet>(row.columnNames());
    printed_->appendRow(row);
}

void OccurrenceFilterScreen::dropKeptRows()
{
    printed_.reset();
}

void OccurrenceFilterScreen::printKeptRows(
    const std::function<void(const ResultSet& rows, OccurrenceQueryRules::TextReader& texts)>& print)
{
    // With nothing kept, print is not called.
    if (!printed_)
        return;
    OccurrenceQueryRules::TextReader texts(database(), Session().DbKind);
    // print runs inside RunDbStep with a TextReader on this screen's database and the session's
    // DbKind. The kept rows are dropped afterwards, so each set prints once.
    RunDbStep([&] { print(*printed_, texts); });
    printed_.reset();
}

QHBoxLayout* OccurrenceFilterScreen::boxesRow()
{
    auto* row = new QHBoxLayout;
    // The status group has no title; the situation boxes sit side by side in the Ocorrências
    // group, and the in-progress box stands alone after them.
    auto* status = new QGroupBox(this);
    auto* statusLayout = new QVBoxLayout(status);
    statusLayout->setContentsMargins(6, 2, 6, 2);
    for (QCheckBox* b : chkStatus)
        statusLayout->addWidget(b);
    auto* situations = new QGroupBox(QStringLiteral("Ocorrências"), this);
    auto* situationLayout = new QHBoxLayout(situations);
    situationLayout->setContentsMargins(6, 2, 6, 2);
    for (QCheckBox* b : chkTipoRec)
        situationLayout->addWidget(b);
    row->addWidget(status);
    row->addWidget(situations);
    row->addWidget(chkEmAndamento);
    return row;
}

OccurrenceQuerySql::Ranges OccurrenceFilterScreen::normalisedRanges()
{
    OccurrenceQuerySql::Ranges r;
    r.companyTypeIni = txtTipoEmpresaInicial->text();
    r.companyTypeFin = txtTipoEmpresaFinal->text();
    r.companyCodeIni = txtCodigoEmpresaInicial->text();
    r.companyCodeFin = txtCodigoEmpresaFinal->text();
    r.occurrenceIni = txtOcorrenciaInicial->text();
    r.occurrenceFin = txtOcorrenciaFinal->text();
    r.typeIni = txtTipoInicial->text();
    r.typeFin = txtTipoFinal->text();
    r.responsibleIni = txtResponsavelInicial->text();
    r.responsibleFin = txtResponsavelFinal->text();
    r.applicationIni = txtAplicacaoInicial->text();
    r.applicationFin = txtAplicacaoFinal->text();
    r.statusIni = txtStatusInicial->text();
    r.statusFin = txtStatusFinal->text();
    OccurrenceQueryRules::Normalise(r);
    const std::pair<QLineEdit*, const QString*> back[] = {
        {txtTipoEmpresaInicial, &r.companyTypeIni}, {txtTipoEmpresaFinal, &r.companyTypeFin},
        {txtCodigoEmpresaInicial, &r.companyCodeIni}, {txtCodigoEmpresaFinal, &r.companyCodeFin},
        {txtOcorrenciaInicial, &r.occurrenceIni},   {txtOcorrenciaFinal, &r.occurrenceFin},
        {txtTipoInicial, &r.typeIni},               {txtTipoFinal, &r.typeFin},
        {txtResponsavelInicial, &r.responsibleIni}, {txtResponsavelFinal, &r.responsibleFin},
        {txtAplicacaoInicial, &r.applicationIni},   {txtAplicacaoFinal, &r.applicationFin},
        {txtStatusInicial, &r.statusIni},           {txtStatusFinal, &r.statusFin}};
    // Only fields whose text Normalise changed are set again, so the others keep their text
    // untouched.
    for (const auto& [edit, value] : back)
        if (edit->text() != *value)
            edit->setText(*value);
    // The returned ranges are the normalised ones, the same values the fields now show.
    return r;
}

void OccurrenceFilterScreen::fillFilter(OccurrenceQuerySql::Filter& f, const QDateTime& now) const
{
    // situations holds the three chkTipoRec boxes in index order.
    f.situations = {chkTipoRec[0]->isChecked(), chkTipoRec[1]->isChecked(), chkTipoRec[2]->isChecked()};
    f.inProgress = chkEmAndamento->isChecked();
    f.active = chkStatus[0]->isChecked();
    f.inactive = chkStatus[1]->isChecked();
    f.now = now;
}

void OccurrenceFilterScreen::moveAfter(QWidget* field)
{
    // After the last range field, the status final field, focus goes to chkStatus[0]. A field not
    // in the list gives index -1 and so would move to the first range field, but enterPressed
    // passes only fields from the list.
    const qsizetype at = rangeFields_.indexOf(field);
    if (at + 1 < rangeFields_.size())
        rangeFields_[at + 1]->setFocus();
    else
        chkStatus[0]->setFocus();
}

bool OccurrenceFilterScreen::enterPressed(QWidget* field)
{
    // Enter in a range line edit moves to the next field instead of reaching QueryScreen.
    if (rangeFields_.contains(field) && qobject_cast<QLineEdit*>(field)) {
        moveAfter(field);
        return true;
    }
    // Enter clicks any button, check boxes included, so a check box toggles and its click slot
    // runs.
    if (auto* button = qobject_cast<QAbstractButton*>(field)) {
        button->click();
        return true;
    }
    return QueryScreen::enterPressed(field);
}

QWidget* OccurrenceFilterScreen::fieldOf(RangeField f) const
{
    switch (f) {
    case RangeField::CompanyType:
        return txtTipoEmpresaInicial;
    case RangeField::CompanyCode:
        return txtCodigoEmpresaInicial;
    case RangeField::Occurrence:
        return txtOcorrenciaInicial;
    case RangeField::Type:
        return txtTipoInicial;
    case RangeField::Responsible:
        return txtResponsavelInicial;
    case RangeField::Application:
        return txtAplicacaoInicial;
    case RangeField::Status:
        break;
    }
    // Status, and any value outside the switch, fall to the status initial field.
    return txtStatusInicial;
}

bool OccurrenceFilterScreen::checkRangesAndBoxes(const OccurrenceQuerySql::Ranges& ranges)
{
    // A refused range shows its message and moves focus to the initial field of the range at
    // fault.
    if (const auto refusal = OccurrenceQueryRules::CheckRanges(ranges, screen_)) {
        message(refusal->message, MessageIcon::Warning);
        fieldOf(refusal->field)->setFocus();
        return false;
    }
    // validating_ stays true until return, so the box handlers below check without rerunning the
    // query or moving focus on success; the flags they set carry the result.
    QScopedValueRollback<bool> rules(validating_, true);
    chkStatus_Click();
    // A status failure stops before the situation check, so only one warning shows.
    if (statusCheckFailed_)
        return false;
    chkTipoRec_Click();
    return !situationCheckFailed_;
}

bool OccurrenceFilterScreen::rerunIfShown()
{
    // During validation or Limpar the call counts as handled, so the caller neither reruns the
    // query nor moves focus.
    if (validating_ || clearing())
        return true;
    // An enabled cmdImprimir is taken to mean results are on screen, and the query reruns with the
    // changed box.
    if (cmdImprimir->isEnabled()) {
        Consultar();
        return true;
    }
    // When no results are shown, the caller moves focus on instead.
    return false;
}

void OccurrenceFilterScreen::focusConsultarOrFim()
{
    (cmdConsultar->isEnabled() ? static_cast<QWidget*>(cmdConsultar) : cmdFim)->setFocus();
}

void OccurrenceFilterScreen::chkStatus_Click()
{
    // Unchecking both status boxes is refused: the flag is set for checkRangesAndBoxes, a warning
    // shows and focus returns to the first box. Both boxes are left unchecked.
    if (!chkStatus[0]->isChecked() && !chkStatus[1]->isChecked()) {
        statusCheckFailed_ = true;
        message(OccurrenceQueryRules::NoStatusMessage, MessageIcon::Warning);
        chkStatus[0]->setFocus();
        return;
    }
    statusCheckFailed_ = false;
    // On success, focus moves to the first situation box unless the query reran.
    if (!rerunIfShown())
        chkTipoRec[0]->setFocus();
}

void OccurrenceFilterScreen::chkTipoRec_Click()
{
    // At least one of the three situation boxes must stay checked.
    if (!chkTipoRec[0]->isChecked() && !chkTipoRec[1]->isChecked() && !chkTipoRec[2]->isChecked()) {
        situationCheckFailed_ = true;
        message(OccurrenceQueryRules::NoSituationMessage, MessageIcon::Warning);
        chkTipoRec[0]->setFocus();
        return;
    }
    situationCheckFailed_ = false;
    if (!rerunIfShown())
        focusConsultarOrFim();
}

void OccurrenceFilterScreen::chkEmAndamento_Click()
{
    // The in-progress box has no rule of its own; it only reruns shown results or moves focus.
    if (!rerunIfShown())
        focusConsultarOrFim();
}

void OccurrenceFilterScreen::resetCommon()
{
    // Restores the constructor's starting values and clears both failure flags, so a later
    // validation starts afresh.
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    txtTipoEmpresaFinal->setText(QStringLiteral("T"));
    txtCodigoEmpresaInicial->setText(QStringLiteral("00000"));
    txtCodigoEmpresaFinal->setText(QStringLiteral("99999"));
    txtOcorrenciaInicial->clear();
    txtOcorrenciaFinal->setText(QStringLiteral("ZZZZZZZZZZ"));
    txtTipoInicial->clear();
    txtTipoFinal->setText(QStringLiteral("ZZZZZZZZZZ"));
    txtResponsavelInicial->clear();
    txtResponsavelFinal->setText(QStringLiteral("ZZZZZZZZZZZZZZZ"));
    txtAplicacaoInicial->clear();
    txtAplicacaoFinal->setText(QStringLiteral("ZZZZZZZZZZZZZZZ"));
    txtStatusInicial->clear();
    txtStatusFinal->setText(QStringLiteral("ZZ"));
    chkStatus[0]->setChecked(true);
    chkStatus[1]->setChecked(false);
    chkTipoRec[0]->setChecked(true);
    chkTipoRec[1]->setChecked(false);
    chkTipoRec[2]->setChecked(false);
    chkEmAndamento->setChecked(false);
    statusCheckFailed_ = false;
    situationCheckFailed_ = false;
}

bool OccurrenceFilterScreen::f2Pressed(QWidget* field)
{
    // Range fields get their own searches; any other field falls back to QueryScreen.
    return rangeF2(field) || QueryScreen::f2Pressed(field);
}

bool OccurrenceFilterScreen::rangeF2(QWidget* f)
{
    Services& s = services();
    if (f == txtTipoInicial || f == txtTipoFinal) {
        Lookup::Show(s, f, QStringLiteral("Selecione um Tipo de Ocorrência"), OccurrenceQuerySql::TypeList());
    } else if (f == txtTipoEmpresaInicial || f == txtTipoEmpresaFinal || f == txtCodigoEmpresaInicial ||
               f == txtCodigoEmpresaFinal) {
        // Company fields open frmBuscaCFT and wait for it to close.
        frmBuscaCFT search(s, this);
        search.exec();
    } else if (f == txtResponsavelInicial || f == txtResponsavelFinal) {
        // The responsible lookup depends on screen_: Screen::Query lists responsibles, and any
        // other screen lists them by code.
        if (screen_ == OccurrenceQueryRules::Screen::Query)
            Lookup::Show(s, f, QStringLiteral("Selecione um Responsável"), OccurrenceQuerySql::ResponsibleList());
        else
            Lookup::Show(s, f, QStringLiteral("Selecione uma sigla de Responsável"),
                         OccurrenceQuerySql::ResponsibleListByCode());
    } else if (f == txtStatusInicial || f == txtStatusFinal) {
        Lookup::Show(s, f, QStringLiteral("Selecione um Status"), OccurrenceQuerySql::StatusList());
    } else if (f == txtAplicacaoInicial || f == txtAplicacaoFinal) {
        frmGridAplicacao search(s, this, this);
        search.checkTipo(6)->setChecked(true);
        search.exec();
    } else {
        // Returning false lets f2Pressed pass the key on to QueryScreen.
        return false;
    }
    return true;
}

void OccurrenceFilterScreen::widenForRow(FlexGrid& grid, int row, int firstDataRow, std::span<const QStringView> texts,
                                         int nameWidth, int descriptionWidth)
{
    // Sample texts of nines give the width a date-time or a date needs, whatever its digits.
    static const QString DateTimeSample = QStringLiteral("99/99/9999 99:99");
    static const QString DateSample = QStringLiteral("99/99/9999");
    // Columns 2, 4, 5, 6 and 8 are widened once, on the first data row, to fixed widths; every
    // other column grows to fit each row's text.
    const bool first = row == firstDataRow;
    for (int c = 0; c < int(texts.size()); ++c) {
        switch (c) {
        case 2:
            // Column 2's width comes from nameWidth blanks; with nameWidth 30, the column fits 30
            // spaces.
            if (first)
                WidenGridColumn(grid, c, QString(nameWidth, QLatin1Char(' ')));
            break;
        case 4:
            if (first)
                WidenGridColumn(grid, c, QString(descriptionWidth, QLatin1Char(' ')));
            break;
        case 5:
        case 6:
            if (first)
                WidenGridColumn(grid, c, DateTimeSample);
            break;
        case 8:
            if (first)
                WidenGridColumn(grid, c, DateSample);
            break;
        default:
            WidenGridColumn(grid, c, texts[size_t(c)]);
        }
    }
}
