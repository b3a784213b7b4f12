// The writes of the register. An occurrence and its observation lines are saved in one transaction,
// so that a refused or interrupted save leaves neither half of it behind.
#include "frmMovXaOcor.h"

#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/BusyCursor.h"
#include "widgets/MaskedEdit.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>

namespace {

const QString NumberTakenMessage = QStringLiteral(
    "Não foi possível numerar a Ocorrência: outras estações gravaram ocorrências desta Empresa ao mesmo tempo. "
    "Tente novamente.");

// Limpar, Fim, Anterior and Próximo stay off while a write runs, and come back whatever happens.
class NavigationPaused {
public:
    explicit NavigationPaused(ChildScreen& screen) : screen_(screen) { screen_.SetNavigationButtons(false, true); }
    ~NavigationPaused() { screen_.SetNavigationButtons(true, true); }
    NavigationPaused(const NavigationPaused&) = delete;
    NavigationPaused& operator=(const NavigationPaused&) = delete;

private:
    ChildScreen& screen_;
};

const QString OccurrenceGoneMessage =
    QStringLiteral("Ocorrência não encontrada: foi excluída por outro usuário. Os dados informados podem ser incluídos "
                   "como nova ocorrência.");

}  // namespace

OccurrenceSql::Record frmMovXaOcor::record() const
{
    OccurrenceSql::Record r;
    r.key = key();
    r.description = StripQuotes(txtDescricao->text());
    r.clientContact = StripQuotes(txtRespOcor->text());
    r.occurrenceType = txtTipo->text();
    r.status = txtStatus->text();
    r.registration = OccurrenceSql::Moment(txtCadastro->digits(), txtInicio->digits());
    r.forecast = OccurrenceSql::Moment(txtPrevista->digits(), txtFim->digits());
    r.conclusion = txtConclusao->digits();
    r.responsible = txtResponsavel->text();
    r.application = txtAplicacao->text();
    r.servingCompany = txtEmpresa->text();
    r.unit = txtUnidade->text();
    r.userId = Session().UserId;
    r.today = ServerNow().toString(QStringLiteral("ddMMyyyy"));
    return r;
}

// The observation cleaned in the field, and the statements that store it for the occurrence.
QStringList frmMovXaOcor::observationStatements(const OccurrenceSql::Key& k)
{
    const QString cleaned = OccurrenceSql::CleanObservation(txtObservacoes->toPlainText());
    if (cleaned != txtObservacoes->toPlainText())
        txtObservacoes->setPlainText(cleaned);
    return OccurrenceSql::InsertObservations(k, OccurrenceSql::ObservationPieces(cleaned));
}

void frmMovXaOcor::afterWriteFailure(const DbError& error)
{
    if (error.number() == DbErrorNumber::RecordLocked)
        ShowLockWarning();
    else
        EndProgram(error);
}

// Inserts the occurrence and its lines. When another workstation took the number in the meantime the
// next free number is taken, a few times at most; the typed data stays on the screen when it fails.
bool frmMovXaOcor::saveWithNumbering(const OccurrenceSql::Record& first)
{
    Database& db = SessionDatabase();
    OccurrenceSql::Record r = first;
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction transaction(db);
            db.execute(OccurrenceSql::Insert(r, Session().DbKind));
            for (const QString& line : observationStatements(r.key))
                db.execute(line);
            transaction.commit();
            txtOcorrencia->setText(r.key.number);
            return true;
        } catch (const DbError& e) {
            if (e.number() != DbErrorNumber::DuplicateKey) {
                afterWriteFailure(e);
                return false;
            }
            if (attempt == NumberingAttempts) {
                ShowMessage(NumberTakenMessage, MessageIcon::Warning);
                return false;
            }
        }
        try {
            const ResultSet highest = db.read(OccurrenceSql::HighestNumber(r.key.type, r.key.code));
            const qint64 last = highest.isEmpty() ? 0 : highest.value(0, 0).toLongLong();
            if (last >= 9'999'999'999) {
                ShowMessage(QStringLiteral(" Numeração automática atingiu o maximo permitido."), MessageIcon::Warning);
                return false;
            }
            r.key.number = QString::number(last + 1).rightJustified(10, QLatin1Char('0'));
        } catch (const DbError& e) {
            EndProgram(e);
            return false;
        }
    }
}

// The occurrence and its lines as the screen shows them, over what is stored.
frmMovXaOcor::Saved frmMovXaOcor::saveChanges()
{
    const bool withApplication = !hasTimeEntries(OccurrenceSql::EntryDate::Any);
    const OccurrenceSql::Record r = record();
    Database& db = SessionDatabase();
    try {
        Transaction transaction(db);
        if (db.execute(OccurrenceSql::Update(r, withApplication, Session().DbKind)) == 0 &&
            db.read(OccurrenceSql::Find(r.key)).isEmpty()) {
            ShowMessage(OccurrenceGoneMessage, MessageIcon::Warning);
            return Saved::Gone;
        }
        db.execute(OccurrenceSql::DeleteObservations(r.key));
        for (const QString& line : observationStatements(r.key))
            db.execute(line);
        transaction.commit();
        return Saved::Yes;
    } catch (const DbError& e) {
        afterWriteFailure(e);
        return Saved::No;
    }
}

void frmMovXaOcor::save(bool inserting)
{
    NavigationPaused paused(*this);
    RunDbStep([this, inserting] {
        if (!validateAll())
            return;
        setButtons(Buttons::AllOff);
        BusyCursor busy;
        const Saved saved = inserting ? (saveWithNumbering(record()) ? Saved::Yes : Saved::No) : saveChanges();
        if (saved == Saved::Yes) {
            refreshGrid();
            refreshCounters();
            if (inserting)
                setButtons(Buttons::AfterInsert);
        } else if (saved == Saved::Gone) {
            // What was typed stays, and can be registered again as a new occurrence.
            refreshGrid();
            refreshCounters();
            setButtons(Buttons::NewOccurrence);
        } else {
            // Nothing was stored: what is on the screen can be saved again.
            setButtons(inserting ? Buttons::NewOccurrence : Buttons::OpenLoaded);
        }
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

void frmMovXaOcor::cmdExcluir_Click()
{
    NavigationPaused paused(*this);
    RunDbStep([this] {
        if (!txtConclusao->isBlank()) {
            ShowMessage(QStringLiteral("Atenção!!! A Ocorrência esta concluída. Não permite exclusão. "));
            return;
        }
        if (hasTimeEntries(OccurrenceSql::EntryDate::Any)) {
            ShowMessage(QStringLiteral("Atenção!!! Existem apontantamentos cadastrados. Não permite exclusão. "));
            return;
        }
        setButtons(Buttons::AllOff);
        BusyCursor busy;
        const OccurrenceSql::Key k = key();
        Database& db = SessionDatabase();
        const ResultSet responses = db.read(OccurrenceSql::ResponseCount(k));
        if (!responses.isEmpty() && responses.value(0, 0).toLongLong() > 0) {
            ShowMessage(QStringLiteral("Ocorrência não pode ser excluida, há respostas associadas."), MessageIcon::Warning);
        } else {
            try {
                db.write(OccurrenceSql::DeleteOccurrence(k));
            } catch (const DbError& e) {
                if (e.number() == DbErrorNumber::RecordLocked) {
                    ShowLockWarning();
                    txtCodigoEmpresaInicial->setFocus();
                } else if (e.number() == DbErrorNumber::DeleteRefused || e.number() == DbErrorNumber::OdbcCallFailed)
                    ShowMessage(QStringLiteral("Ocorrência não pode ser excluida, há registros associados."),
                                MessageIcon::Warning);
                else
                    afterWriteFailure(e);
            }
        }
        refreshGrid();
        refreshCounters();
    });
}
