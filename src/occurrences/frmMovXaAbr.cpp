/*
 * Reopens a concluded occurrence of a client company. The user types the company type and code,
 * then the occurrence number; Enter on each field runs checkCompany or checkOccurrence inside
 * RunDbStep, which fill the description labels, and only a passing checkOccurrence enables
 * Reabrir. Any focus entering one of the three fields disables Reabrir again through eventFilter,
 * so the button only acts on values that passed both checks. cmdCalcular_Click repeats both checks
 * with validating_ set, so focus stays where it is. It then calls ReopenRules::Reopen with the
 * server's date, the session user and the database kind, and warns when the result is Locked or
 * Refused.
 */
#include "frmMovXaAbr.h"

#include "ReopenRules.h"
#include "ReopenSql.h"
#include "core/Dates.h"
#include "core/Characters.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "parts/Lookup.h"
#include "parts/frmBuscaCFT.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/ScreenControls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>

frmMovXaAbr::frmMovXaAbr(Services& services, QWidget* parent)
    : ChildScreen(QStringLiteral("frmMovXaAbr"), QStringLiteral("Reabertura de Ocorrência"), 1025, services, parent)
{
    buildControls();
}

void frmMovXaAbr::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* box = new QGroupBox(this);
    auto* g = new QGridLayout(box);
    // The type holds one character and starts as "C", one of the letters checkCompany accepts.
    txtTipoEmpresaInicial = NamedLineEdit(box, QStringLiteral("txtTipoEmpresaInicial"), QStringLiteral("Tipo"), 1);
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    txtTipoEmpresaInicial->setMaximumWidth(30);
    txtCodigoEmpresaInicial =
        NamedLineEdit(box, QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("Empresa"), 5);
    txtCodigoEmpresaInicial->setText(QStringLiteral("00000"));
    txtCodigoEmpresaInicial->setMaximumWidth(70);
    lblEmpresa = DisplayLabel(box, QStringLiteral("lblEmpresa"), 320);
    txtOcorrencia = NamedLineEdit(box, QStringLiteral("txtOcorrencia"), QStringLiteral("Nº Ocorrência"), 10);
    txtOcorrencia->setMaximumWidth(110);
    lblDescOcorrencia = DisplayLabel(box, QStringLiteral("lblDescOcorrencia"), 320);
    g->addWidget(CaptionLabel(box, QStringLiteral("Tipo")), 0, 0);
    g->addWidget(txtTipoEmpresaInicial, 0, 1);
    g->addWidget(CaptionLabel(box, QStringLiteral("Empresa")), 0, 2);
    g->addWidget(txtCodigoEmpresaInicial, 0, 3);
    g->addWidget(lblEmpresa, 0, 4);
    g->addWidget(CaptionLabel(box, QStringLiteral("Nº Ocorrência")), 1, 0, 1, 3);
    g->addWidget(txtOcorrencia, 1, 3);
    g->addWidget(lblDescOcorrencia, 1, 4);
    g->setColumnStretch(4, 1);
    layout->addWidget(box);

    cmdCalcular = NamedButton(this, QStringLiteral("cmdCalcular"), QStringLiteral("&Reabrir"));
    cmdLimpar = NamedButton(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdFim = NamedButton(this, QStringLiteral("cmdFim"), QStringLiteral("&Fim"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdCalcular, cmdLimpar, cmdFim})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    layout->addWidget(createStatusLabel());
    // The size is fixed from the layout's hints, so the screen cannot be resized.
    setFixedSize(sizeHint().expandedTo(minimumSizeHint()));

    // Each control gets the hint text that ChildScreen shows for it.
    RegisterField(txtTipoEmpresaInicial, QStringLiteral("Informe o Tipo de Empresa"));
    RegisterField(txtCodigoEmpresaInicial, QStringLiteral("Informe o Código de Empresa. F2 - Consulta Empresas"));
    RegisterField(txtOcorrencia, QStringLiteral("Informe o Número da Ocorrência. F2 - Consulta Ocorrências concluídas "
                                                "para a Empresa informada"));
    RegisterField(cmdCalcular, QStringLiteral("Reabrir Ocorrência a partir de parâmetros informados"));
    RegisterField(cmdLimpar, QStringLiteral("Cancelar a operação em andamento"));
    RegisterField(cmdFim, QStringLiteral("Terminar a execução do programa"));

    connect(cmdCalcular, &QPushButton::clicked, this, &frmMovXaAbr::cmdCalcular_Click);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmMovXaAbr::cmdLimpar_Click);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
}

bool frmMovXaAbr::load()
{
    ApplyStandardCaption();
    // Reabrir starts disabled; checkOccurrence is the only method that enables it.
    cmdCalcular->setEnabled(false);
    return true;
}

// Returns false so that a check can end with "return warn(...)" as its failure result, with focus
// back on the field to correct.
bool frmMovXaAbr::warn(QWidget* field, const QString& text)
{
    message(text, MessageIcon::Warning);
    field->setFocus();
    return false;
}

bool frmMovXaAbr::checkCompany()
{
    // The type is cut to its first character after quotes are stripped, and written back so the
    // field shows the value that is checked.
    const QString type = Characters::Left(StripQuotes(txtTipoEmpresaInicial->text()), 1);
    txtTipoEmpresaInicial->setText(type);
    // The code is padded by Sql::PadLeftZeros and written back; the test that follows requires
    // every character to be an ASCII digit.
    const QString code = Sql::PadLeftZeros(txtCodigoEmpresaInicial->text(), 5);
    txtCodigoEmpresaInicial->setText(code);
    // The unicode() < 128 test rejects characters that QChar::isDigit accepts outside ASCII, such
    // as digits of other scripts.
    const bool numeric = std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    // Another company: the occurrence described belonged to the one before.
    lblEmpresa->clear();
    lblDescOcorrencia->clear();
    // The blank test comes first because QString::contains returns true for an empty string, so an
    // empty or blank type would otherwise pass the "CFROT" membership test.
    if (type.trimmed().isEmpty() || !QStringLiteral("CFROT").contains(type) || !numeric) {
        txtCodigoEmpresaInicial->setText(QStringLiteral("00000"));
        return warn(txtCodigoEmpresaInicial, QStringLiteral("Empresa inválida, não pode estar em branco."));
    }
    // The company row supplies AEMPR_RAZAO_SOCIAL for lblEmpresa; an empty result means the type
    // and code match no company.
    const ResultSet company = database().read(ReopenSql::Company(type, code));
    if (company.isEmpty()) {
        txtCodigoEmpresaInicial->setText(QStringLiteral("00000"));
        return warn(txtCodigoEmpresaInicial, QStringLiteral("Empresa não cadastrada, verifique e corrija."));
    }
    lblEmpresa->setText(TrimmedRight(company.value(0, u"AEMPR_RAZAO_SOCIAL")).toString());
    // The company exists but has no concluded occurrence, so the check fails even though
    // lblEmpresa already shows its name.
    if (database().read(ReopenSql::AnyConcluded(type, code)).isEmpty())
        return warn(txtCodigoEmpresaInicial,
                    QStringLiteral("Não existem Ocorrências a reabrir para este Cliente. Verifique e corrija"));
    // While validating, focus is not moved: focus entering txtOcorrencia would make eventFilter
    // disable Reabrir in the middle of the click.
    if (!validating_)
        txtOcorrencia->setFocus(Qt::TabFocusReason);
    return true;
}

bool frmMovXaAbr::checkOccurrence()
{
    // A blank number is rejected before padding, because padding would turn it into ten blanks.
    if (txtOcorrencia->text().trimmed().isEmpty())
        return warn(txtOcorrencia, QStringLiteral("Nº de Ocorrência inválido. Não pode estar em branco"));
    // The number is padded on the right to its 10-character column and written back.
    const QString number = Characters::PadRight(StripQuotes(txtOcorrencia->text()), 10);
    txtOcorrencia->setText(number);
    // Uses the type and code as they stand in the fields; rows come back only for an occurrence of
    // that company that is concluded.
    const ResultSet rows = database().read(
        ReopenSql::Concluded(txtTipoEmpresaInicial->text(), txtCodigoEmpresaInicial->text(), number));
    if (rows.isEmpty()) {
        lblDescOcorrencia->clear();
        return warn(txtOcorrencia,
                    QStringLiteral("Ocorrência não foi encerrada para este Cliente. Verifique e corrija"));
    }
    lblDescOcorrencia->setText(TrimmedRight(rows.value(0, u"Descricao")).toString());
    cmdCalcular->setEnabled(true);
    if (!validating_)
        cmdCalcular->setFocus(Qt::TabFocusReason);
    return true;
}

bool frmMovXaAbr::enterPressed(QWidget* field)
{
    if (field == txtTipoEmpresaInicial) {
        txtCodigoEmpresaInicial->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (field != txtCodigoEmpresaInicial && field != txtOcorrencia)
        return false;
    // The check's result is not used here, because a failing check has already warned and moved
    // focus to its field.
    RunDbStep([&] {
        if (field == txtCodigoEmpresaInicial)
            checkCompany();
        else
            checkOccurrence();
    });
    return true;
}

bool frmMovXaAbr::f2Pressed(QWidget* field)
{
    if (field == txtCodigoEmpresaInicial) {
        // The company search runs modally; nothing from it is read here.
        frmBuscaCFT search(services(), this);
        search.exec();
        return true;
    }
    if (field == txtOcorrencia) {
        // The occurrence list is limited to the concluded occurrences of the typed company; the
        // type is cut to one character again because the field may not have been checked yet.
        Lookup::Show(services(), field, QStringLiteral("Selecione uma Ocorrência"),
                     ReopenSql::ConcludedList(Characters::Left(txtTipoEmpresaInicial->text(), 1),
                                              txtCodigoEmpresaInicial->text()));
        return true;
    }
    return false;
}

bool frmMovXaAbr::eventFilter(QObject* watched, QEvent* event)
{
    // When focus enters any of the three fields, Reabrir is disabled, so a value changed after a
    // successful check needs a new Enter on the occurrence.
    if (event->type() == QEvent::FocusIn &&
        (watched == txtTipoEmpresaInicial || watched == txtCodigoEmpresaInicial || watched == txtOcorrencia))
        cmdCalcular->setEnabled(false);
    return ChildScreen::eventFilter(watched, event);
}

void frmMovXaAbr::cmdCalcular_Click()
{
    // The navigation buttons stay off for the whole step and come back at the end of the method.
    SetNavigationButtons(false, false);
    RunDbStep([this] {
        {
            // The rollback restores validating_ when this inner block ends, even on an early
            // return, so Reopen itself runs with validating_ false.
            const QScopedValueRollback<bool> validating(validating_, true);
            // The checks short-circuit: the occurrence is not checked when the company fails.
            if (!checkCompany() || !checkOccurrence())
                return;
        }
        // The button is disabled before reopening, so another reopening needs the occurrence
        // checked again.
        cmdCalcular->setEnabled(false);
        statusLabel()->setText(QStringLiteral("Reabrindo"));
        BusyCursor busy;
        // Today's date comes from the server's clock, not the local one.
        const QString today = serverNow().toString(DateFormat::FieldDate);
        switch (ReopenRules::Reopen(database(), txtTipoEmpresaInicial->text(), txtCodigoEmpresaInicial->text(),
                                    txtOcorrencia->text(), today, Session().UserId, Session().DbKind)) {
        case ReopenRules::Reopened::Done:
            break;
        case ReopenRules::Reopened::Locked:
            message(LockWarningText, MessageIcon::Warning);
            break;
        case ReopenRules::Reopened::Refused:
            message(QStringLiteral("Não pode ser reaberto, há registros associados a ele."), MessageIcon::Warning);
            break;
        }
    });
    // These lines run after RunDbStep whether the checks failed or the reopening ran.
    statusLabel()->clear();
    SetNavigationButtons(true, false);
}

void frmMovXaAbr::cmdLimpar_Click()
{
    // Clearing sets the type back to "C" and leaves the code empty.
    cmdCalcular->setEnabled(false);
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    txtCodigoEmpresaInicial->clear();
    lblEmpresa->clear();
    txtOcorrencia->clear();
    lblDescOcorrencia->clear();
    txtCodigoEmpresaInicial->setFocus();
}
