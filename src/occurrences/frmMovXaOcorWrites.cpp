// The writes of the register. An occurrence and its observation lines are saved in one transaction,
// so that a refused or interrupted save leaves neither half of it behind.
#include "frmMovXaOcor.h"

#include "OccurrenceRules.h"
#include "core/Dates.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/BusyCursor.h"
#include "widgets/MaskedEdit.h"
#include "widgets/NavigationPaused.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>

namespace {

const QString NumberTakenMessage = QStringLiteral(
    "Não foi possível numerar a Ocorrência: outras estações gravaram ocorrências desta Empresa ao mesmo tempo. "
    "Tente novamente.");

const QString OccurrenceGoneMessage =
    QStringLiteral("Ocorrência não encontrada: foi excluída por outro usuário. Os dados informados podem ser incluídos "
                   "como nova ocorrência.");

}  // namespace

// Gathers the screen into the record that the rules write. Description and client contact pass
// through StripQuotes. Registration and forecast each join a date field's digits with a time
// field's digits through Moment. `today` comes from the server clock, not the workstation's.
OccurrenceSql::Record frmMovXaOcor::record() const
{
    OccurrenceSql::Record r;
    r.key = key();
    r.description = StripQuotes(txtDescricao->text());
    r.clientContact = StripQuotes(txtRespOcor->text());
    r.occurrenceType = txtTipo->text();
    r.status = txtStatus->text();
    r.registration = Moment(txtCadastro->digits(), txtInicio->digits());
    r.forecast = Moment(txtPrevista->digits(), txtFim->digits());
    r.conclusion = txtConclusao->digits();
    r.responsible = txtResponsavel->text();
    r.application = txtAplicacao->text();
    r.servingCompany = txtEmpresa->text();
    r.unit = txtUnidade->text();
    r.userId = Session().UserId;
    r.today = serverNow().toString(DateFormat::FieldDate);
    return r;
}

// The observation cleaned in the field, cut into the pieces that store it.
QStringList frmMovXaOcor::observationPieces()
{
    // The field shows the cleaned text, so the user sees what is stored. It is set only when
    // cleaning changed something. The pieces are cut from the cleaned text, never from the raw
    // field.
    const QString cleaned = OccurrenceSql::CleanObservation(txtObservacoes->toPlainText());
    if (cleaned != txtObservacoes->toPlainText())
        txtObservacoes->setPlainText(cleaned);
    return OccurrenceSql::ObservationPieces(cleaned);
}

// What the rules answered, told to the user; true when the occurrence is stored.
bool frmMovXaOcor::written(OccurrenceRules::Written outcome)
{
    using OccurrenceRules::Written;
    // Only Saved returns true. Each other outcome shows its own warning and returns false. save()
    // still tells Gone apart from the other refusals, because Gone alone refreshes the grid.
    switch (outcome) {
    case Written::Saved:
        return true;
    case Written::Locked:
        lockWarning();
        break;
    case Written::NumberTaken:
        message(NumberTakenMessage, MessageIcon::Warning);
        break;
    case Written::HighestReached:
        message(QStringLiteral(" Numeração automática atingiu o maximo permitido."), MessageIcon::Warning);
        break;
    case Written::Gone:
        message(OccurrenceGoneMessage, MessageIcon::Warning);
        break;
    }
    return false;
}

// Include and alter share this path. Navigation stays paused until the step ends, and the database
// work runs inside RunDbStep.
void frmMovXaOcor::save(bool inserting)
{
    NavigationPaused paused(*this);
    RunDbStep([this, inserting] {
        // A failed validation returns before the buttons are turned off, so the screen stays as
        // the user left it.
        if (!validateAll())
            return;
        // The buttons stay off while the write runs. The branches below choose which set comes
        // back.
        setButtons(Buttons::AllOff);
        BusyCursor busy;
        const OccurrenceSql::Record r = record();
        OccurrenceRules::Written outcome;
        // The number is known only after Insert. It is shown only when the insert was saved, so a
        // refused insert leaves the number field as it was.
        if (inserting) {
            const OccurrenceRules::Insertion inserted =
                OccurrenceRules::Insert(database(), r, observationPieces(), Session().DbKind);
            outcome = inserted.outcome;
            if (outcome == OccurrenceRules::Written::Saved)
                txtOcorrencia->setText(inserted.number);
        } else {
            // The flag is true only when hasTimeEntries finds no entry for any date. Update
            // receives it together with the record.
            const bool withApplication = !hasTimeEntries(OccurrenceSql::EntryDate::Any);
            outcome = OccurrenceRules::Update(database(), r, withApplication, observationPieces(),
                                              Session().DbKind);
        }
        // Gone refreshes the grid and counters like a save, because the row has left the list. It
        // then offers the typed data as a new occurrence.
        if (written(outcome)) {
            refreshGrid();
            refreshCounters();
            if (inserting)
                setButtons(Buttons::AfterInsert);
        } else if (outcome == OccurrenceRules::Written::Gone) {
            // What was typed stays, and can be registered again as a new occurrence.
            refreshGrid();
            refreshCounters();
            setButtons(Buttons::NewOccurrence);
        } else {
            // Nothing was stored: what is on the screen can be saved again.
            setButtons(inserting ? Buttons::NewOccurrence : Buttons::OpenLoaded);
        }
        // Focus returns to the initial company code after every outcome that reached the write.
        txtCodigoEmpresaInicial->setFocus();
    });
}

void frmMovXaOcor::cmdIncluir_Click()
{
    save(true);
}

void frmMovXaOcor::cmdAlterar_Click()
{
    save(false);
}

// A concluded occurrence (conclusion not blank) and one with time entries are refused here, before
// any delete is tried. These refusals return with the buttons untouched.
void frmMovXaOcor::cmdExcluir_Click()
{
    NavigationPaused paused(*this);
    RunDbStep([this] {
        if (!txtConclusao->isBlank()) {
            message(QStringLiteral("Atenção!!! A Ocorrência esta concluída. Não permite exclusão. "));
            return;
        }
        if (hasTimeEntries(OccurrenceSql::EntryDate::Any)) {
            message(QStringLiteral("Atenção!!! Existem apontantamentos cadastrados. Não permite exclusão. "));
            return;
        }
        setButtons(Buttons::AllOff);
        BusyCursor busy;
        // The grid and counters are refreshed after every answer, refusals included, so the list
        // shows what the database now holds.
        switch (OccurrenceRules::Delete(database(), key())) {
        case OccurrenceRules::Deletion::Deleted:
            break;
        case OccurrenceRules::Deletion::HasResponses:
            message(QStringLiteral("Ocorrência não pode ser excluida, há respostas associadas."), MessageIcon::Warning);
            break;
        case OccurrenceRules::Deletion::Refused:
            message(QStringLiteral("Ocorrência não pode ser excluida, há registros associados."), MessageIcon::Warning);
            break;
        case OccurrenceRules::Deletion::Locked:
            lockWarning();
            txtCodigoEmpresaInicial->setFocus();
            break;
        }
        refreshGrid();
        refreshCounters();
    });
}
