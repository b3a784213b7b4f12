/*
 * Runs the follow-up query for one client's occurrences and prints it. The parameter fields are
 * checked and normalised by ValidateParameters, which only at the end copies them into filters_.
 * Statement uses those filters both to load entries_ and to build the main statement. AddRows
 * writes each occurrence row and then, through addChildren, its follow-ups, responses and
 * attachments, which it takes from entries_; so Statement must run before any rows are added.
 * Column 0 of each grid row tells its kind, and both the attachment click and PrintRows switch on
 * it. Closing the screen during a print sets interrupted_, which the print loop checks between
 * rows.
 */
#include "frmConXaAco.h"

#include "core/Characters.h"
#include "core/Dates.h"
#include "core/ReportError.h"
#include "core/ReportJob.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/ResultSet.h"
#include "parts/GetDate.h"
#include "parts/Lookup.h"
#include "parts/PrintFrame.h"
#include "parts/frmBuscaCFT.h"
#include "platform/LocalPath.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/GridRows.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Align = FlexGrid::Align;

// The kind markers of child rows in column 0; grdconsulta_Click and PrintRows compare against
// these exact strings.
const QString FollowUpKind = QStringLiteral("HISTÓRICO");
const QString ResponseKind = QStringLiteral("RESPOSTA");
const QString AttachmentKind = QStringLiteral("ANEXO");
// Samples used only to measure column widths; they are never shown as values.
const QString DateSample = QStringLiteral("99/99/9999");
const QString MomentSample = QStringLiteral("99/99/9999 99:99");
const QColor LateColor(Qt::red);

// The alignment of each of the eleven columns.
constexpr Align ColumnAlign[11] = {Align::Left, Align::Center, Align::Center, Align::Left, Align::Left, Align::Center,
                                   Align::Center, Align::Left, Align::Left, Align::Left, Align::Center};

// Only trailing blanks go; leading blanks stay, so fixed-width values keep their left alignment.
QString Trimmed(QStringView text)
{
    return TrimmedRight(text).toString();
}

// The time "HH:MM" of a moment as the database gives it.
QString TimeOf(QStringView moment)
{
    // In "YYYY-MM-DD HH:MM:SS" the hour starts at index 11, so five characters give "HH:MM".
    // Anything shorter than 16 characters, including NULL, gives an empty time.
    return moment.size() >= 16 ? moment.mid(11, 5).toString() : QString();
}

// A long text is measured by its first 55 characters.
QString TextSample(const QString& text)
{
    return Characters::Left(text, 55);
}

// A row showing a whole text (already without trailing blanks) gets one line of 240 twips for each
// 55-character piece of it; its cells start at the top, and column 3 wraps the text over those lines.
void ShowAsLines(FlexGrid& grid, int row, const QString& text)
{
    constexpr int LineTwips = 240;
    constexpr qsizetype PieceLength = 55;
    // The number of lines is rounded up and is at least one. For example, 120 characters give (120
    // + 54) / 55 = 3 lines, or 720 twips; an empty text gives 1 line, or 240.
    const qsizetype lines = std::max<qsizetype>(1, (Characters::Count(text) + PieceLength - 1) / PieceLength);
    grid.setRowHeightTwips(row, int(lines) * LineTwips);
    // Word wrap is set on every column of the row, not on column 3 alone.
    for (int col = 0; col < grid.cols(); ++col)
        grid.setCellWordWrap(row, col, true);
}

QCheckBox* Box(QWidget* parent, const char* name, const char* caption, bool checked)
{
    // A check box named for lookup by NameControl, starting in the given state.
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    NameControl(box, QString::fromUtf8(name));
    box->setChecked(checked);
    return box;
}

}  // namespace

frmConXaAco::frmConXaAco(Services& services, QWidget* parent)
    : QueryScreen(QStringLiteral("frmConXaAco"), QStringLiteral("Acompanhamento de Ocorrências no Cliente"),
                  QStringLiteral("10.3.3- Acompanhamento do Cliente por Ocorrência"), 1033, services, parent)
{
    buildControls();
    RegisterField(grdconsulta, QStringLiteral("Consultando conforme parâmetros solicitados, selecione o anexo para "
                                              "visualização. F2-Copia seleção"));
    // Rows of the clicked index are counted without the fixed rows. Adding fixedRows turns them
    // into the grid's own row numbers, which grdconsulta_Click checks against fixedRows.
    connect(grdconsulta, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { grdconsulta_Click(index.row() + grdconsulta->fixedRows(), index.column()); });
}

QSize frmConXaAco::sizeHint() const
{
    // Never smaller than 1000×700, but larger if the base screen asks for more.
    return QueryScreen::sizeHint().expandedTo(QSize(1000, 700));
}

void frmConXaAco::buildControls()
{
    // The company type starts as "C" and the code as "00000"; FitText sizes each field to its
    // sample.
    txtTipoEmpresaInicial = NamedLineEdit(this, QStringLiteral("txtTipoEmpresaInicial"), QStringLiteral("Tipo"), 1);
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    FitText(txtTipoEmpresaInicial, QStringLiteral("Z"));
    txtCodigoEmpresaInicial = NamedLineEdit(this, QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("Empresa"), 5);
    txtCodigoEmpresaInicial->setText(QStringLiteral("00000"));
    FitText(txtCodigoEmpresaInicial, QStringLiteral("99999"));
    lblEmpresa = DisplayLabel(this, QStringLiteral("lblEmpresa"), 300);
    // Builds one date field of the masked kind, with its control name and caption.
    const auto date = [this](const char* name, const char* label) {
        return MaskedField(this, MaskedEdit::Kind::Date, QString::fromUtf8(name), QString::fromUtf8(label));
    };
    txtInicialOcor = date("txtInicialOcor", "Ocorrência inicial");
    txtFinalOcor = date("txtFinalOcor", "Ocorrência final");
    txtInicialHist = date("txtInicialHist", "Histórico inicial");
    txtFinalHist = date("txtFinalHist", "Histórico final");
    txtInicialResp = date("txtInicialResp", "Resposta inicial");
    txtFinalResp = date("txtFinalResp", "Resposta final");
    // Builds a two-character status field. The initial fields start blank and the final ones at
    // "ZZ", so the default pair passes the "initial ≤ final" text comparison in
    // ValidateParameters.
    const auto status = [this](const char* name, const char* text) {
        QLineEdit* field = NamedLineEdit(this, QString::fromUtf8(name), QStringLiteral("Status"), 2);
        field->setText(QString::fromUtf8(text));
        FitText(field, QStringLiteral("ZZ"));
        return field;
    };
    txtStatusOcorInicial = status("txtStatusOcorInicial", "");
    txtStatusOcorFinal = status("txtStatusOcorFinal", "ZZ");
    txtStatusHistInicial = status("txtStatusHistInicial", "");
    txtStatusHistFinal = status("txtStatusHistFinal", "ZZ");
    chkAtivoOcor = Box(this, "chkAtivoOcor", "Ativo", true);
    chkInativoOcor = Box(this, "chkInativoOcor", "Inativo", false);
    chkAtivoHist = Box(this, "chkAtivoHist", "Ativo", true);
    chkInativoHist = Box(this, "chkInativoHist", "Inativo", false);
    txtContato = NamedLineEdit(this, QStringLiteral("txtContato"), QStringLiteral("Contato"), 55);
    txtAssunto = NamedLineEdit(this, QStringLiteral("txtAssunto"), QStringLiteral("Assunto"), 55);
    txtHistorico = NamedLineEdit(this, QStringLiteral("txtHistorico"), QStringLiteral("Histórico"), 250);
    chkAbertoOcor = Box(this, "chkAbertoOcor", "Em Aberto", true);
    chkConcluidoOcor = Box(this, "chkConcluidoOcor", "Concluída", false);
    chkAbertoHist = Box(this, "chkAbertoHist", "Em Aberto", true);
    chkConcluidoHist = Box(this, "chkConcluidoHist", "Concluído", false);
    chkAbertoResp = Box(this, "chkAbertoResp", "Em Aberto", true);
    chkConcluidoResp = Box(this, "chkConcluidoResp", "Concluída", false);
    // Only OptTipo[1] is read by analytic(), so any state other than "Sintético" checked counts as
    // analytic.
    OptTipo[0] = new QRadioButton(QStringLiteral("Analitico"), this);
    OptTipo[1] = new QRadioButton(QStringLiteral("Sintético"), this);
    NameControl(OptTipo[0], QStringLiteral("OptTipo0"));
    NameControl(OptTipo[1], QStringLiteral("OptTipo1"));
    OptTipo[0]->setChecked(true);

    // Signals are connected last: the setChecked calls above run before any handler exists, so
    // building the screen never starts a query.
    layoutParameters();
    registerHints();
    connectControls();
}
void frmConXaAco::layoutParameters()
{
    // A titled group box that lays the given controls out in one row.
    const auto frame = [this](const QString& title, std::initializer_list<QWidget*> controls) {
        auto* box = new QGroupBox(title, this);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(6, 2, 6, 2);
        for (QWidget* c : controls)
            row->addWidget(c);
        return box;
    };
    // Two widgets side by side in one horizontal row, with no frame.
    const auto pair = [](QWidget* left, QWidget* right) {
        auto* row = new QHBoxLayout;
        row->addWidget(left);
        row->addWidget(right);
        return row;
    };
    // Made in this order: it is the order focus walks them.
    QGroupBox* occurrences = frame(QStringLiteral("Ocorrências"), {chkAbertoOcor, chkConcluidoOcor});
    QGroupBox* histories = frame(QStringLiteral("Históricos"), {chkAbertoHist, chkConcluidoHist});
    QGroupBox* responses = frame(QStringLiteral("Respostas"), {chkAbertoResp, chkConcluidoResp});
    QGroupBox* option = frame(QStringLiteral("Opção"), {OptTipo[0], OptTipo[1]});

    auto* company = new QHBoxLayout;
    company->addWidget(CaptionLabel(this, QStringLiteral("Tipo")));
    company->addWidget(txtTipoEmpresaInicial);
    company->addWidget(CaptionLabel(this, QStringLiteral("Empresa")));
    company->addWidget(txtCodigoEmpresaInicial);
    company->addWidget(lblEmpresa, 1);
    auto* texts = new QHBoxLayout;
    texts->addWidget(CaptionLabel(this, QStringLiteral("Contato")));
    texts->addWidget(txtContato, 1);
    texts->addWidget(CaptionLabel(this, QStringLiteral("Assunto")));
    texts->addWidget(txtAssunto, 1);
    auto* text = new QHBoxLayout;
    text->addWidget(CaptionLabel(this, QStringLiteral("Histórico")));
    text->addWidget(txtHistorico, 1);
    auto* legendColour = new QLabel(this);
    legendColour->setFixedSize(24, 12);
    legendColour->setStyleSheet(QStringLiteral("background: red; border: 1px solid black"));
    text->addSpacing(12);
    text->addWidget(legendColour);
    text->addWidget(new QLabel(QStringLiteral("Ocorrências em atraso"), this));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    const auto caption = [this](const QString& text) { return CaptionLabel(this, text); };
    PlaceRows(*grid, {
        {{company, 8}},
        {caption(QStringLiteral("Ocorrência")), txtInicialOcor, txtFinalOcor, caption(QStringLiteral("Status")),
         pair(txtStatusOcorInicial, txtStatusOcorFinal), pair(chkAtivoOcor, chkInativoOcor), occurrences},
        {caption(QStringLiteral("Histórico")), txtInicialHist, txtFinalHist, caption(QStringLiteral("Status")),
         pair(txtStatusHistInicial, txtStatusHistFinal), pair(chkAtivoHist, chkInativoHist), histories},
        {caption(QStringLiteral("Resposta")), txtInicialResp, txtFinalResp, {option, 3}, responses},
        {{texts, 8}},
        {{text, 8}},
    });
    // Column 7 takes all the spare width, so the parameter columns keep their natural widths.
    grid->setColumnStretch(7, 1);
    parameters()->addLayout(grid);
}
// The status line's hint of each field.
void frmConXaAco::registerHints()
{
    RegisterField(txtTipoEmpresaInicial, QStringLiteral("Informe o tipo de Empresa Inicial"));
    RegisterField(txtCodigoEmpresaInicial,
                  QStringLiteral("Informe o Código de Empresa inicial. F2 - Consulta Empresas"));
    const QString calendar = QStringLiteral(" F2 - Consulta o Calendário.");
    RegisterField(txtInicialOcor, QStringLiteral("Informe a data inicial de cadastro da ocorrência.") + calendar);
    RegisterField(txtFinalOcor, QStringLiteral("Informe a data final de cadastro da ocorrência.") + calendar);
    RegisterField(txtInicialHist, QStringLiteral("Informe a data inicial do registro do histórico.") + calendar);
    RegisterField(txtFinalHist, QStringLiteral("Informe a data final do registro do histórico.") + calendar);
    RegisterField(txtInicialResp, QStringLiteral("Informe a data inicial da resposta.") + calendar);
    RegisterField(txtFinalResp, QStringLiteral("Informe a data final da resposta.") + calendar);
    RegisterField(txtStatusOcorInicial,
                  QStringLiteral("Informe o Código do Status Inicial. F2 - Consulta Status de Ocorrência"));
    RegisterField(txtStatusOcorFinal, QStringLiteral("Informe o Código do Status Final. F2 - Consulta Status de Ocorrência"));
    RegisterField(txtStatusHistInicial, QStringLiteral("Informe o Código do Status Inicial. F2 - Consulta Status de "
                                                       "Histórico de Ocorrência"));
    RegisterField(txtStatusHistFinal, QStringLiteral("Informe o Código do Status Final. F2 - Consulta Status de "
                                                     "Histórico de Ocorrência"));
    RegisterField(txtContato, QStringLiteral("Informe o Contato, informar % para determinar a seleção."));
    RegisterField(txtAssunto, QStringLiteral("Informe o Assunto, informar % para determinar a seleção."));
    RegisterField(txtHistorico, QStringLiteral("Informe o Histórico, informar % para determinar a seleção."));
    RegisterField(OptTipo[0], QStringLiteral("Escolha um tipo de Opção"));
    RegisterField(OptTipo[1], QStringLiteral("Escolha um tipo de Opção"));
}

void frmConXaAco::connectControls()
{
    // Any check box change goes through optionClicked, which decides whether to run the query
    // again.
    for (QCheckBox* box : {chkAtivoOcor, chkInativoOcor, chkAtivoHist, chkInativoHist, chkAbertoOcor, chkConcluidoOcor,
                           chkAbertoHist, chkConcluidoHist, chkAbertoResp, chkConcluidoResp})
        connect(box, &QCheckBox::toggled, this, &frmConXaAco::optionClicked);
    for (QRadioButton* option : OptTipo)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optionClicked();
        });
}

bool frmConXaAco::analytic() const
{
    return !OptTipo[1]->isChecked();
}

void frmConXaAco::optionClicked()
{
    // Toggles that happen while clearing() is true start no query, so resetting several boxes does
    // not run it repeatedly.
    if (clearing())
        return;
    // The query only reruns when cmdImprimir is enabled; otherwise the new choice waits for the
    // next Consultar.
    if (cmdImprimir->isEnabled())
        Consultar();
}

QWidget* frmConXaAco::FirstParameter()
{
    return txtCodigoEmpresaInicial;
}

void frmConXaAco::ResetParameters()
{
    // Restores the construction defaults, except that the company code is left empty rather than
    // "00000".
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    txtCodigoEmpresaInicial->clear();
    lblEmpresa->clear();
    for (MaskedEdit* field : {txtInicialOcor, txtFinalOcor, txtInicialHist, txtFinalHist, txtInicialResp, txtFinalResp})
        field->setDigits(QString());
    for (QLineEdit* field : {txtContato, txtAssunto, txtHistorico, txtStatusOcorInicial, txtStatusHistInicial})
        field->clear();
    txtStatusOcorFinal->setText(QStringLiteral("ZZ"));
    txtStatusHistFinal->setText(QStringLiteral("ZZ"));
    for (QCheckBox* box : {chkAtivoOcor, chkAtivoHist, chkAbertoOcor, chkAbertoHist, chkAbertoResp})
        box->setChecked(true);
    for (QCheckBox* box : {chkInativoOcor, chkInativoHist, chkConcluidoOcor, chkConcluidoHist, chkConcluidoResp})
        box->setChecked(false);
    OptTipo[0]->setChecked(true);
}

// --- checks ---

void frmConXaAco::normaliseCompany()
{
    // The type keeps only its first character, with quotes removed. The code is trimmed and padded
    // with zeros on the left to five characters, so "42" becomes "00042".
    txtTipoEmpresaInicial->setText(Characters::Left(StripQuotes(txtTipoEmpresaInicial->text()), 1));
    txtCodigoEmpresaInicial->setText(Sql::PadLeftZeros(StripQuotes(txtCodigoEmpresaInicial->text()).trimmed(), 5));
}

bool frmConXaAco::checkCompany()
{
    normaliseCompany();
    const QString type = txtTipoEmpresaInicial->text(), code = txtCodigoEmpresaInicial->text();
    // The company types this screen accepts; any other type is refused before the database is
    // read.
    static const QStringList kinds{QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("O"),
                                   QStringLiteral("T")};
    // Both isDigit and a code below 128 are required, so digits from other scripts are refused.
    // "00042" passes, "0004a" does not, and an empty code never passes.
    bool numeric = !code.isEmpty();
    for (QChar c : code)
        numeric = numeric && c.isDigit() && c.unicode() < 128;
    if (kinds.contains(type) && numeric) {
        companyCheckFailed_ = false;
        QString name;
        bool found = false;
        // If the database step does not finish, the method returns false; the label and focus stay
        // as they were.
        if (RunDbStep([&] {
                const ResultSet rows = database().readFirst(FollowUpQuerySql::CompanyName(type, code));
                found = !rows.isEmpty();
                if (found)
                    name = Trimmed(rows.view(0, 0));
            }) != DbStep::Done)
            return false;
        // A company missing from the register shows no name rather than the previous company's.
        lblEmpresa->setText(found ? name : QString());
        // During ValidateParameters focus stays put, so checking the company does not move the
        // user away from the field being validated.
        if (!validating_)
            txtInicialOcor->setFocus();
        return true;
    }
    // A type outside the list, or a non-numeric code, clears the code and the name, warns the user
    // and sends focus back to the code.
    txtCodigoEmpresaInicial->clear();
    lblEmpresa->clear();
    message(QStringLiteral("Cliente não cadastrado, verifique e corrija."), MessageIcon::Warning);
    companyCheckFailed_ = true;
    txtCodigoEmpresaInicial->setFocus();
    return false;
}

bool frmConXaAco::checkDate(MaskedEdit* field, bool isFinal)
{
    if (field->isBlank())
        return true;
    // A short date is expanded before parsing. A date that fails to parse gets the "final" or the
    // general message, depending on which end of the range the field is.
    const std::optional<QDate> date = DateFromDigits(ExpandShortDate(field->digits()));
    if (!date) {
        message(isFinal ? QStringLiteral("Data final inválida. Verifique e corrija.")
                        : QStringLiteral("Data Inválida. Verifique e corrija."),
                MessageIcon::Warning);
        field->setFocus();
        return false;
    }
    // The field is rewritten in its canonical form, so later reads of digits() see a full date.
    field->setDigits(date->toString(DateFormat::FieldDate));
    return true;
}

bool frmConXaAco::checkDatePair(MaskedEdit* from, MaskedEdit* to)
{
    // Each end is checked on its own first. If either is blank the range is open on that side and
    // no order check is made.
    if (!checkDate(from, false) || !checkDate(to, true))
        return false;
    if (from->isBlank() || to->isBlank())
        return true;
    // Both fields are non-blank and checkDate has just accepted and rewritten them, so
    // DateFromDigits yields a date for each.
    const QDate a = *DateFromDigits(from->digits()), b = *DateFromDigits(to->digits());
    // Equal dates pass; only a final date strictly before the initial one is refused.
    if (b < a) {
        message(QStringLiteral("Data final menor que Data inicial. Verifique e corrija."), MessageIcon::Warning);
        to->setFocus();
        return false;
    }
    return true;
}

bool frmConXaAco::ValidateParameters()
{
    // validating_ is true for the whole check and is restored on every return path, including each
    // early refusal.
    const QScopedValueRollback<bool> validating(validating_, true);
    normaliseCompany();
    // Status codes are padded to two characters before they are compared as text, so "" becomes "
    // " and sorts before "ZZ".
    for (QLineEdit* field : {txtStatusOcorInicial, txtStatusOcorFinal, txtStatusHistInicial, txtStatusHistFinal})
        field->setText(Characters::PadRight(StripQuotes(field->text()), 2));
    for (QLineEdit* field : {txtContato, txtAssunto, txtHistorico})
        field->setText(StripQuotes(field->text()));

    // Warns, moves focus to the offending control and returns false, so each check below ends the
    // validation with a single return.
    const auto refuse = [this](QWidget* focus, const QString& text) {
        message(text, MessageIcon::Warning);
        focus->setFocus();
        return false;
    };
    const QString atLeastOne = QStringLiteral("Pelo menos uma das opções deverá ser selecionada.");
    // The checks run in the order the fields appear on screen, so the first failing field is the
    // one that gets focus.
    if (!checkCompany())
        return false;
    const std::pair<QCheckBox*, QCheckBox*> groups[] = {
        {chkAbertoOcor, chkConcluidoOcor}, {chkAbertoHist, chkConcluidoHist}, {chkAbertoResp, chkConcluidoResp}};
    for (const auto& [open, concluded] : groups)
        if (!open->isChecked() && !concluded->isChecked())
            return refuse(open, atLeastOne);
    if (!checkDatePair(txtInicialOcor, txtFinalOcor))
        return false;
    // A plain text comparison: "B " against "AZ" is refused, because "B" sorts after "A".
    if (txtStatusOcorInicial->text() > txtStatusOcorFinal->text())
        return refuse(txtStatusOcorInicial, QStringLiteral("Status da ocorrência inicial deve ser menor ou igual a final."));
    if (!chkAtivoOcor->isChecked() && !chkInativoOcor->isChecked())
        return refuse(chkAtivoOcor, atLeastOne);
    if (!checkDatePair(txtInicialHist, txtFinalHist))
        return false;
    if (txtStatusHistInicial->text() > txtStatusHistFinal->text())
        return refuse(txtStatusHistInicial,
                      QStringLiteral("Status do histórico de acompanhamento inicial deve ser menor ou igual a final."));
    if (!chkAtivoHist->isChecked() && !chkInativoHist->isChecked())
        return refuse(chkAtivoHist, atLeastOne);
    if (!checkDatePair(txtInicialResp, txtFinalResp))
        return false;
    if (!OptTipo[0]->isChecked() && !OptTipo[1]->isChecked())
        return refuse(OptTipo[0], QStringLiteral("Nenhuma opção de consulta foi escolhida"));

    // filters_ is written only after every check has passed, so a refused validation keeps the
    // previous run's filters whole.
    FollowUpQuerySql::Filters& f = filters_;
    f.companyType = txtTipoEmpresaInicial->text();
    f.companyCode = txtCodigoEmpresaInicial->text();
    f.occurrenceFrom = txtInicialOcor->digits();
    f.occurrenceTo = txtFinalOcor->digits();
    f.occurrenceStatusFrom = txtStatusOcorInicial->text();
    f.occurrenceStatusTo = txtStatusOcorFinal->text();
    f.occurrenceActive = chkAtivoOcor->isChecked();
    f.occurrenceInactive = chkInativoOcor->isChecked();
    f.occurrenceOpen = chkAbertoOcor->isChecked();
    f.occurrenceConcluded = chkConcluidoOcor->isChecked();
    f.followUpFrom = txtInicialHist->digits();
    f.followUpTo = txtFinalHist->digits();
    f.followUpStatusFrom = txtStatusHistInicial->text();
    f.followUpStatusTo = txtStatusHistFinal->text();
    f.followUpActive = chkAtivoHist->isChecked();
    f.followUpInactive = chkInativoHist->isChecked();
    f.followUpOpen = chkAbertoHist->isChecked();
    f.followUpConcluded = chkConcluidoHist->isChecked();
    f.responseFrom = txtInicialResp->digits();
    f.responseTo = txtFinalResp->digits();
    f.responseOpen = chkAbertoResp->isChecked();
    f.responseConcluded = chkConcluidoResp->isChecked();
    f.contact = txtContato->text();
    f.subject = txtAssunto->text();
    f.text = txtHistorico->text();
    return true;
}

// --- keys ---

bool frmConXaAco::enterPressed(QWidget* field)
{
    // The order Enter walks through. Check boxes are not in it, so Enter on them is left to the
    // default handling.
    const QList<QWidget*> order{txtTipoEmpresaInicial, txtCodigoEmpresaInicial, txtInicialOcor,  txtFinalOcor,
                                txtStatusOcorInicial,  txtStatusOcorFinal,      txtInicialHist,  txtFinalHist,
                                txtStatusHistInicial,  txtStatusHistFinal,      txtInicialResp,  txtFinalResp,
                                txtContato,            txtAssunto,              txtHistorico};
    // Enter on an option clicks it; the toggle then reaches optionClicked, which may rerun the
    // query.
    if (field == OptTipo[0] || field == OptTipo[1]) {
        static_cast<QRadioButton*>(field)->click();
        return true;
    }
    const qsizetype at = order.indexOf(field);
    // Fields outside the list return false, leaving the key to the caller.
    if (at < 0)
        return false;
    if (field == txtCodigoEmpresaInicial) {
        checkCompany();  // on success it moves on by itself
        return true;
    }
    // An invalid date, or a final date before its initial date, keeps focus on the field;
    // checkDate and checkDatePair have already moved focus and shown the message.
    for (auto [from, to] : {std::pair{txtInicialOcor, txtFinalOcor}, std::pair{txtInicialHist, txtFinalHist},
                            std::pair{txtInicialResp, txtFinalResp}}) {
        if (field == from && !checkDate(from, false))
            return true;
        if (field == to && !checkDatePair(from, to))
            return true;
    }
    // After the last field, focus goes to Consultar if it is enabled, otherwise to Fim.
    if (at + 1 < order.size())
        order[at + 1]->setFocus();
    else if (cmdConsultar->isEnabled())
        cmdConsultar->setFocus();
    else
        cmdFim->setFocus();
    return true;
}

bool frmConXaAco::f2Pressed(QWidget* field)
{
    if (field == txtTipoEmpresaInicial || field == txtCodigoEmpresaInicial) {
        // The company search runs as a modal dialog; nothing from it is read here.
        frmBuscaCFT search(services(), this);
        search.exec();
        return true;
    }
    if (field == txtStatusOcorInicial || field == txtStatusOcorFinal) {
        Lookup::Show(services(), field, QStringLiteral("Selecione um Status"), FollowUpQuerySql::OccurrenceStatusLookup());
        return true;
    }
    if (field == txtStatusHistInicial || field == txtStatusHistFinal) {
        Lookup::Show(services(), field, QStringLiteral("Selecione um Status"), FollowUpQuerySql::FollowUpStatusLookup());
        return true;
    }
    // F2 on any of the six date fields opens the date picker for that field.
    for (MaskedEdit* date : {txtInicialOcor, txtFinalOcor, txtInicialHist, txtFinalHist, txtInicialResp, txtFinalResp})
        if (field == date) {
            PickDate(services(), date);
            return true;
        }
    // Fields handled by none of the cases above fall back to the base screen's F2.
    return QueryScreen::f2Pressed(field);
}

bool frmConXaAco::f3Pressed(QWidget* field)
{
    // F3 only does something on the company code: it offers the companies that have occurrences.
    if (field != txtCodigoEmpresaInicial)
        return false;
    Lookup::Show(services(), field, QStringLiteral("Selecione um Código de Cliente"),
                 FollowUpQuerySql::CompaniesWithOccurrencesLookup());
    return true;
}

void frmConXaAco::grdconsulta_Click(int row, int col)
{
    FlexGrid& g = *grdconsulta;
    // Only a click in column 3 of an attachment row, within the data rows, opens anything.
    if (col != 3 || row < g.fixedRows() || row >= g.rows() || g.textMatrix(row, 0) != AttachmentKind)
        return;
    const QString path = g.textMatrix(row, 3).trimmed();
    if (path.isEmpty())
        return;
    const QString local = LocalPath(path);
    // The attachment is refused, with error 53, when there is no desktop service, when the local
    // path is not a file, or when opening it fails.
    if (!services().desktop || !QFileInfo(local).isFile() || !services().desktop->openWithDefaultProgram(local))
        reportError(ErrorInfo{53, QStringLiteral("Não foi possível abrir o anexo %1").arg(path), formName()},
                    QStringLiteral("Erro na Instalação do Aplicativo"));
}

// --- the grid ---

QString frmConXaAco::Statement()
{
    // The run's entries are read with the run's filters.
    entries_.emplace(database(), filters_, Session().DbKind);
    // Built from the same filters_ and product as the entries above, so every parent row read from
    // it finds its children in entries_.
    return FollowUpQuerySql::Occurrences(filters_, Session().DbKind);
}

void frmConXaAco::putCell(FlexGrid& grid, int row, int col, const QString& text, QStringView sample)
{
    // The width is fitted to the sample before the text is written, so a short sample can hold a
    // longer value, for example a date sample for a formatted moment.
    FitGridCell(grid, row, col, ColumnAlign[col], sample);
    grid.setTextMatrix(row, col, text);
}

void frmConXaAco::PrepareGrid(FlexGrid& grid)
{
    // Row 0 holds the occurrence headings and row 1 the child-row headings. Rows 2 and 3 are
    // filled only when there are four header rows.
    const int header = headerRows();
    grid.setCols(11);
    grid.setRows(header);
    ClearGridWidths(grid, 11);
    const QStringList row0{QStringLiteral("Ocorrência"), QStringLiteral("Cadastro"), QStringLiteral("Hora"),
                           QStringLiteral("Descrição"), QStringLiteral("Responsavél"), QStringLiteral("Retorno Prev."),
                           QStringLiteral("Concluída"), QStringLiteral("Aplicação"), QStringLiteral("Tipo"),
                           QStringLiteral("Status"), QStringLiteral("Ativo")};
    for (int c = 0; c < 11; ++c)
        putCell(grid, 0, c, row0[c], row0[c]);
    putCell(grid, 1, 1, QStringLiteral("Reg./Resp."), QStringLiteral("Reg./Resp."));
    putCell(grid, 1, 2, QStringLiteral("Hora"), QStringLiteral("Hora"));
    putCell(grid, 1, 3, QStringLiteral("Assunto"), QStringLiteral("Assunto"));
    if (header == 4) {
        putCell(grid, 2, 3, QStringLiteral("Contato"), QStringLiteral("Contato"));
        putCell(grid, 3, 3, QStringLiteral("Histórico"), QStringLiteral("Histórico"));
    }
}

void frmConXaAco::AddEmptyResultRow(FlexGrid& grid)
{
    const int r = grid.addRow();
    grid.setTextMatrix(r, 3, QStringLiteral("Sem movimento"));
}

void frmConXaAco::AddRows(FlexGrid& grid, const RowView& row)
{
    const QString number = row.view(0).toString();
    const QStringView registered = row.view(1);
    // A NULL conclusion (field 5) marks the occurrence as open; it decides the late colour and how
    // column 6 is shown.
    const bool open = row.isNull(5);
    const int r = grid.addRow();
    putCell(grid, r, 0, number, number);
    putCell(grid, r, 1, GridMoment(registered, row.isNull(1), false), DateSample);
    putCell(grid, r, 2, TimeOf(registered), QStringLiteral("99:99"));
    const QString description = Trimmed(row.view(2));
    putCell(grid, r, 3, description, TextSample(description));
    const QString contact = Trimmed(row.view(10));
    putCell(grid, r, 4, contact, contact);
    putCell(grid, r, 5, GridMoment(row.view(4), row.isNull(4), true), MomentSample);
    // Both sides are ISO-style text, so comparing strings orders them by time. For example, an
    // open occurrence forecast at "…10:00:00" with the query run at "…11:00:00" turns column 5
    // red.
    if (open && !row.isNull(4) &&
        row.view(4) < queryNow().toString(DateFormat::IsoSeconds))
        grid.setCellBackColor(r, 5, LateColor);
    putCell(grid, r, 6, GridMoment(row.view(5), open, true), MomentSample);
    // Fields 6, 7 and 9 fill columns 7, 8 and 9, each trimmed.
    for (const auto& [col, field] : {std::pair{7, 6}, std::pair{8, 7}, std::pair{9, 9}}) {
        const QString value = Trimmed(row.view(field));
        putCell(grid, r, col, value, value);
    }
    putCell(grid, r, 10, row.view(11).toString(), QStringLiteral("S"));
    // The children are added right after their occurrence, so each occurrence is followed by its
    // own entries in the grid.
    addChildren(grid, number);
}

void frmConXaAco::addChildren(FlexGrid& grid, const QString& occurrence)
{
    // Analytic mode decides whether responses show their whole text and whether follow-ups get
    // their contact and text rows.
    const bool full = analytic();
    for (const FollowUpQueryRules::Entry& entry : entries_->of(occurrence)) {
        const bool followUp = entry.followUp;
        const int r = grid.addRow();
        putCell(grid, r, 0, followUp ? FollowUpKind : ResponseKind, followUp ? FollowUpKind : ResponseKind);
        putCell(grid, r, 1, GridMoment(entry.date, entry.dateNull, false), DateSample);
        // Follow-ups and responses are measured with different samples for the time column.
        putCell(grid, r, 2, entry.time, followUp ? QStringLiteral("99:99") : QStringLiteral("##:##"));
        const QString& text = entry.text;
        if (followUp) {
            putCell(grid, r, 3, entry.subject, entry.subject);
        } else {
            // In synthetic mode a response is cut to 55 characters and trimmed. In analytic mode
            // the whole text is shown and the row is made tall enough to hold it.
            const QString shown = full ? text : Trimmed(Characters::Left(text, 55));
            putCell(grid, r, 3, shown, TextSample(shown));
            if (full)
                ShowAsLines(grid, r, shown);
        }
        putCell(grid, r, 4, entry.user, entry.user);
        putCell(grid, r, 6, entry.concluded, entry.concluded);
        // A follow-up also shows its status and active flag. In analytic mode it adds a contact
        // row and, when the text is not blank, a text row; both leave column 0 empty, which is how
        // PrintRows recognises them.
        if (followUp) {
            putCell(grid, r, 9, entry.status, entry.status);
            putCell(grid, r, 10, entry.active, QStringLiteral("S"));
            if (full) {
                const int c = grid.addRow();
                putCell(grid, c, 3, entry.contact, entry.contact);
                if (!text.trimmed().isEmpty()) {
                    const int t = grid.addRow();
                    putCell(grid, t, 3, text, TextSample(text));
                    ShowAsLines(grid, t, text);
                }
            }
        }
        // An attachment row goes under the entry, with "ANEXO" in column 0 and the path in column
        // 3, which is what grdconsulta_Click looks for.
        if (!entry.attachment.isEmpty()) {
            const int a = grid.addRow();
            const QString path = CollapseBackslashes(entry.attachment);
            putCell(grid, a, 0, AttachmentKind, QStringLiteral(" Anexo "));
            putCell(grid, a, 3, path, path);
        }
    }
}

// --- the report ---

QString frmConXaAco::ReportTitle() const
{
    // A suffix is added only when exactly one of the two occurrence boxes is checked; with both
    // checked the title names neither.
    QString title = QStringLiteral("ACOMPANHAMENTO DE OCORRÊNCIAS");
    if (chkConcluidoOcor->isChecked() && !chkAbertoOcor->isChecked())
        title += QStringLiteral(" CONCLUÍDAS");
    else if (chkAbertoOcor->isChecked() && !chkConcluidoOcor->isChecked())
        title += QStringLiteral(" EM ABERTO");
    return title + (analytic() ? QStringLiteral(" DO CLIENTE - ANALÍTICO") : QStringLiteral(" DO CLIENTE - SINTÉTICO"));
}

void frmConXaAco::PrintHeaderLines(ReportJob& job)
{
    // The client line is padded to 155 characters: type, code and the name shown in lblEmpresa.
    job.PrintLine(1, Characters::PadRight(QStringLiteral("CLIENTE: ") + txtTipoEmpresaInicial->text() +
                                              QLatin1Char('-') + txtCodigoEmpresaInicial->text() + QLatin1Char(' ') +
                                              lblEmpresa->text(),
                                          155));
    job.EndLine();
    // The heading columns line up with the Place positions used in PrintRows (1, 12, 23, 29, …).
    job.PrintLine(1, QStringLiteral("OCORRÊNCIA CADASTRO   HORA  DESCRIÇÃO                                                                        RETORNO PREV.    CONCLUÍDA                    "));
    job.PrintLine(1, QStringLiteral("                            RESPONSAVÉL          APLICAÇÃO       TIPO                           STATUS                         ATIVO                       "));
    job.PrintLine(1, QStringLiteral("           REG./RESP. HORA  ASSUNTO                                                 REGISTRADO POR CONCLUÍDO STATUS                        ATIVO           "));
    if (analytic()) {
        job.PrintLine(1, QStringLiteral("                            CONTATO                                                                                                                        "));
        job.PrintLine(1, QStringLiteral("                            HISTÓRICO                                                                                                                      "));
    }
}

void frmConXaAco::PrintRows(ReportJob& job)
{
    const FlexGrid& g = *grdconsulta;
    // printing_ and job_ point at this print only while it runs, so a close during the loop can
    // write into this same job; both are restored on every return.
    const QScopedValueRollback<bool> printing(printing_, true);
    const QScopedValueRollback<ReportJob*> current(job_, &job);
    interrupted_ = false;
    const bool full = analytic();
    // Cells are read back from the grid with their trailing blanks removed.
    const auto cell = [&](int r, int c) { return Trimmed(g.textMatrix(r, c)); };
    // The text after its first `first` characters, in lines of 100 at column 29.
    const auto continuation = [&](const QString& text, qsizetype first) {
        // The continuation skips the first `first` characters and prints the rest in lines of 100.
        // Each line gets its own page check before it is printed.
        const QString rest = text.mid(Characters::Offset(text, first));
        for (const QString& piece : Characters::Pieces(rest, 100, rest.size() + 1)) {
            job.CheckPage(1);
            job.PrintLine(29, piece);
        }
    };
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        // The window system gets its turn between rows: the user may close the screen meanwhile.
        QCoreApplication::processEvents();
        // After an interrupt the method returns at once, so the closing page check below is
        // skipped.
        if (interrupted_)
            return;
        const QString kind = g.textMatrix(r, 0);
        // Each grid row first makes sure two lines fit on the page.
        job.CheckPage(2);
        if (kind == FollowUpKind || kind == ResponseKind) {
            job.Place(1, kind);
            job.Place(12, cell(r, 1));
            job.Place(23, cell(r, 2));
            const QString text = BlankControlChars(cell(r, 3));
            // In analytic mode a response prints its first 55 characters on its own line and the
            // rest below it. For example, 180 characters print as 55, then 100, then 25.
            const bool long_ = kind == ResponseKind && full;
            job.Place(29, long_ ? Trimmed(Characters::Left(text, 55)) : text);
            job.Place(85, cell(r, 4));
            job.Place(104, cell(r, 6));
            job.Place(110, cell(r, 9));
            job.Place(143, cell(r, 10));
            job.EndLine();
            if (long_)
                continuation(Trimmed(text), 55);
        } else if (kind == AttachmentKind) {
            job.Place(1, AttachmentKind);
            job.Place(29, cell(r, 3));
            job.EndLine();
        } else if (kind.trimmed().isEmpty()) {
            const QString text = Trimmed(BlankControlChars(cell(r, 3)));
            const QStringList pieces = Characters::Pieces(text, 100, text.size() + 1);
            job.PrintLine(29, pieces.value(0));
            continuation(text, 100);
        } else {
            job.Place(1, cell(r, 0));
            job.Place(12, cell(r, 1));
            job.Place(23, cell(r, 2));
            job.Place(29, cell(r, 3));
            job.Place(110, cell(r, 5));
            job.Place(127, cell(r, 6));
            job.EndLine();
            job.Place(29, cell(r, 4));
            job.Place(50, cell(r, 7));
            job.Place(66, cell(r, 8));
            job.Place(97, cell(r, 9));
            job.Place(130, cell(r, 10));
            job.EndLine();
        }
    }
    // Fewer than 5 lines left: a page of its own with only the header ends the report.
    job.CheckPage(4);
}

void frmConXaAco::closeEvent(QCloseEvent* event)
{
    // Only the first close during a print writes the interrupted line. The flag also makes
    // PrintRows stop after its next processEvents.
    if (printing_ && job_ && !interrupted_) {
        interrupted_ = true;
        job_->CheckPage(1);
        job_->PrintLine(1, PrintFrame::InterruptedLine);
    }
    // The close goes on to the base screen either way; the interrupt is not a reason to refuse it.
    QueryScreen::closeEvent(event);
}
