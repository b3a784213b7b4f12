/*
 * Copies one contract's rows to the contracts a range query returns. The constructor shows the
 * source. cmdIncluir_Click normalises and checks the range, reads whether the source has rows and
 * which targets the range holds, and hands the targets to CopyToTargets, which writes them one at
 * a time. Every read and write runs through RunDbStep, so a database error can end the program;
 * the click then returns at once and leaves its buttons disabled. The range end starts at RangeEnd
 * and goes back to it on Limpar.
 */
#include "frmTabXaApTCop.h"

#include "ApplicationTypeSql.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "parts/frmGridAplicacao.h"
#include "widgets/ButtonFocus.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ApplicationTypeSql;

namespace {

// The default end of the destination range, set when the controls are built and again by Limpar.
const QString RangeEnd = LastContractSentinel;

}  // namespace

// The base gets a help context of 0, so F1 opens nothing here. The source is normalised to
// ContractWidth before it is shown, and the copy later reads it back in that form.
frmTabXaApTCop::frmTabXaApTCop(Services& services, const QString& source, const QString& sourceName, QWidget* parent)
    : ChildScreen(QStringLiteral("frmTabXaApTCop"), QStringLiteral("Copiar Informação para outras Aplicações"), 0,
                  services, parent)
{
    buildControls();
    txtCodigo->setText(Normalised(source, ContractWidth));
    txtNome->setText(sourceName);
}

void frmTabXaApTCop::buildControls()
{
    txtCodigo = NamedLineEdit(this, QStringLiteral("txtCódigo"), QStringLiteral("Aplicação Origem"), ContractWidth);
    txtNome = NamedLineEdit(this, QStringLiteral("txtNome"), QString(), 50);
    // The source code and name are only shown: read-only and disabled, so they never take the
    // focus and are not registered for hints.
    for (QLineEdit* shown : {txtCodigo, txtNome}) {
        shown->setReadOnly(true);
        shown->setEnabled(false);
    }
    txtAplicacaoInicial =
        NamedLineEdit(this, QStringLiteral("txtAplicaçãoInicial"), QStringLiteral("Inicial"), ContractWidth);
    txtAplicacaoFinal = NamedLineEdit(this, QStringLiteral("txtAplicaçãoFinal"), QStringLiteral("Final"), ContractWidth);
    txtAplicacaoFinal->setText(RangeEnd);
    chkSubstituir = new QCheckBox(QStringLiteral("Substitui as informações Aplicação destino"), this);
    NameControl(chkSubstituir, QStringLiteral("chkSubstituir"), chkSubstituir->text());
    cmdIncluir = NamedButton(this, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdLimpar = NamedButton(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdFim = NamedButton(this, QStringLiteral("cmdFim"), QStringLiteral("&Fim"));

    // Created here so the layout below can add it last, along the bottom.
    createStatusLabel();
    RegisterField(txtAplicacaoInicial,
                  QStringLiteral("Informe o Código da Aplicação inicial. F2 - Consulta Aplicações."));
    RegisterField(txtAplicacaoFinal, QStringLiteral("Informe o Código da Aplicação final. F2 - Consulta Aplicações."));
    // Registered with an empty hint: the check box colours on focus but leaves the status line
    // blank.
    RegisterField(chkSubstituir, QString());
    RegisterField(cmdIncluir, QStringLiteral("Copiar Informação para outras Aplicações."));
    RegisterField(cmdLimpar, QStringLiteral("Cancelar a operação em andamento"));
    RegisterField(cmdFim, QStringLiteral("Terminar a execução do programa"));

    auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        NameControl(l, QString::fromUtf8(name));
        return l;
    };
    auto* fields = new QGridLayout;
    fields->addWidget(label("lblCódigo", QStringLiteral("Aplicação Origem")), 0, 0);
    fields->addWidget(txtCodigo, 0, 1);
    fields->addWidget(txtNome, 0, 2, 1, 3);
    fields->addWidget(label("lblNumReg", QStringLiteral("Aplicação Destino")), 1, 0);
    fields->addWidget(label("lbl1", QStringLiteral("Inicial")), 1, 1);
    fields->addWidget(label("lbl2", QStringLiteral("Final")), 1, 2);
    fields->addWidget(txtAplicacaoInicial, 2, 1);
    fields->addWidget(txtAplicacaoFinal, 2, 2);
    fields->addWidget(chkSubstituir, 3, 1, 1, 4);
    // Column 4 takes the spare width. The name spans columns 2 to 4 and stretches into it, while
    // the code fields keep their fixed widths.
    fields->setColumnStretch(4, 1);
    // Wide enough for a whole contract code (the range ends at fifteen Z) and a whole description.
    const auto fieldWidth = [](const QLineEdit* edit, const QString& sample) {
        // The sample's width plus four average characters of slack.
        return edit->fontMetrics().horizontalAdvance(sample) + 4 * edit->fontMetrics().averageCharWidth();
    };
    for (QLineEdit* code : {txtCodigo, txtAplicacaoInicial, txtAplicacaoFinal})
        code->setFixedWidth(fieldWidth(code, QString(ContractWidth, QLatin1Char('Z'))));
    txtNome->setMinimumWidth(fieldWidth(txtNome, QString(50, QLatin1Char('n'))));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdIncluir, cmdLimpar, cmdFim})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(statusLabel());
    // Fixed at the layout's own size, but never smaller than 620 by 230. Because the size is
    // fixed, fitToMainWindow later shrinks it with setFixedSize rather than resize.
    setFixedSize(sizeHint().expandedTo(QSize(620, 230)));

    connect(cmdIncluir, &QPushButton::clicked, this, &frmTabXaApTCop::cmdIncluir_Click);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmTabXaApTCop::cmdLimpar_Click);
    // Fim closes the screen; with WA_DeleteOnClose set by the base, that also deletes it after
    // closed is emitted.
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
}

bool frmTabXaApTCop::enterPressed(QWidget* field)
{
    // Enter moves from Inicial to Final, and from Final to Incluir, or to Fim while Incluir is
    // disabled.
    if (field == txtAplicacaoInicial)
        txtAplicacaoFinal->setFocus();
    else if (field == txtAplicacaoFinal)
        FocusFirstEnabled({cmdIncluir}, cmdFim);
    else
        return false;  // a button: the screen base presses it
    return true;
}

bool frmTabXaApTCop::f2Pressed(QWidget* field)
{
    // Both range fields open the same modal contract search, with one of its type filters preset
    // before it is shown; other fields get nothing.
    if (field == txtAplicacaoInicial || field == txtAplicacaoFinal) {
        frmGridAplicacao search(services(), this, this);
        search.checkTipo(6)->setChecked(true);
        search.exec();
    }
    return true;
}

bool frmTabXaApTCop::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Quotes are stripped from a range field as it loses the focus, so Incluir reads the
        // stripped text. The base's filter still runs afterwards for keys and hints.
        if (auto* range = qobject_cast<QLineEdit*>(watched); range == txtAplicacaoInicial || range == txtAplicacaoFinal)
            range->setText(StripQuotes(range->text()));
    }
    return ChildScreen::eventFilter(watched, event);
}

void frmTabXaApTCop::cmdLimpar_Click()
{
    // Back to the starting state. Incluir is enabled unconditionally, whatever state the last copy
    // left it in.
    txtAplicacaoInicial->clear();
    txtAplicacaoFinal->setText(RangeEnd);
    chkSubstituir->setChecked(false);
    cmdIncluir->setEnabled(true);
    txtAplicacaoInicial->setFocus();
}

void frmTabXaApTCop::cmdIncluir_Click()
{
    // Limpar and Fim stay disabled for the whole check and copy; every path that keeps the program
    // running enables them again.
    SetNavigationButtons(false, false);
    // Both ends are normalised and written back, so the user sees the same text the comparison and
    // the queries use. The check compares the strings character by character.
    const QString initial = Normalised(txtAplicacaoInicial->text(), ContractWidth);
    const QString final = Normalised(txtAplicacaoFinal->text(), ContractWidth);
    txtAplicacaoInicial->setText(initial);
    txtAplicacaoFinal->setText(final);
    // A start after the end is refused before any database work. The focus goes to Final, and
    // Incluir stays enabled.
    if (initial > final) {
        message(QStringLiteral("Aplicação inicial deverá ser menor ou igual a final. Verifique e corrija."),
                MessageIcon::Warning);
        SetNavigationButtons(true, false);
        txtAplicacaoFinal->setFocus();
        return;
    }
    // Disabled until the copy finishes, so a second click cannot start the same copy again.
    cmdIncluir->setEnabled(false);
    const QString source = txtCodigo->text();
    QString emptyMessage;
    QStringList targets;
    // Both reads run in one database step, and the busy cursor lasts only while they run. Their
    // results leave the step through emptyMessage and targets. The targets are read only when the
    // source has rows.
    const DbStep read = RunDbStep([&] {
        BusyCursor busy;
        if (database().read(CopySourceRows(source)).isEmpty()) {
            emptyMessage = QStringLiteral("Não existem registros para a Aplicação origem informada.");
        } else {
            const ResultSet rows = database().read(CopyTargets(initial, final, source));
            for (qsizetype r = 0; r < rows.rowCount(); ++r)
                targets << rows.value(r, 0);
            if (targets.isEmpty())
                emptyMessage =
                    QStringLiteral("Não existem Aplicações cadastradas ou com permissão no intervalo informado.");
        }
    });
    // Ended means the error was shown and the main window is closing, so nothing more is done
    // here.
    if (read == DbStep::Ended)
        return;
    if (!emptyMessage.isEmpty()) {
        message(emptyMessage, MessageIcon::Warning);
    } else if (!targets.isEmpty()) {
        const CopyEnd end = CopyToTargets(targets);
        if (end == CopyEnd::ProgramEnded)
            return;
        // The targets before the locked one keep what was written to them, and the ones after it
        // were never tried. The warning is shown once, here.
        if (end == CopyEnd::Locked)
            lockWarning();
    }
    // Every path that keeps the program running ends here, ready for another copy, with the focus
    // on Fim.
    cmdIncluir->setEnabled(true);
    SetNavigationButtons(true, false);
    cmdFim->setFocus();
}

frmTabXaApTCop::CopyEnd frmTabXaApTCop::CopyToTargets(const QStringList& targets)
{
    // The date, user and database kind are read once, so every target's rows carry the same stamp.
    const QDate today = serverNow().date();
    const QString& user = Session().UserId;
    const QString& kind = Session().DbKind;
    // The same normalised source text the reads in cmdIncluir_Click used.
    const QString source = txtCodigo->text();
    BusyCursor busy;
    // Targets are written in the order the range query returned them. For example, with targets A,
    // B and C and a lock on B, A keeps its new rows and C is never tried.
    for (const QString& target : targets) {
        // A replaced target loses its rows only together with receiving the source's.
        const QStringList statements =
            chkSubstituir->isChecked()
                ? QStringList{CopyDeleteTarget(target), CopyAllRows(target, source, today, user, kind)}
                : QStringList{CopyMissingRows(target, source, today, user, kind)};
        // The lock warning comes once the copy stops.
        switch (RunDbStep([this, &statements] { database().write(statements); }, {.warnOfLock = false})) {
        // Locked and Ended return at once. Locked leaves its warning to the caller; Ended means
        // the program is already closing. Any other result moves on to the next target.
        case DbStep::Locked:
            return CopyEnd::Locked;
        case DbStep::Ended:
            return CopyEnd::ProgramEnded;
        default:
            break;
        }
    }
    return CopyEnd::Done;
}

