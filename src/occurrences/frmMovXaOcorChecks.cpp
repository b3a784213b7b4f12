// The occurrence of the register: its number, its loading and the checks of its fields, one by one
// on Enter and all of them before a save.
#include "frmMovXaOcor.h"

#include "OccurrenceRules.h"
#include "core/Dates.h"
#include "core/Characters.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/DbError.h"
#include "widgets/MaskedEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace {

// Loads, numbers and checks the occurrence fields of the register. fieldChecks pairs each field
// with an Enter check and a before-save check. checkOnEnter runs one Enter check, and validateAll
// runs the before-save checks in list order, stopping at the first failure, with validating_ held
// true, which some checks read to skip a focus move or a notice. Each check either fails through
// warn or passes and calls moveAfter. The key read by the lookups and entry queries comes from the
// company type, company code and number fields, so those must hold the right occurrence before the
// later checks run.
const QString HighestNumberReached = QStringLiteral(" Numeração automática atingiu o maximo permitido.");
const QString InvalidDate = QStringLiteral("Data Inválida. Verifique e corrija.");
const QString InvalidTime = QStringLiteral("Hora inválida. Corrija e tente novamente.");
const QString EntriesBeforeRegistration =
    QStringLiteral("Existem apontamentos na ocorrência para data inferior a informada. Verifique e corrija.");

// A code field's text as the tables hold it: apostrophes as blanks, cut or padded to the width.
QString NormaliseCode(QLineEdit* field, int width)
{
    // The field is rewritten with the normalised text, so the screen and every later read of
    // field->text() carry the stored form; checkUnit, for example, reads txtEmpresa after
    // checkServingCompany has cut or padded it to two.
    const QString code = Characters::PadRight(StripQuotes(field->text()), width);
    field->setText(code);
    return code;
}

}  // namespace

// Always returns false, so a check can fail with a single return warn(...). The focus goes to the
// field passed in, which can differ from the field being checked: checkForecastTime warns on
// txtPrevista.
bool frmMovXaOcor::warn(QWidget* field, const QString& text)
{
    message(text, MessageIcon::Warning);
    field->setFocus();
    return false;
}

// The type is cut to its first character and the code is padded with zeros to five. The number is
// taken as it stands, so checkNumber and assignNewNumber pad it to ten themselves before a lookup.
OccurrenceSql::Key frmMovXaOcor::key() const
{
    return {Characters::Left(txtTipoEmpresaInicial->text(), 1), Sql::PadLeftZeros(txtCodigoEmpresaInicial->text(), 5),
            txtOcorrencia->text()};
}

// Enter check of the number. A typed number that exists is loaded, and the buttons depend on
// whether it has a conclusion. A blank or unknown number leads to a new occurrence, provided
// NextNumber still yields a number. The check returns false only when automatic numbering is
// exhausted.
bool frmMovXaOcor::checkNumber()
{
    const bool typed = !txtOcorrencia->text().isEmpty();
    OccurrenceSql::Key k = key();
    bool stored = false;
    if (typed) {
        // Only the lookup key is padded; the field keeps what was typed until loadOccurrence
        // rewrites it from the row.
        k.number = Characters::PadRight(StripQuotes(k.number), 10);
        const ResultSet found = OccurrenceRules::Find(database(), k);
        stored = !found.isEmpty();
        if (stored) {
            loadOccurrence(found);
            // A blank conclusion marks an open occurrence, which may still be edited.
            if (txtConclusao->isBlank()) {
                setButtons(Buttons::OpenLoaded);
            } else {
                message(QStringLiteral("Ocorrência já foi concluida, não pode sofrer alterações."),
                        MessageIcon::Warning);
                setButtons(Buttons::ConcludedLoaded);
            }
        }
    }
    // Covers both a blank number and a typed number that was not found.
    if (!stored) {
        if (!OccurrenceRules::NextNumber(database(), k.type, k.code))
            return warn(txtOcorrencia, HighestNumberReached);
        prepareNewOccurrence();
    }
    // The notice about entries appears only on Enter, never during validateAll, and its wording
    // depends on whether a number was typed. hasTimeEntries returns true on a database error, so
    // the notice also appears then.
    if (!validating_ && hasTimeEntries(OccurrenceSql::EntryDate::Any))
        message(typed ? QStringLiteral("Existem apontamentos para esta ocorrência a aplicação não permitira alteração.")
                          : QStringLiteral("Existem apontamentos para esta ocorrência."));
    moveAfter(txtOcorrencia);
    return true;
}

// The number of a new occurrence, given at the moment of saving: the company's highest plus one.
bool frmMovXaOcor::assignNewNumber()
{
    // With the include button disabled, or when the padded number already exists, nothing is
    // assigned, so a stored occurrence keeps its number. Otherwise the field is overwritten with
    // NextNumber's value.
    if (!cmdIncluir->isEnabled())
        return true;
    OccurrenceSql::Key k = key();
    k.number = Characters::PadRight(StripQuotes(k.number), 10);
    if (!OccurrenceRules::Find(database(), k).isEmpty())
        return true;
    const std::optional<QString> next = OccurrenceRules::NextNumber(database(), k.type, k.code);
    if (!next)
        return warn(txtOcorrencia, HighestNumberReached);
    txtOcorrencia->setText(*next);
    return true;
}

// Registration today and forecast two days later, both from the server clock, the session user as
// responsible and no conclusion. Unlike clearOccurrence, this leaves the time fields and the text
// fields as they are.
void frmMovXaOcor::prepareNewOccurrence()
{
    setButtons(Buttons::NewOccurrence);
    const QDate today = serverNow().date();
    txtCadastro->setDigits(today.toString(DateFormat::FieldDate));
    txtPrevista->setDigits(today.addDays(2).toString(DateFormat::FieldDate));
    txtResponsavel->setText(Session().UserId);
    txtConclusao->clear();
}

void frmMovXaOcor::loadOccurrence(const ResultSet& rows)
{
    // Only the first row is read, so callers must pass a non-empty result. Cadastro and Prevista
    // each feed both a date field and a time field.
    const auto value = [&](QStringView column) { return rows.value(0, column); };
    txtTipoEmpresaInicial->setText(value(u"TipoEmpresa"));
    txtCodigoEmpresaInicial->setText(value(u"CodigoEmpresa"));
    txtOcorrencia->setText(value(u"Ocorrencia"));
    txtDescricao->setText(TrimmedRight(value(u"Descricao")).toString());
    txtRespOcor->setText(TrimmedRight(value(u"RespOcor")).toString());
    txtTipo->setText(value(u"TipoOcor"));
    txtStatus->setText(value(u"Status"));
    txtEmpresa->setText(value(u"CodigoEmp"));
    txtUnidade->setText(value(u"Unidade"));
    txtAplicacao->setText(value(u"Aplicacao"));
    txtResponsavel->setText(value(u"Responsavel"));
    txtCadastro->setDigits(DateDigits(value(u"Cadastro")));
    txtInicio->setDigits(TimeDigits(value(u"Cadastro")));
    txtPrevista->setDigits(DateDigits(value(u"Prevista")));
    txtFim->setDigits(TimeDigits(value(u"Prevista")));
    // A null conclusion clears the field rather than feeding the empty value to DateDigits.
    if (rows.isNull(0, u"Conclusao"))
        txtConclusao->clear();
    else
        txtConclusao->setDigits(DateDigits(value(u"Conclusao")));

    // key() reads the three key fields just rewritten from the row, so the observation belongs to
    // the loaded occurrence.
    txtObservacoes->setPlainText(OccurrenceRules::Observation(database(), key()));

    // The description labels are looked up from the code fields just loaded, not taken from the
    // row.
    lblTxtTipo->setText(lookups_.OccurrenceTypeName(txtTipo->text()));
    lblTxtStatus->setText(lookups_.OccurrenceStatusName(txtStatus->text()));
    lblNomeEmpresa->setText(lookups_.SuiteCompanyName(txtEmpresa->text(), QStringLiteral("A")));
    lblTxtUnidade->setText(lookups_.UnitName(txtEmpresa->text(), txtUnidade->text(), QStringLiteral("A")));
    lblTxtAplicacao->setText(lookups_.ApplicationName(txtAplicacao->text(), QStringLiteral("N")));
}

bool frmMovXaOcor::checkDateField(MaskedEdit* field)
{
    // A short date is expanded first. The field is rewritten only when the digits form a real
    // date, so a failed check leaves the typed text in place for correction.
    const QString digits = ExpandShortDate(field->digits());
    if (digits.isEmpty() || !DateFromDigits(digits))
        return warn(field, InvalidDate);
    field->setDigits(digits);
    return true;
}

bool frmMovXaOcor::checkTimeField(MaskedEdit* field)
{
    // The time is padded before the validity test. On failure the typed text stays in the field.
    const QString digits = PaddedTime(field->digits());
    if (!IsValidTime(digits))
        return warn(field, InvalidTime);
    field->setDigits(digits);
    return true;
}

bool frmMovXaOcor::hasTimeEntries(OccurrenceSql::EntryDate kind, const QString& dateDigits)
{
    // Only the kinds that compare against a date use dateDigits; checkNumber calls with Any and
    // passes none. A database error is reported and then counted as entries found, so a check that
    // relies on this call fails rather than passes.
    try {
        return OccurrenceRules::HasTimeEntries(database(), key(), kind, dateDigits, Session().DbKind);
    } catch (const DbError& e) {
        ErrorInfo info = ErrorInfo::From(e);
        info.source = QStringLiteral("Erro verificando apontamentos");
        reportError(info);
        return true;
    }
}

// The registration date as it is stored: minutes past 59 carry into the hour, and into the next day
// from 23:60 on. The checks that compare dates use this one.
QString frmMovXaOcor::storedRegistrationDate() const
{
    const QDateTime stored = Moment(ExpandShortDate(txtCadastro->digits()),
                                                   PaddedTime(txtInicio->digits()));
    // When date and time do not form a valid moment, the raw digits of the date field are
    // returned, so comparing the result with txtCadastro->digits() then shows no carry.
    return stored.isValid() ? stored.date().toString(DateFormat::FieldDate) : txtCadastro->digits();
}

bool frmMovXaOcor::checkRegistrationDate()
{
    if (!checkDateField(txtCadastro))
        return false;
    // The query uses the date after the start time is carried in, so a time of 23:60 tests entries
    // against the following day.
    if (hasTimeEntries(OccurrenceSql::EntryDate::BeforeRegistration, storedRegistrationDate()))
        return warn(txtCadastro, EntriesBeforeRegistration);
    moveAfter(txtCadastro);
    return true;
}

bool frmMovXaOcor::checkRegistrationTime()
{
    // When the time leaves the stored date unchanged, no query is needed, because
    // checkRegistrationDate has already tested that date.
    if (!checkTimeField(txtInicio))
        return false;
    // A time that carries into the next day moves the stored date: its entries are checked again.
    if (storedRegistrationDate() != txtCadastro->digits() &&
        hasTimeEntries(OccurrenceSql::EntryDate::BeforeRegistration, storedRegistrationDate()))
        return warn(txtInicio, EntriesBeforeRegistration);
    moveAfter(txtInicio);
    return true;
}

bool frmMovXaOcor::checkForecastDate()
{
    if (!checkDateField(txtPrevista))
        return false;
    moveAfter(txtPrevista);
    return true;
}

bool frmMovXaOcor::checkForecastTime()
{
    if (!checkTimeField(txtFim))
        return false;
    // With no registration date the check passes, and on Enter it sends the focus back to the
    // registration date.
    if (txtCadastro->isBlank()) {
        if (!validating_)
            txtCadastro->setFocus();
        return true;
    }
    // This comparison uses the raw digits of both fields, not storedRegistrationDate. It runs only
    // when both moments are valid, so an unparsable pair passes.
    const QDateTime registration = Moment(txtCadastro->digits(), txtInicio->digits());
    const QDateTime forecast = Moment(txtPrevista->digits(), txtFim->digits());
    if (registration.isValid() && forecast.isValid() && registration > forecast)
        return warn(txtPrevista, QStringLiteral("Previsão de retorno menor que o cadastramento. Verifique e corrija."));
    moveAfter(txtFim);
    return true;
}

bool frmMovXaOcor::checkServingCompany()
{
    // A blank code fails before NormaliseCode, so padding can never turn blanks into a code that
    // is looked up.
    if (txtEmpresa->text().trimmed().isEmpty())
        return warn(txtEmpresa, QStringLiteral("Código de Empresa inválido. Corrija e tente novamente."));
    const QString company = NormaliseCode(txtEmpresa, 2);
    const std::optional<QString> name = OccurrenceRules::ServingCompanyName(database(), company);
    if (!name)
        return warn(txtEmpresa, QStringLiteral("Empresa não cadastrada, verifique e corrija"));
    lblNomeEmpresa->setText(*name);
    moveAfter(txtEmpresa);
    return true;
}

bool frmMovXaOcor::checkUnit()
{
    if (txtUnidade->text().trimmed().isEmpty())
        return warn(txtUnidade, QStringLiteral("Unidade inválida. Não pode estar em branco"));
    const QString unit = NormaliseCode(txtUnidade, 8);
    // The unit belongs to the serving company, whose field checkServingCompany has already
    // normalised in the save order.
    if (!lookups_.UnitExists(txtEmpresa->text(), unit))
        return warn(txtUnidade, QStringLiteral("Unidade não cadastrada. Verifique e corrija"));
    lblTxtUnidade->setText(lookups_.UnitName(txtEmpresa->text(), unit, QStringLiteral("A")));
    moveAfter(txtUnidade);
    return true;
}

// Three levels. An application that is not allowed at all fails. One without contract data, or one
// belonging to another client company, only draws a warning and passes. A closing value other than
// "FALSE" brings the closing checks: "00000000" fails, a closing date before the stored
// registration date fails, and then the company, unit and application permission must hold.
bool frmMovXaOcor::checkApplication()
{
    if (txtAplicacao->text().trimmed().isEmpty())
        return warn(txtAplicacao, QStringLiteral("Aplicação inválida, não pode ser brancos"));
    const QString application = NormaliseCode(txtAplicacao, 15);
    const QString serving = txtEmpresa->text();
    if (!lookups_.ApplicationAllowed(application, {}, serving, {}))
        return warn(txtAplicacao, QStringLiteral("Aplicação não cadastrada ou sem permissão. Verifique e corrija"));
    if (!lookups_.ApplicationAllowed(application, OccurrenceSql::ApplicationWithContract(serving), serving, {}))
        message(QStringLiteral("Aplicação não possui informações de Contrato/Projeto."), MessageIcon::Warning);
    lblTxtAplicacao->setText(lookups_.ApplicationName(application, QStringLiteral("N")));
    if (!lookups_.ApplicationOfCompany(application, Characters::Left(txtTipoEmpresaInicial->text(), 1),
                                       Sql::PadLeftZeros(txtCodigoEmpresaInicial->text(), 5)))
        message(QStringLiteral("Aplicação informada não é da Empresa."), MessageIcon::Warning);

    const QString closing = lookups_.ApplicationClosingDate(application);
    if (closing != QLatin1String("FALSE")) {
        if (closing == QLatin1String("00000000"))
            return warn(txtAplicacao, QStringLiteral("Aplicação já encerrada, mas sem data de encerramento. "
                                                     "Verifique e corrija"));
        const QDate closedOn = QDate::fromString(closing, DateFormat::DayKey);
        const std::optional<QDate> registered = DateFromDigits(storedRegistrationDate());
        // The comparison needs both dates to parse. An unparsable closing key falls through to the
        // permission test. The message shows characters 6-7, 4-5 and 0-3 of the key, separated by
        // slashes.
        if (registered && closedOn.isValid() && *registered > closedOn)
            return warn(txtAplicacao, QStringLiteral("Aplicação já encerrada para a data da ocorrencia, data de "
                                                     "encerramento %1/%2/%3. Verifique e corrija")
                                          .arg(closing.mid(6, 2), closing.mid(4, 2), closing.left(4)));
        // The permission that involves the unit is checked only for applications with a closing
        // value.
        if (!lookups_.ApplicationAllowed(application, {}, serving,
                                         OccurrenceSql::UnitAllowsApplication(txtUnidade->text())))
            return warn(txtAplicacao, QStringLiteral("Empresa/Unidade/Aplicação não cadastrada ou sem permissão. "
                                                     "Verifique e corrija."));
    }
    moveAfter(txtAplicacao);
    return true;
}

bool frmMovXaOcor::checkType()
{
    if (txtTipo->text().trimmed().isEmpty())
        return warn(txtTipo, QStringLiteral("Tipo de Ocorrência inválida. Não pode estar em branco"));
    const QString type = NormaliseCode(txtTipo, 10);
    const std::optional<QString> description = OccurrenceRules::TypeDescription(database(), type);
    if (!description)
        return warn(txtTipo, QStringLiteral("Tipo de Ocorrência não cadastrada. Verifique e corrija"));
    lblTxtTipo->setText(*description);
    // Only for a new occurrence does passing the type recompute the forecast from the contract,
    // overwriting a forecast typed earlier. In validateAll this runs after the forecast checks, so
    // the recomputed forecast is not checked again there.
    if (cmdIncluir->isEnabled())
        applyResponseDeadline();
    moveAfter(txtTipo);
    return true;
}

// The forecast of a new occurrence: the contract's response hours for the type after the
// registration, in plain clock hours, or two days when the contract sets none.
void frmMovXaOcor::applyResponseDeadline()
{
    const std::optional<qint64> hours =
        OccurrenceRules::ResponseHours(database(), txtAplicacao->text(), txtTipo->text());
    const QDateTime registration = Moment(txtCadastro->digits(), txtInicio->digits());
    // An invalid registration leaves the forecast untouched. The time field is written only when
    // the deadline carries a time.
    if (!registration.isValid())
        return;
    const OccurrenceRules::Deadline deadline = OccurrenceRules::ResponseDeadline(registration, hours);
    txtPrevista->setDigits(deadline.date.toString(DateFormat::FieldDate));
    if (deadline.time)
        txtFim->setDigits(deadline.time->toString(DateFormat::FieldTime));
}

bool frmMovXaOcor::checkStatus()
{
    if (txtStatus->text().trimmed().isEmpty())
        return warn(txtStatus, QStringLiteral("Código de status inválido. Não pode estar em branco."));
    // The status is padded to two before the lookup, and the label takes the description found.
    const QString status = NormaliseCode(txtStatus, 2);
    const std::optional<QString> description = OccurrenceRules::StatusDescription(database(), status);
    if (!description)
        return warn(txtStatus, QStringLiteral("Código do Status não cadastrado. Verifique e corrija"));
    lblTxtStatus->setText(*description);
    moveAfter(txtStatus);
    return true;
}

bool frmMovXaOcor::checkConclusion()
{
    // A blank conclusion is valid and skips both tests. A filled one must be a real date with no
    // entries after it.
    if (!txtConclusao->isBlank()) {
        if (!checkDateField(txtConclusao))
            return false;
        if (hasTimeEntries(OccurrenceSql::EntryDate::AfterConclusion, txtConclusao->digits()))
            return warn(txtConclusao, QStringLiteral("Existem apontamentos na ocorrência para data posterior a "
                                                     "informada. Verifique e corrija."));
    }
    moveAfter(txtConclusao);
    return true;
}

bool frmMovXaOcor::checkResponsible()
{
    if (txtResponsavel->text().trimmed().isEmpty())
        return warn(txtResponsavel, QStringLiteral("Matrícula inválida."));
    // The user code is padded to fifteen, and an inactive user fails like an unknown one.
    const QString user = NormaliseCode(txtResponsavel, 15);
    if (!OccurrenceRules::IsActiveUser(database(), user))
        return warn(txtResponsavel, QStringLiteral("Matrícula não cadastrada ou inativa. Verifique e corrija"));
    moveAfter(txtResponsavel);
    return true;
}

// The checked fields, each with its check on Enter and its check before a save, in the order of the
// save. A new occurrence takes its number at the save instead of having it checked.
QList<frmMovXaOcor::FieldCheck> frmMovXaOcor::fieldChecks() const
{
    // The order matters. checkCompany comes first, so key() rests on a confirmed company. The
    // registration date precedes its time, and the serving company precedes the unit and
    // application checks, which read txtEmpresa.
    return {
        {txtCodigoEmpresaInicial, &frmMovXaOcor::checkCompany, &frmMovXaOcor::checkCompany},
        {txtOcorrencia, &frmMovXaOcor::checkNumber, &frmMovXaOcor::assignNewNumber},
        {txtCadastro, &frmMovXaOcor::checkRegistrationDate, &frmMovXaOcor::checkRegistrationDate},
        {txtInicio, &frmMovXaOcor::checkRegistrationTime, &frmMovXaOcor::checkRegistrationTime},
        {txtPrevista, &frmMovXaOcor::checkForecastDate, &frmMovXaOcor::checkForecastDate},
        {txtFim, &frmMovXaOcor::checkForecastTime, &frmMovXaOcor::checkForecastTime},
        {txtEmpresa, &frmMovXaOcor::checkServingCompany, &frmMovXaOcor::checkServingCompany},
        {txtUnidade, &frmMovXaOcor::checkUnit, &frmMovXaOcor::checkUnit},
        {txtAplicacao, &frmMovXaOcor::checkApplication, &frmMovXaOcor::checkApplication},
        {txtTipo, &frmMovXaOcor::checkType, &frmMovXaOcor::checkType},
        {txtStatus, &frmMovXaOcor::checkStatus, &frmMovXaOcor::checkStatus},
        {txtConclusao, &frmMovXaOcor::checkConclusion, &frmMovXaOcor::checkConclusion},
        {txtResponsavel, &frmMovXaOcor::checkResponsible, &frmMovXaOcor::checkResponsible},
    };
}

// Enter on a field: its check, which moves on when it passes; a field without one just moves on.
void frmMovXaOcor::checkOnEnter(QWidget* field)
{
    // The list is built afresh on each call. The field is matched by pointer, and the first match
    // wins.
    for (const FieldCheck& check : fieldChecks()) {
        if (check.field == field) {
            (this->*check.onEnter)();
            return;
        }
    }
    moveAfter(field);
}

bool frmMovXaOcor::validateAll()
{
    // The rollback restores validating_ on every return, including the early return at the first
    // failing check, which has already focused its field through warn.
    const QScopedValueRollback<bool> marker(validating_, true);
    for (const FieldCheck& check : fieldChecks()) {
        if (!(this->*check.beforeSave)())
            return false;
    }
    return true;
}
