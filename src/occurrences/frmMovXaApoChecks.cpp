// The checks of the time-entry screen, one by one on Enter and all of them before a save, and the
// loading of a stored entry into the fields.
#include "frmMovXaApo.h"

#include "OccurrenceSql.h"
#include "core/Dates.h"
#include "core/Characters.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "widgets/MaskedEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

// Shared by checkStart and checkEnd, which refuse a start or end that IsValidTime rejects after
// padding.
const QString InvalidTime = QStringLiteral("Hora inválida. Corrija e tente novamente.");

// Writes the normalised code back into the field, so the field holds the same form that was looked
// up; entry() and the later lookups read it from there.
QString NormaliseCode(QLineEdit* field, int width)
{
    const QString code = Characters::PadRight(StripQuotes(field->text()), width);
    field->setText(code);
    return code;
}

// "YYYYMMDD" as stored by the suite, when it is a date.
std::optional<QDate> StoredDate(const QString& ymd)
{
    // The text is trimmed and parsed with DateFormat::DayKey, and anything that does not parse
    // gives nullopt. checkDate then skips that bound, so a blank application start or close date
    // restricts nothing.
    const QDate date = QDate::fromString(ymd.trimmed(), DateFormat::DayKey);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString Shown(const QDate& date) { return date.toString(DateFormat::Shown); }
// The first two characters are the hours and the next two the minutes, for example "0930" gives
// "09:30"; the length is not checked.
QString ShownTime(const QString& hhmm) { return hhmm.left(2) + QLatin1Char(':') + hhmm.mid(2, 2); }

// Accepts only ASCII digits, commas, dots and minus signs, with at most one comma and a minus only
// in first place. So "1.234,50" and "-2" pass, while "1,2,3" and "5-" fail; checkQuantity then
// refuses values that are not above zero.
bool IsAmountText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return false;
    return t.count(QLatin1Char(',')) <= 1 && t.lastIndexOf(QLatin1Char('-')) <= 0;
}

}  // namespace

// Returns false so that a check can end with return warn(...), and so that the chain in
// validateAll stops at the first failing field with focus left there.
bool frmMovXaApo::warn(QWidget* field, const QString& text)
{
    message(text, MessageIcon::Warning);
    field->setFocus();
    return false;
}

// Remembers the application's start and close dates for checkDate. The Yes/No question about a
// closed application is asked only on Enter; under validateAll or fillLabelsOfLoadedEntry a closed
// application passes without asking.
bool frmMovXaApo::checkApplication()
{
    if (txtAplicacao->text().trimmed().isEmpty())
        return warn(txtAplicacao, QStringLiteral("Aplicação inválida. Não pode estar em branco"));
    const QString application = NormaliseCode(txtAplicacao, 15);
    const std::optional<TimeEntryRules::Application> found = TimeEntryRules::FindApplication(database(), application);
    if (!found) {
        lblDescricaoAplicacao->clear();
        return warn(txtAplicacao, QStringLiteral("Aplicação não cadastrada. Verifique e corrija"));
    }
    lblDescricaoAplicacao->setText(found->description);
    appStartYmd_ = found->startYmd;
    appCloseYmd_ = found->closeYmd;
    if (!validating_ && found->closed) {
        // The stored close date's characters 7–8, 5–6 and 1–4 are rearranged into day/month/year
        // for the question.
        const QString closed = appCloseYmd_.mid(6, 2) + QLatin1Char('/') + appCloseYmd_.mid(4, 2) + QLatin1Char('/') +
                               appCloseYmd_.left(4);
        const MessageAnswer answer = ShowMessage(
            services(),
            QStringLiteral("Atenção!!! A Aplicação foi encerrada em %1. \n\rDeseja prosseguir?").arg(closed),
            MessageIcon::Warning, MessageButtons::YesNo, QStringLiteral("ATENÇÃO!!!"));
        if (answer != MessageAnswer::Yes) {
            txtAplicacao->setFocus();
            return false;
        }
    }
    setConfirmed(lblAplicacaoCaption, true);
    moveAfter(txtAplicacao);
    return true;
}

// Runs first in checkOccurrence, so a refused occurrence leaves no client, serving company or
// registration date from an earlier one for checkResource, checkDate and entry().
void frmMovXaApo::clearOccurrenceState()
{
    lblDescOcorrencia->clear();
    lblDescEmpresa->clear();
    lblDescCodigoEmp->clear();
    clientType_.clear();
    clientCode_.clear();
    servingCompany_.clear();
    registrationDate_.reset();
}

// The lookup uses the application text as checkApplication padded it. For a concluded occurrence
// the labels and remembered fields are filled and the caption is confirmed before the refusal, so
// the screen still shows whose occurrence it is.
bool frmMovXaApo::checkOccurrence()
{
    clearOccurrenceState();
    if (txtOcorrencia->text().trimmed().isEmpty())
        return warn(txtOcorrencia, QStringLiteral("Ocorrência inválida, não pode estar em branco."));
    const QString number = NormaliseCode(txtOcorrencia, 10);
    const std::optional<TimeEntryRules::Occurrence> found =
        TimeEntryRules::FindOccurrence(database(), number, txtAplicacao->text());
    if (!found)
        return warn(txtOcorrencia, QStringLiteral("Ocorrência não cadastrada, verifique e corrija."));
    setConfirmed(lblOcorrenciaCaption, true);
    registrationDate_ = found->registration;
    servingCompany_ = found->servingCompany;
    clientType_ = found->clientType;
    clientCode_ = found->clientCode;
    lblDescOcorrencia->setText(found->description);
    lblDescEmpresa->setText(clientType_ + QLatin1Char('-') + clientCode_ + QLatin1Char(' ') + found->clientShortName);
    lblDescCodigoEmp->setText(servingCompany_ + QLatin1Char(' ') +
                              lookups_.SuiteCompanyName(servingCompany_, QStringLiteral("N")));
    if (found->concluded)
        return warn(txtOcorrencia, QStringLiteral("Ocorrência encerrada, verifique e corrija."));
    moveAfter(txtOcorrencia);
    return true;
}

// The resource is looked up within servingCompany_, which only checkOccurrence sets, so this check
// depends on the occurrence having been checked first. The group unit it remembers is what entry()
// stores when no end time is given.
bool frmMovXaApo::checkResource()
{
    if (txtRecurso->text().trimmed().isEmpty())
        return warn(txtRecurso, QStringLiteral("Código de Recurso inválido, não pode estar em branco."));
    const QString resource = NormaliseCode(txtRecurso, 10);
    const std::optional<TimeEntryRules::Resource> found =
        TimeEntryRules::FindResource(database(), servingCompany_, resource);
    if (!found) {
        lblDescricaoRecurso->clear();
        return warn(txtRecurso,
                    QStringLiteral("Recurso não cadastrado, inativo ou não permite apontamento. Verifique e corrija"));
    }
    lblDescricaoRecurso->setText(found->description);
    groupUnit_ = found->groupUnit;
    // With a blank end the entry is a quantity in the group's unit; with an end it is counted in
    // hours.
    lblUnidMedida->setText(txtFim->isBlank() ? groupUnit_.trimmed() : TimeEntrySql::HourUnit);
    setConfirmed(lblRecursoCaption, true);
    moveAfter(txtRecurso);
    return true;
}

// Up to three bounds apply in turn: the application's start date, its close date and the
// occurrence's registration date. Each is skipped when unknown, and the first one broken gives the
// message.
bool frmMovXaApo::checkDate()
{
    // A short date is expanded before the check. The digits must then come to exactly eight and
    // form a real date, and they are written back expanded.
    const QString digits = ExpandShortDate(txtDataIni->digits());
    const std::optional<QDate> date = DateFromDigits(digits);
    if (digits.size() != 8 || !date)
        return warn(txtDataIni, QStringLiteral("Data inválida. Corrija e tente novamente."));
    txtDataIni->setDigits(digits);
    if (const auto start = StoredDate(appStartYmd_); start && *date < *start)
        return warn(txtDataIni,
                    QStringLiteral("Data de início da aplicação: %1. Corrija e tente novamente.").arg(Shown(*start)));
    if (const auto close = StoredDate(appCloseYmd_); close && *date > *close)
        return warn(txtDataIni, QStringLiteral("Data de encerramento da aplicação: %1. Corrija e tente novamente.")
                                    .arg(Shown(*close)));
    if (registrationDate_ && *date < *registrationDate_)
        return warn(txtDataIni, QStringLiteral("Data de cadastramento da ocorrência: %1. Corrija e tente novamente.")
                                    .arg(Shown(*registrationDate_)));
    setConfirmed(lblDataCaption, true);
    moveAfter(txtDataIni);
    return true;
}

// origin_ is cleared first so that a refused start leaves no origin from before. On Enter, a
// stored entry found at this start is loaded into the fields; if the typed start lies inside an
// entry, loading it replaces the typed start with that entry's own start.
bool frmMovXaApo::checkStart()
{
    origin_.clear();
    const QString start = PaddedTime(txtInicio->digits());
    if (!IsValidTime(start))
        return warn(txtInicio, InvalidTime);
    txtInicio->setDigits(start);
    const QString taken =
        QStringLiteral("Já existe apontamento em Ocorrências para as %1. Corrija e tente novamente.").arg(ShownTime(start));
    const QString dbKind = Session().DbKind;
    TimeEntrySql::Entry typed = entry();
    // The entry is built from the current fields, so application, occurrence, resource and date
    // must already hold their checked values.
    origin_ = TimeEntryRules::OriginAtStart(database(), typed, dbKind);
    // The other module's entries refuse the start; those of any other origin do not.
    if (origin_ == QLatin1String("LOM"))
        return warn(txtInicio, taken);

    const TimeEntryRules::OwnEntry own = TimeEntryRules::OccurrenceEntryAtStart(database(), typed, dbKind);
    // No entry of this screen's table covers the start, so a new one can be added here.
    if (own.row.isEmpty()) {
        setButtons(Buttons::NewEntry);
    } else if (validating_) {
        // Saving a new entry where one starts already, or inside one, is an overlap; a change of the
        // entry at this start is not.
        if (inserting_ || !own.startsThere)
            return warn(txtInicio, taken);
    } else {
        loadEntry(own.row, false);
        if (!own.startsThere)
            message(taken, MessageIcon::Warning);
        setButtons(Buttons::LoadedEntry);
    }
    setConfirmed(lblInicioCaption, true);
    moveAfter(txtInicio);
    return true;
}

// A blank end puts the entry in quantity mode and always passes. Otherwise the times are compared
// as HHMM integers, so "0930" against "1000" is 930 < 1000 and passes, while an equal end is
// refused.
bool frmMovXaApo::checkEnd()
{
    if (txtFim->isBlank()) {
        txtFim->clear();
        lblUnidMedida->setText(groupUnit_.trimmed());
        moveAfter(txtFim);
        return true;
    }
    lblUnidMedida->setText(TimeEntrySql::HourUnit);
    const QString end = PaddedTime(txtFim->digits());
    if (!IsValidTime(end))
        return warn(txtFim, InvalidTime);
    txtFim->setDigits(end);
    const QString start = PaddedTime(txtInicio->digits());
    if (end.toInt() <= start.toInt())
        return warn(txtFim, QStringLiteral("Hora de encerramento deverá ser maior que a inicial. Verifique e corrija."));
    // The entry counts as a change when saving through Alterar, or, on Enter, when the Incluir
    // button is disabled; this is passed to EndOverlaps.
    const bool changing = validating_ ? !inserting_ : !cmdIncluir->isEnabled();
    if (TimeEntryRules::EndOverlaps(database(), entry(), changing, Session().DbKind))
        return warn(txtFim, QStringLiteral("Já existe apontamento para as %1. Corrija e tente novamente.")
                                .arg(ShownTime(end)));
    // With a time range the quantity is derived from the range, which is why checkQuantity skips
    // its own test when an end is given.
    txtQuantidade->setText(
        FormatPattern(TimeEntryRules::DurationHours(start, end), QStringLiteral("###,##0.00")).trimmed());
    moveAfter(txtFim);
    return true;
}

bool frmMovXaApo::checkQuantity()
{
    if (!txtFim->isBlank()) {
        moveAfter(txtQuantidade);
        return true;
    }
    // Only a quantity typed without an end time is checked. It must pass IsAmountText and then
    // parse to more than zero.
    if (!IsAmountText(txtQuantidade->text()))
        return warn(txtQuantidade, QStringLiteral("Valor inválido. Verifique e corrija"));
    const Currency quantity = ParseAmount(txtQuantidade->text().trimmed(), QStringLiteral(","));
    if (quantity <= Currency())
        return warn(txtQuantidade, QStringLiteral("Quantidade inválida. Verifique e corrija"));
    moveAfter(txtQuantidade);
    return true;
}

bool frmMovXaApo::checkActivity()
{
    if (txtAtividade->text().trimmed().isEmpty())
        return warn(txtAtividade, QStringLiteral("Código de Atividade inválido, não pode ser brancos"));
    // Activity codes are normalised to a width of three before the lookup.
    const QString activity = NormaliseCode(txtAtividade, 3);
    const std::optional<QString> description =
        TimeEntryRules::ActivityDescription(database(), activity, Session().DbKind);
    if (!description) {
        lblDescricaoAtiv->clear();
        return warn(txtAtividade, QStringLiteral("Atividade não cadastrada. Verifique e corrija"));
    }
    lblDescricaoAtiv->setText(*description);
    moveAfter(txtAtividade);
    return true;
}

// Quotes are stripped from the description before anything is checked. validating_ stays true only
// while the checks run, and the rollback restores its earlier value. inserting_ tells checkStart
// and checkEnd whether an entry at the same start is an overlap. The order matters: the
// application gives the date bounds, the occurrence gives the serving company for the resource,
// and the resource gives the unit that entry() uses.
bool frmMovXaApo::validateAll(bool inserting)
{
    txtDescricao->setText(StripQuotes(txtDescricao->text()));
    const QScopedValueRollback<bool> validating(validating_, true);
    inserting_ = inserting;
    return checkApplication() && checkOccurrence() && checkResource() && checkDate() && checkStart() && checkEnd() &&
           checkQuantity() && checkActivity();
}

// Builds the key and values of a write from the fields and the state the checks remembered. A
// blank end gives BlankEnd and the group unit; a given end gives the padded end time and the hour
// unit.
TimeEntrySql::Entry frmMovXaApo::entry() const
{
    TimeEntrySql::Entry e;
    e.clientType = clientType_;
    e.clientCode = clientCode_;
    e.number = txtOcorrencia->text();
    e.servingCompany = servingCompany_;
    e.application = txtAplicacao->text();
    e.resource = txtRecurso->text();
    e.date = txtDataIni->digits();
    e.start = PaddedTime(txtInicio->digits());
    e.end = txtFim->isBlank() ? TimeEntrySql::BlankEnd : PaddedTime(txtFim->digits());
    e.quantitySql = PositiveAmountToSql(ParseAmount(txtQuantidade->text().trimmed(), QStringLiteral(",")));
    e.unit = txtFim->isBlank() ? groupUnit_ : TimeEntrySql::HourUnit;
    e.activity = txtAtividade->text();
    e.description = StripQuotes(txtDescricao->text());
    e.userId = Session().UserId;
    return e;
}

// A stored entry (a HORASRECOCOR row, or a row of the walk with its application) into the fields;
// the checks then fill the labels beside them.
void frmMovXaApo::loadEntry(const ResultSet& rows, bool withApplication)
{
    // Only the first row is read. checkStart passes false because the application is already on
    // the screen; the walk passes true because the neighbouring entry may belong to another
    // application.
    const auto value = [&](QStringView column) { return rows.value(0, column); };
    if (withApplication)
        txtAplicacao->setText(value(u"Aplicacao"));
    clientType_ = value(u"TipoEmpresa");
    clientCode_ = value(u"CodigoEmpresa");
    txtOcorrencia->setText(value(u"Ocorrencia"));
    txtRecurso->setText(value(u"Recurso"));
    txtDescricao->setText(TrimmedRight(value(u"Descricao")).toString());
    txtAtividade->setText(value(u"Atividade"));
    txtDataIni->setDigits(DateDigits(value(u"Dataini")));
    txtInicio->setDigits(value(u"Inicio"));
    // A stored end that is only blanks clears the end field, which puts the screen in quantity
    // mode.
    if (value(u"Fim").trimmed().isEmpty())
        txtFim->clear();
    else
        txtFim->setDigits(value(u"Fim"));
    // Stored quantities are parsed with the dot and shown in the grouped pattern that typed
    // quantities use.
    txtQuantidade->setText(
        FormatPattern(ParseAmount(value(u"Quantidade"), QStringLiteral(".")), QStringLiteral("#,##0.00")).trimmed());
    lblUnidMedida->setText(value(u"UnidMedida").trimmed());
    origin_ = TimeEntrySql::OwnOrigin;
    fillLabelsOfLoadedEntry();
}

void frmMovXaApo::fillLabelsOfLoadedEntry()
{
    // The checks run with validating_ set, so a closed application asks nothing. Their results are
    // ignored, but any that fail still show their warning. Date, times and quantity are not
    // checked again.
    const QScopedValueRollback<bool> validating(validating_, true);
    checkApplication();
    checkOccurrence();
    checkResource();
    checkActivity();
    if (!txtFim->isBlank())
        lblUnidMedida->setText(TimeEntrySql::HourUnit);
    // The snapshot is taken after the checks have normalised the codes; cmdExcluir deletes this
    // snapshot, whatever is typed afterwards.
    loaded_ = entry();
}
