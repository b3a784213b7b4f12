/*
 * A query screen for the user's sent and received e-mails. The filter fields take a period, hours,
 * the two boxes and text patterns. Consultar validates them, reads the user's own address into
 * address_, then fills the grid row by row from the mailbox up to the grid's cell capacity. Hidden
 * columns from SortKeyColumn on hold the date's sort key and the keys that fetch a message body on
 * double-click. Imprimir prints the grid rows as a landscape report. Its loop processes events, so
 * closeEvent stops it through printInterrupted_, which points at a local of Imprimir.
 */
#include "frmConEMLGer.h"

#include "core/Dates.h"
#include "core/Characters.h"
#include "core/ReportDevice.h"
#include "core/ReportError.h"
#include "core/ReportJob.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "parts/GetDate.h"
#include "parts/frmConsTextoVar.h"
#include "parts/PrintFrame.h"
#include "parts/ReportPrinterService.h"
#include "platform/LocalPath.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/GridHelpers.h"
#include "widgets/ScreenControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace {

using Field = EmailQueryRules::Field;

// Grid columns 0 to 9 are shown; the date at 3 is sorted through the hidden key at 10, and columns
// 11 on are the body keys.
constexpr int DateColumn = 3;
constexpr int SortKeyColumn = 10;
constexpr int FirstKeyColumn = 11;
constexpr int Attachment1Column = 8;
constexpr int Attachment2Column = 9;
// Report widths: recipients print in pieces of 70 characters, copies in lines of 125, attachments
// cut at 144. RowBlock is the line count CheckPage reserves before each row.
constexpr int RecipientPiece = 70;
constexpr int CopyPiece = 125;
constexpr int AttachmentWidth = 144;
constexpr int RowBlock = 7;

const QString DateHint = QStringLiteral("Informe a data inicial. F2 - Consulta Calendário.");
const QString BodyTitle = QStringLiteral("Consulte o corpo da mensagem");
const QString MisplacedAttachment =
    QStringLiteral("Anexo do email se encontra em local inválido, verifique e corrija.");

QLabel* caption(QWidget* parent, const char* name, const char* text)
{
    return CaptionLabel(parent, QString::fromUtf8(text), QString::fromUtf8(name));
}

// An attachment is stored as a path between double quotes.
QString AttachmentPath(const QString& cell)
{
    // For example, a cell ` "C:\x\a.pdf" ` gives `C:\x\a.pdf` before LocalPath. The size check
    // keeps a lone quote from being stripped.
    QString path = cell.trimmed();
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2).trimmed();
    return LocalPath(path);
}

}  // namespace

frmConEMLGer::frmConEMLGer(Services& services, QWidget* parent)
    : QueryScreen(QStringLiteral("frmConEMLGer"), QStringLiteral("Consulta e-mails Enviados/Recebidos"),
                  QStringLiteral("Consulta"), 0, services, parent)
{
    cmdGeraArq->hide();  // the mailbox is printed, not exported
    // The base screen's click connections are removed so that only this screen's Consultar and
    // Imprimir run on these buttons.
    disconnect(cmdConsultar, &QPushButton::clicked, this, nullptr);
    disconnect(cmdImprimir, &QPushButton::clicked, this, nullptr);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmConEMLGer::Consultar);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmConEMLGer::Imprimir);

    txtInicial = MaskedField(this, MaskedEdit::Kind::Date, QStringLiteral("txtInicial"), QStringLiteral("Registro de"));
    txtFinal = MaskedField(this, MaskedEdit::Kind::Date, QStringLiteral("txtFinal"), QStringLiteral("Registro até"));
    txtHoraInicio = MaskedField(this, MaskedEdit::Kind::Time, QStringLiteral("txtHoraInicio"), QStringLiteral("Hora de"));
    txtHoraFinal = MaskedField(this, MaskedEdit::Kind::Time, QStringLiteral("txtHoraFinal"), QStringLiteral("Hora até"));
    auto* Frame2 = new QGroupBox(QStringLiteral("Mensagens"), this);
    NameControl(Frame2, QStringLiteral("Frame2"));
    chkEnviadas = new QCheckBox(QStringLiteral("Enviadas "), Frame2);
    // Both boxes are named as entries of chkConcluido and share the chkConcluido_Click handler.
    // They start checked, as ResetParameters also leaves them.
    NameControl(chkEnviadas, QStringLiteral("chkConcluido(0)"), chkEnviadas->text());
    chkRecebidas = new QCheckBox(QStringLiteral("Recebidas "), Frame2);
    NameControl(chkRecebidas, QStringLiteral("chkConcluido(1)"), chkRecebidas->text());
    chkEnviadas->setChecked(true);
    chkRecebidas->setChecked(true);
    auto* boxes = new QHBoxLayout(Frame2);
    boxes->addWidget(chkEnviadas);
    boxes->addWidget(chkRecebidas);
    boxes->addStretch();
    txtAssunto = NamedLineEdit(this, QStringLiteral("txtAssunto"), QStringLiteral("Assunto"), 55);
    txtMensagem = NamedLineEdit(this, QStringLiteral("txtMensagem"), QStringLiteral("Mensagem"), 250);
    txtDe = NamedLineEdit(this, QStringLiteral("txtDe"), QStringLiteral("De"), 55);
    txtPara = NamedLineEdit(this, QStringLiteral("txtPara"), QStringLiteral("Para/Cc/Cco"), 55);

    auto* band = new QGridLayout;
    band->addWidget(caption(this, "lblDataInicial", "Registro"), 0, 0);
    auto* dates = new QHBoxLayout;
    dates->addWidget(txtInicial);
    dates->addWidget(new QLabel(QStringLiteral("a"), this));
    dates->addWidget(txtFinal);
    dates->addSpacing(16);
    dates->addWidget(caption(this, "lblHoraIni", "Hora"));
    dates->addWidget(txtHoraInicio);
    dates->addWidget(new QLabel(QStringLiteral("a"), this));
    dates->addWidget(txtHoraFinal);
    dates->addStretch();
    band->addLayout(dates, 0, 1);
    band->addWidget(Frame2, 0, 2, 2, 2);
    band->addWidget(caption(this, "lblAssunto", "Assunto"), 1, 0);
    band->addWidget(txtAssunto, 1, 1);
    band->addWidget(caption(this, "lblHistorico", "Mensagem"), 2, 0);
    band->addWidget(txtMensagem, 2, 1, 1, 3);
    band->addWidget(caption(this, "lblContato", "De"), 3, 0);
    band->addWidget(txtDe, 3, 1);
    band->addWidget(caption(this, "Label1", "Para/Cc/Cco"), 3, 2);
    band->addWidget(txtPara, 3, 3);
    band->setColumnStretch(1, 1);
    band->setColumnStretch(3, 1);
    parameters()->addLayout(band);
    grdconsulta->setMinimumSize(760, 300);

    RegisterField(txtInicial, DateHint);
    RegisterField(txtFinal, QStringLiteral("Informe a data final. F2 - Consulta Calendário."));
    RegisterField(txtHoraInicio, QStringLiteral("Informe a hora inicial se desejado."));
    RegisterField(txtHoraFinal, QStringLiteral("Informe a hora final se desejado."));
    RegisterField(chkEnviadas, QStringLiteral("Selecione o status de email"));
    RegisterField(chkRecebidas, QStringLiteral("Selecione o status de email"));
    RegisterField(txtAssunto, QStringLiteral("Informe o texto do assunto a consultar, informar % para determinar a "
                                             "seleção."));
    RegisterField(txtMensagem, QStringLiteral("Informe o texto da mensagem a consultar, informar % para determinar a "
                                              "seleção."));
    RegisterField(txtDe, QStringLiteral("Informe o e-mail de envio, informar % para determinar a seleção."));
    RegisterField(txtPara, QStringLiteral("Informe o e-mail para envio (Para/Cc/Cco), informar % para determinar a "
                                          "seleção."));
    RegisterField(grdconsulta, QStringLiteral("Consultando conforme parâmetros solicitados. Selecione a coluna para "
                                              "ordenação, o anexo para consulta ou outros campos para o corpo da "
                                              "mensagem. F2-Copia seleção"));
    RegisterField(cmdConsultar, QStringLiteral("Iniciar a consulta com os parâmetros informados"));
    RegisterField(cmdImprimir, QString());

    setTabOrder(txtInicial, txtFinal);
    setTabOrder(txtFinal, txtHoraInicio);
    setTabOrder(txtHoraInicio, txtHoraFinal);
    setTabOrder(txtHoraFinal, chkEnviadas);
    setTabOrder(chkEnviadas, chkRecebidas);
    setTabOrder(chkRecebidas, txtAssunto);
    setTabOrder(txtAssunto, txtMensagem);
    setTabOrder(txtMensagem, txtDe);
    setTabOrder(txtDe, txtPara);
    setTabOrder(txtPara, grdconsulta);

    connect(chkEnviadas, &QCheckBox::clicked, this, &frmConEMLGer::chkConcluido_Click);
    connect(chkRecebidas, &QCheckBox::clicked, this, &frmConEMLGer::chkConcluido_Click);
    connect(grdconsulta, &FlexGrid::headerClicked, this, &frmConEMLGer::grdconsulta_HeaderClick);
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, &frmConEMLGer::grdconsulta_DblClick);
    // Only the two date fields and the four text fields are filtered, for the FocusOut handling in
    // eventFilter. The hour fields are not filtered.
    for (QWidget* field : {static_cast<QWidget*>(txtInicial), static_cast<QWidget*>(txtFinal),
                           static_cast<QWidget*>(txtAssunto), static_cast<QWidget*>(txtMensagem),
                           static_cast<QWidget*>(txtDe), static_cast<QWidget*>(txtPara)})
        field->installEventFilter(this);
}

bool frmConEMLGer::load()
{
    // The base load runs first. The title then shows the user, the company and the server's
    // current moment.
    QueryScreen::load();
    BusyCursor busy;
    const SessionValues& s = Session();
    setWindowTitle(designCaption() + QStringLiteral(" - ") + TrimmedRight(s.UserId).toString() + QStringLiteral(" (") +
                   TrimmedRight(s.CompanyName).toString() + QStringLiteral(") - ") +
                   serverNow().toString(DateFormat::ShownSeconds));
    fitCaption();
    return true;
}

QWidget* frmConEMLGer::FirstParameter()
{
    return txtInicial;
}

void frmConEMLGer::ResetParameters()
{
    for (MaskedEdit* field : {txtInicial, txtFinal, txtHoraInicio, txtHoraFinal})
        field->clear();
    chkEnviadas->setChecked(true);
    chkRecebidas->setChecked(true);
    for (QLineEdit* field : {txtAssunto, txtMensagem, txtDe, txtPara})
        field->clear();
}

EmailQuerySql::Filter frmConEMLGer::filter() const
{
    EmailQuerySql::Filter f;
    f.sent = chkEnviadas->isChecked();
    f.received = chkRecebidas->isChecked();
    f.fromDate = txtInicial->digits();
    f.toDate = txtFinal->digits();
    // An hour counts only when its date is typed, so an hour with no date is dropped from the
    // filter.
    f.fromHour = f.fromDate.isEmpty() ? QString() : txtHoraInicio->digits();
    f.toHour = f.toDate.isEmpty() ? QString() : txtHoraFinal->digits();
    f.subject = txtAssunto->text();
    f.body = txtMensagem->text();
    f.from = txtDe->text();
    f.to = txtPara->text();
    return f;
}

bool frmConEMLGer::validate(Field last)
{
    // Quotes are stripped here only for the full check run by Consultar and Imprimir. Leaving a
    // field strips them in eventFilter.
    if (last == Field::Boxes)
        for (QLineEdit* field : {txtAssunto, txtMensagem, txtDe, txtPara})
            if (field->text().contains(QLatin1Char('\'')))
                field->setText(StripQuotes(field->text()));
    EmailQueryRules::Period typed;
    typed.fromDate = txtInicial->digits();
    typed.toDate = txtFinal->digits();
    typed.fromHour = txtHoraInicio->digits();
    typed.toHour = txtHoraFinal->digits();
    typed.sent = chkEnviadas->isChecked();
    typed.received = chkRecebidas->isChecked();
    // Validate checks the fields up to last. Its normalised digits are written back, even on
    // failure, and only into the fields whose digits differ.
    const EmailQueryRules::Check check = EmailQueryRules::Validate(typed, last);
    const auto writeBack = [](MaskedEdit* field, const QString& digits) {
        if (field->digits() != digits)
            field->setDigits(digits);
    };
    writeBack(txtInicial, check.normalised.fromDate);
    writeBack(txtFinal, check.normalised.toDate);
    writeBack(txtHoraInicio, check.normalised.fromHour);
    writeBack(txtHoraFinal, check.normalised.toHour);
    if (check.ok())
        return true;
    message(check.message, MessageIcon::Warning);
    // Focus goes to the field the check names. Any other field, such as the boxes, sends it to
    // chkEnviadas.
    switch (check.field) {
    case Field::FromDate: txtInicial->setFocus(); break;
    case Field::ToDate: txtFinal->setFocus(); break;
    case Field::FromHour: txtHoraInicio->setFocus(); break;
    case Field::ToHour: txtHoraFinal->setFocus(); break;
    default: chkEnviadas->setFocus(); break;
    }
    return false;
}

void frmConEMLGer::chkConcluido_Click()
{
    if (clearing())
        return;
    // Unchecking both boxes is answered with a warning, and the query is not run again.
    if (!chkEnviadas->isChecked() && !chkRecebidas->isChecked()) {
        message(EmailQueryRules::NoBox, MessageIcon::Warning);
        chkEnviadas->setFocus();
        return;
    }
    // The query reruns only while a button is enabled, not while a query or a print has both
    // disabled.
    if (cmdConsultar->isEnabled() || cmdImprimir->isEnabled())
        Consultar();
}

void frmConEMLGer::Consultar()
{
    SetNavigationButtons(false, false);
    if (!validate(Field::Boxes)) {
        SetNavigationButtons(true, false);
        return;
    }
    FlexGrid& grid = *grdconsulta;
    hideGrid();

    std::optional<QString> address;
    // When the step reports Ended, the method returns at once and leaves the buttons as they are.
    if (RunDbStep([&] { address = EmailQueryRules::ReadUserAddress(database(), Session().UserId); }) == DbStep::Ended)
        return;
    // The mailbox is read by the user's own address, so a user without one gets a warning and no
    // query.
    if (!address) {
        message(EmailQueryRules::NoAddress, MessageIcon::Warning);
        SetNavigationButtons(true, false);
        return;
    }
    address_ = *address;

    cmdConsultar->setEnabled(false);
    cmdImprimir->setEnabled(false);
    std::optional<BusyCursor> busy;
    busy.emplace();
    // Pending events run with user input excluded, so the hidden grid and the busy cursor are
    // drawn without taking clicks.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    PrepareGrid(grid);
    const EmailQuerySql::Filter f = filter();
    const qint64 capacity = gridCellCapacity();
    bool full = false;
    if (RunDbStep([&] {
            EmailQueryRules::ReadMailbox(database(), f, address_, Session().DbKind,
                                         [&](const EmailQueryRules::GridRow& cells) {
                                             // Before each row is added, the cells it would bring
                                             // are checked against capacity. For example, with
                                             // capacity 1000 and 20 columns, a grid of 50 rows
                                             // gives 51×20 = 1020, which is over. In that case
                                             // full is set and returning false stops the read.
                                             if (qint64(grid.rows() + 1) * grid.cols() > capacity) {
                                                 full = true;
                                                 return false;
                                             }
                                             const int r = grid.addRow();
                                             // The visible cells 0 to 9 go through PutGridCell,
                                             // with only the date centred. The hidden key cells
                                             // are set as plain text.
                                             for (int c = 0; c <= Attachment2Column; ++c)
                                                 PutGridCell(grid, r, c,
                                                             c == DateColumn ? FlexGrid::Align::Center
                                                                             : FlexGrid::Align::Left,
                                                             cells[c]);
                                             for (int c = SortKeyColumn; c < EmailQueryRules::GridColumns; ++c)
                                                 grid.setTextMatrix(r, c, cells[c]);
                                             return true;
                                         });
        }) == DbStep::Ended)
        return;
    // Row 0 holds the headings, so more than one row means data and enables printing. Otherwise
    // one empty row is shown, and the double-click and print code skip it.
    if (grid.rows() > 1) {
        cmdImprimir->setEnabled(true);
    } else {
        grid.addRow();  // one row of empty cells
    }
    if (full)
        message(CapacityMessage);
    showFilledGrid(1);
    cmdConsultar->setEnabled(true);
    busy.reset();
    SetNavigationButtons(true, false);
}

void frmConEMLGer::PrepareGrid(FlexGrid& grid)
{
    // Setting zero rows first drops every earlier row and fixed line before the single heading row
    // is laid again.
    grid.setRows(0);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(1);
    grid.setCols(EmailQueryRules::GridColumns);
    ClearGridWidths(grid, EmailQueryRules::GridColumns);
    grid.setFormatString(EmailQuerySql::Headings(chkEnviadas->isChecked(), chkRecebidas->isChecked()));
    // The key columns get zero width, so they hold data without being seen.
    for (int c = SortKeyColumn; c < EmailQueryRules::GridColumns; ++c)
        grid.setColWidth(c, 0);
}

QString frmConEMLGer::Statement()
{
    // Uses the address_ stored by the last Consultar; it is empty before any query.
    return EmailQuerySql::Statement(filter(), address_, Session().DbKind);
}

void frmConEMLGer::grdconsulta_HeaderClick(int col)
{
    FlexGrid& grid = *grdconsulta;
    // With fewer than two rows there is only the heading row, so nothing is sorted.
    if (col < 0 || col >= grid.cols() || grid.rows() < 2)
        return;
    // The date column sorts numerically on the hidden key column. Every other column sorts as text
    // on itself. Both pass sortToggle_ to the sort.
    if (col == DateColumn)
        SortGridByToggle(grid, SortKeyColumn, FlexGrid::SortKind::Numeric, true, sortToggle_);
    else
        SortGridByToggle(grid, col, FlexGrid::SortKind::Text, true, sortToggle_);
}

void frmConEMLGer::grdconsulta_DblClick(int row, int col)
{
    FlexGrid& grid = *grdconsulta;
    // Row 0, the heading row, is ignored.
    if (row < 1 || row >= grid.rows())
        return;
    if (col == Attachment1Column || col == Attachment2Column) {
        // A double-click on an attachment column with both cells blank does nothing. A blank cell
        // beside a filled one also opens nothing.
        if (grid.textMatrix(row, Attachment1Column).trimmed().isEmpty() &&
            grid.textMatrix(row, Attachment2Column).trimmed().isEmpty())
            return;
        const QString cell = grid.textMatrix(row, col);
        if (!cell.trimmed().isEmpty())
            openAttachment(cell);
        return;
    }
    if (grid.textMatrix(row, 0).trimmed().isEmpty())
        return;  // the empty row of an empty result
    showBody(row);
}

void frmConEMLGer::openAttachment(const QString& cell)
{
    const QString path = AttachmentPath(cell);
    // The stripped path must name an existing regular file; otherwise the misplaced-attachment
    // message is shown.
    if (!QFileInfo(path).isFile()) {
        message(MisplacedAttachment);
        return;
    }
    // A missing desktop service and a failed open both report error 53.
    if (!services().desktop || !services().desktop->openWithDefaultProgram(path))
        reportError(ErrorInfo{53, QStringLiteral("Não foi possível abrir o anexo %1").arg(path), formName()},
                    QStringLiteral("Erro na Instalação do Aplicativo"));
}

void frmConEMLGer::showBody(int row)
{
    QStringList keys;
    // Only the columns from FirstKeyColumn on are passed as keys; the sort key column is left out.
    // The viewer then runs modally.
    for (int c = FirstKeyColumn; c < EmailQueryRules::GridColumns; ++c)
        keys << grdconsulta->textMatrix(row, c);
    frmConsTextoVarEm viewer(services(), BodyTitle, EmailQuerySql::Body(keys, Session().DbKind), this);
    viewer.load();
    viewer.exec();
}

// --- the report ---

QString frmConEMLGer::ReportTitle() const
{
    return EmailQueryRules::ReportTitle(chkEnviadas->isChecked(), chkRecebidas->isChecked());
}

void frmConEMLGer::PrintHeaderLines(ReportJob& job)
{
    const EmailQuerySql::Filter f = filter();
    // These column positions (1, 78, 4, 75, 12 and 138) match printRow's, so each heading sits
    // over its values.
    job.Place(1, EmailQueryRules::PeriodText(f));
    job.Place(78, EmailQueryRules::SelectedBy(f));
    job.EndLine();
    job.EndLine();
    const EmailQueryRules::Headings h = EmailQueryRules::ReportHeadings(f.sent, f.received);
    job.Place(4, h.recipients);
    // The heading is padded to Columns − 74, so it fills the line from column 75 to its end.
    job.Place(75, Characters::PadRight(QStringLiteral("ASSUNTO"), ReportDevice::Columns - 74));
    job.EndLine();
    job.Place(12, h.copies);
    job.Place(138, Characters::PadRight(h.moment, ReportDevice::Columns - 137));
    job.EndLine();
}

void frmConEMLGer::printRow(ReportJob& job, int row)
{
    const FlexGrid& grid = *grdconsulta;
    const auto cell = [&](int c) { return grid.textMatrix(row, c); };
    const auto continuation = [&](int column, const QString& text) {
        job.CheckPage(1);
        job.PrintLine(column, text);
    };

    // The row's first lines are kept together by reserving RowBlock lines before printing.
    job.CheckPage(RowBlock);
    const QString recipients = cell(1);
    const QStringList pieces = Characters::Pieces(recipients, RecipientPiece, qsizetype(1) << 20);
    job.Place(1, Characters::PadRight(cell(0), 2));
    job.Place(4, pieces.value(0));
    job.Place(75, Characters::PadRight(cell(2), 80));
    job.EndLine();
    // Each recipient piece after the first prints on its own line at column 4, with a one-line
    // page check before it.
    for (qsizetype i = 1; i < pieces.size(); ++i)
        continuation(4, pieces[i]);

    const QString copies = cell(6);
    job.Place(12, Characters::PadRight(copies, CopyPiece));
    job.Place(138, cell(DateColumn));
    job.EndLine();
    // Copies longer than 125 characters get one more line holding characters 126 to 250. Offset
    // turns the count into the string index.
    if (Characters::Count(copies) > CopyPiece)
        continuation(12, Characters::Left(QStringView(copies).mid(Characters::Offset(copies, CopyPiece)), CopyPiece));

    const QString copy = cell(7);
    if (!copy.trimmed().isEmpty()) {
        job.Place(1, QStringLiteral("    COPIA  "));
        job.Place(12, Characters::Left(copy, CopyPiece));
        job.EndLine();
        if (Characters::Count(copy) > CopyPiece)
            continuation(12, Characters::Left(QStringView(copy).mid(Characters::Offset(copy, CopyPiece)), CopyPiece));
    }
    // The document line prints when either cell 4 or cell 5 is not blank.
    if (!cell(4).trimmed().isEmpty() || !cell(5).trimmed().isEmpty())
        job.PrintLine(12, QStringLiteral("DOCUMENTO: ") + cell(4) + QStringLiteral(" NÚMERO: ") + cell(5));
    for (int c : {Attachment1Column, Attachment2Column}) {
        const QString attachment = cell(c);
        if (attachment.trimmed().isEmpty())
            continue;
        job.Place(1, QStringLiteral("    ANEXO  "));
        job.Place(12, Characters::Left(attachment, AttachmentWidth));
        job.EndLine();
    }
    // A blank line separates rows.
    job.EndLine();
}

void frmConEMLGer::Imprimir()
{
    SetNavigationButtons(false, false);
    if (!validate(Field::Boxes)) {
        SetNavigationButtons(true, false);
        cmdFim->setFocus();
        return;
    }
    FlexGrid& grid = *grdconsulta;
    // The grid's visibility is saved so its enabled state can be restored whichever way printing
    // ends.
    const bool gridShown = grid.isVisible();
    grid.setEnabled(false);
    std::unique_ptr<ReportDevice> device =
        services().reportPrinter ? services().reportPrinter->Begin(this, PrintFrame::Landscape) : nullptr;
    if (!device) {
        grid.setEnabled(gridShown);
        SetNavigationButtons(true, false);
        return;
    }

    // The QPointer becomes null if the screen is deleted during processEvents, so no member is
    // touched afterwards.
    QPointer<frmConEMLGer> alive(this);
    bool interrupted = false;
    {
        BusyCursor busy;
        cmdImprimir->setEnabled(false);
        cmdConsultar->setEnabled(false);
        printing_ = true;
        // closeEvent writes through this pointer into the local interrupted. Both printing_ and
        // the pointer are cleared before interrupted leaves scope, unless the screen is gone.
        printInterrupted_ = &interrupted;
        ReportJob job(*device, [this](ReportJob& j, int page) { return PrintPageHeader(j, page); });
        for (int r = 1; r < grid.rows() && device->ok(); ++r) {
            bool blank = true;
            // A row whose cells 0 to 7 are all blank is skipped, as is the empty row of an empty
            // result.
            for (int c = 0; c <= 7 && blank; ++c)
                blank = grid.textMatrix(r, c).trimmed().isEmpty();
            if (!blank)
                printRow(job, r);
            // The window system goes on meanwhile: the screen may be closed before the report ends.
            QCoreApplication::processEvents();
            if (!alive || interrupted)
                break;
        }
        if (interrupted)
            job.PrintLine(1, PrintFrame::InterruptedLine);
        device->end();
        if (!device->ok())
            reportError(ErrorInfo{482, QStringLiteral("Erro de impressora"), QStringLiteral("Impressora")});
        // When the screen was deleted during printing, the method returns without touching a
        // member.
        if (!alive)
            return;
        printing_ = false;
        printInterrupted_ = nullptr;
        // An interrupted print means the screen is closing, so the controls are not restored.
        if (interrupted)
            return;  // the screen is closing
    }
    grid.setEnabled(gridShown);
    cmdImprimir->setEnabled(true);
    cmdConsultar->setEnabled(true);
    SetNavigationButtons(true, false);
    cmdFim->setFocus();
}

void frmConEMLGer::closeEvent(QCloseEvent* event)
{
    // Only a close during printing sets the flag; the base close handling runs either way.
    if (printing_ && printInterrupted_)
        *printInterrupted_ = true;  // the print loop ends the job with the interruption line
    QueryScreen::closeEvent(event);
}

// --- keys and fields ---

bool frmConEMLGer::enterPressed(QWidget* field)
{
    // Each date or hour field validates up to itself, and focus moves on only when that passes.
    // Enter is consumed either way.
    const auto next = [&](Field check, QWidget* to) {
        if (!clearing() && validate(check))
            to->setFocus();
        return true;
    };
    if (field == txtInicial)
        return next(Field::FromDate, txtFinal);
    if (field == txtFinal)
        return next(Field::ToDate, txtHoraInicio);
    if (field == txtHoraInicio)
        return next(Field::FromHour, txtHoraFinal);
    if (field == txtHoraFinal)
        return next(Field::ToHour, chkEnviadas);
    if (field == chkEnviadas || field == chkRecebidas) {
        // Enter on a box clicks it, which toggles it and runs chkConcluido_Click.
        static_cast<QCheckBox*>(field)->click();
        return true;
    }
    if (field == txtAssunto) {
        txtMensagem->setFocus();
        return true;
    }
    if (field == txtMensagem) {
        txtDe->setFocus();
        return true;
    }
    if (field == txtDe) {
        txtPara->setFocus();
        return true;
    }
    if (field == txtPara) {
        // Focus goes to Consultar, or to cmdFim when Consultar is disabled.
        if (cmdConsultar->isEnabled())
            cmdConsultar->setFocus();
        else if (cmdFim->isEnabled())
            cmdFim->setFocus();
        return true;
    }
    return QueryScreen::enterPressed(field);
}

bool frmConEMLGer::f2Pressed(QWidget* field)
{
    if (field == txtInicial || field == txtFinal) {
        // F2 on either date field opens the date picker for that field.
        PickDate(services(), static_cast<MaskedEdit*>(field));
        return true;
    }
    return QueryScreen::f2Pressed(field);
}

bool frmConEMLGer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtInicial || watched == txtFinal) {
            auto* date = static_cast<MaskedEdit*>(watched);
            // A six-digit date is replaced by ExpandShortDate's result when the field loses focus.
            if (date->digits().size() == 6)
                date->setDigits(ExpandShortDate(date->digits()));
        } else if (auto* text = qobject_cast<QLineEdit*>(watched);
                   text && (text == txtAssunto || text == txtMensagem || text == txtDe || text == txtPara)) {
            if (text->text().contains(QLatin1Char('\'')))
                text->setText(StripQuotes(text->text()));
        }
    }
    // The event is always passed on to the base filter and never consumed here.
    return QueryScreen::eventFilter(watched, event);
}
