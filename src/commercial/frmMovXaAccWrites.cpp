// The writes of the commercial actions. An action and its observation lines are written, changed and
// deleted in one transaction, so that a refused or interrupted write leaves neither half behind.
#include "frmMovXaAcc.h"

#include "core/Characters.h"
#include "core/Values.h"
#include "widgets/BusyCursor.h"
#include "widgets/MaskedEdit.h"
#include "widgets/NavigationPaused.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Shown when the save finds the record locked. The delete message below differs from it only by
// its closing full stop.
const QString SaveLockedMessage = QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário");
const QString DeleteLockedMessage = QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário.");
const QString PeriodTakenMessage = QStringLiteral("Já existe registro cadastrado no período. Corrija e tente novamente.");
const QString ActionGoneMessage =
    QStringLiteral("Ação Comercial não encontrada: foi excluída por outro usuário. Os dados informados podem ser "
                   "incluídos como nova Ação Comercial.");

}  // namespace

// Builds the key from the screen fields. The client and promoter types keep only their first
// character, counted in code points, so a surrogate pair is never split.
CommercialActionSql::Key frmMovXaAcc::key() const
{
    CommercialActionSql::Key k;
    k.company = txtCodigoEmp->text();
    k.unit = txtUnidade->text();
    k.clientType = Characters::Left(txtTipoEmpresaInicial->text(), 1);
    k.client = txtCodigoEmpresaInicial->text();
    k.promoterType = Characters::Left(txtTipoEmpresa->text(), 1);
    k.promoter = txtCodigoEmpresa->text();
    k.action = txtTipoAcao->text();
    return k;
}

// The dates come from the masked fields' digits, expanded by ExpandShortDate and then converted by
// StoredDate. The record's key is the same one key() gives to delete.
CommercialActionSql::Record frmMovXaAcc::record() const
{
    CommercialActionSql::Record r;
    r.key = key();
    r.start = CommercialActionSql::StoredDate(ExpandShortDate(txtDataIni->digits()));
    r.end = CommercialActionSql::StoredDate(ExpandShortDate(txtDataFim->digits()));
    r.family = txtFamiliaV->text();
    return r;
}

// The observation cleaned in the field, cut into the lines that store it.
QStringList frmMovXaAcc::observationPieces()
{
    // The cleaned text is written back only when it differs, so that the field shows exactly what
    // is stored and an unchanged field is left as the user had it.
    const QString cleaned = CommercialActionSql::CleanObservation(txtObservacoes->toPlainText());
    if (cleaned != txtObservacoes->toPlainText())
        txtObservacoes->setPlainText(cleaned);
    return CommercialActionSql::ObservationPieces(cleaned);
}

void frmMovXaAcc::save(bool inserting)
{
    NavigationPaused paused(*this);
    RunDbStep([this, inserting] {
        // Validation runs before the buttons are switched off, so a refused entry leaves the
        // buttons as they were offered.
        if (!validateAll())
            return;
        // The offered set is kept so that the Locked case can give it back. No other outcome
        // restores it.
        const Buttons offered = buttons();
        setButtons(Buttons::AllOff);
        BusyCursor busy;
        // The record is read before observationPieces, which may rewrite the observation field.
        const CommercialActionSql::Record r = record();
        const QStringList pieces = observationPieces();
        using CommercialActionRules::Written;
        const Written outcome = inserting ? CommercialActionRules::Insert(database(), r, pieces)
                                          : CommercialActionRules::Update(database(), r, pieces);
        switch (outcome) {
        case Written::Saved:
            refreshGrid();
            txtCodigoEmpresaInicial->setFocus();
            break;
        case Written::Locked:
            // Nothing was stored: what is on the screen can be saved again.
            message(SaveLockedMessage, MessageIcon::Warning);
            setButtons(offered);
            break;
        // Collides and Exists get the same handling. The grid is refreshed and focus moves to the
        // end date, the field to correct.
        case Written::Collides:
        case Written::Exists:
            message(PeriodTakenMessage, MessageIcon::Warning);
            refreshGrid();
            txtDataFim->setFocus();
            break;
        // The action was deleted by another user. Only NewAction is offered, so the data on the
        // screen can be included as a new action.
        case Written::Gone:
            message(ActionGoneMessage, MessageIcon::Warning);
            refreshGrid();
            setButtons(Buttons::NewAction);
            break;
        }
    });
}

void frmMovXaAcc::cmdIncluir_Click()
{
    save(true);
}

void frmMovXaAcc::cmdAlterar_Click()
{
    save(false);
}

void frmMovXaAcc::cmdExcluir_Click()
{
    NavigationPaused paused(*this);
    RunDbStep([this] {
        // No validation runs here. Only the key and the start date identify the row to delete.
        const Buttons offered = buttons();
        setButtons(Buttons::AllOff);
        BusyCursor busy;
        const CommercialActionSql::Record r = record();
        switch (CommercialActionRules::Delete(database(), r.key, r.start)) {
        case CommercialActionRules::Deletion::Deleted:
            refreshGrid();
            break;
        case CommercialActionRules::Deletion::Locked:
            message(DeleteLockedMessage, MessageIcon::Warning);
            setButtons(offered);
            break;
        // On Refused the buttons stay switched off, as they were set above.
        case CommercialActionRules::Deletion::Refused:
            message(QStringLiteral("Registro não pode ser excluido, há registros associados a ele."), MessageIcon::Warning);
            break;
        }
        // Focus returns to the client code in every outcome.
        txtCodigoEmpresaInicial->setFocus();
    });
}
