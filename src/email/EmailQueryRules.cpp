/*
 * Checks the typed query period step by step, turning dates into eight digits and hours into four,
 * then reads the user's address and walks the mailbox statement row by row. Each database row
 * becomes a 23-cell grid row through RowCells, and BelongsToUser drops the received mails whose
 * recipient lists do not name the user, so only the rest reach the caller's callback. The report
 * texts are built from a filter that already holds the normalised forms, since PeriodText and the
 * statements join the date and hour digits as they stand.
 */
#include "EmailQueryRules.h"

#include "core/Values.h"
#include "db/Database.h"
#include "db/ResultSet.h"

#include <QRegularExpression>

namespace EmailQueryRules {

namespace {

// An empty text counts as all digits, so callers check emptiness themselves; only the ASCII digits
// 0 to 9 pass.
bool allDigits(const QString& text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The check carries the period as normalised so far, so even on failure the caller sees the
// earlier fields already expanded.
Check fail(Field field, const QString& message, const Period& p)
{
    return Check{field, message, p};
}

QString trimmedRight(QStringView text)
{
    return TrimmedRight(text).toString();
}

// "DD/MM/YYYY HH:MM" of date digits and hour digits ("0000" without an hour).
QString periodMoment(const QString& date, const QString& hour)
{
    // Example: date "05012024" with no hour gives "050120240000", shown as "05/01/2024 00:00".
    const QString d = date + (hour.isEmpty() ? QStringLiteral("0000") : hour);
    return d.mid(0, 2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char('/') + d.mid(4, 4) + QLatin1Char(' ') +
           d.mid(8, 2) + QLatin1Char(':') + d.mid(10, 2);
}

}  // namespace

std::optional<QString> NormalisedHour(const QString& digits)
{
    // Length is checked before padding, so "12345" is refused rather than cut.
    if (digits.isEmpty() || digits.size() > 4 || !allDigits(digits))
        return std::nullopt;
    const QString hour = digits.rightJustified(4, QLatin1Char('0'));
    // Example: "930" pads to "0930", giving hour 9 and minute 30; "2400" fails on the hour and
    // "1260" on the minute.
    if (hour.left(2).toInt() > 23 || hour.mid(2, 2).toInt() > 59)
        return std::nullopt;
    return hour;
}

Check Validate(const Period& typed, Field last)
{
    // Works on a copy: each accepted field is replaced by its normalised form as the checks go on,
    // and the typed input is left as it was.
    Period p = typed;
    // Relies on the order of the Field enumerators matching the screen's order: with last =
    // FromHour the two dates and the initial hour are checked, then the function stops before
    // ToHour.
    const auto reached = [&](Field f) { return int(f) <= int(last); };

    // Initial date.
    std::optional<QDate> from;
    if (!p.fromDate.isEmpty()) {
        const QString digits = ExpandShortDate(p.fromDate);
        // Only an eight-digit expansion is parsed; any other length counts as an invalid date.
        from = digits.size() == 8 ? DateFromDigits(digits) : std::nullopt;
        if (!from)
            return fail(Field::FromDate, InvalidDate, p);
        // The expanded digits replace the typed date, and the later same-day test compares these.
        p.fromDate = digits;
    }
    if (!reached(Field::ToDate))
        return Check{Field::None, {}, p};

    // Final date, not before the initial one.
    std::optional<QDate> to;
    if (!p.toDate.isEmpty()) {
        const QString digits = ExpandShortDate(p.toDate);
        to = digits.size() == 8 ? DateFromDigits(digits) : std::nullopt;
        if (!to)
            return fail(Field::ToDate, InvalidDate, p);
        p.toDate = digits;
        // Compared only when both dates are given; an empty initial date sets no lower limit.
        if (from && *to < *from)
            return fail(Field::ToDate, FinalBeforeInitial, p);
    }
    if (!reached(Field::FromHour))
        return Check{Field::None, {}, p};

    // Initial hour: only with an initial date.
    if (!p.fromHour.isEmpty()) {
        // An hour without its date is refused before the hour itself is checked.
        if (p.fromDate.isEmpty())
            return fail(Field::FromHour, HourWithoutDate, p);
        const std::optional<QString> hour = NormalisedHour(p.fromHour);
        if (!hour)
            return fail(Field::FromHour, InvalidHour, p);
        p.fromHour = *hour;
    }
    if (!reached(Field::ToHour))
        return Check{Field::None, {}, p};

    // Final hour: only with a final date; not before the initial hour on the same day.
    if (!p.toHour.isEmpty()) {
        if (p.toDate.isEmpty())
            return fail(Field::ToHour, HourWithoutDate, p);
        const std::optional<QString> hour = NormalisedHour(p.toHour);
        if (!hour)
            return fail(Field::ToHour, InvalidHour, p);
        p.toHour = *hour;
        // After padding, hours are four-digit strings, so comparing them as text orders them as
        // times ("0930" is after "0815"). The test applies only when both dates are the same day;
        // a later final date allows any final hour.
        if (!p.fromHour.isEmpty() && !p.fromDate.isEmpty() && p.fromDate == p.toDate && p.fromHour > p.toHour)
            return fail(Field::ToHour, InitialHourAfterFinal, p);
    }
    if (!reached(Field::Boxes))
        return Check{Field::None, {}, p};

    // With neither box ticked the statement would have no block to select from.
    if (!p.sent && !p.received)
        return fail(Field::Boxes, NoBox, p);
    return Check{Field::None, {}, p};
}

std::optional<QString> ReadUserAddress(Database& db, const QString& userId)
{
    // Only the first row's first column is used.
    const ResultSet rows = db.readFirst(EmailQuerySql::UserAddress(userId));
    if (rows.isEmpty())
        return std::nullopt;
    // An address that trims to empty comes back as an empty string, not as nothing.
    return rows.value(0, 0).trimmed();
}

bool IsAddressedTo(const QString& address, const QStringList& lists)
{
    const QString wanted = address.trimmed();
    // An empty address matches nothing, not even an empty list entry.
    if (wanted.isEmpty())
        return false;
    for (const QString& list : lists) {
        for (QString entry : list.split(QRegularExpression(QStringLiteral("[;,]")))) {
            const qsizetype open = entry.lastIndexOf(QLatin1Char('<'));
            const qsizetype close = entry.lastIndexOf(QLatin1Char('>'));
            // The part between the last '<' and the last '>' is compared; without a '>' after the
            // '<' the whole entry is compared.
            if (open >= 0 && close > open)
                entry = entry.mid(open + 1, close - open - 1);
            // The whole entry must equal the address, so an address merely contained in a longer
            // one does not match.
            if (entry.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

GridRow RowCells(const RowView& row)
{
    // The enumerators index the columns in the order Block in EmailQuerySql selects them (PARAM,
    // PARAM1, ASSUNTO, DATA, ..., chave1 to chave5); both must stay in step.
    enum { Param, Param1, Subject, Date, Document, Number, Param2, Copy, Attachment1, Attachment2, Key1, Key2, Key3,
           Key4, Key5 };
    const auto v = [&](int c) { return row.view(c); };
    const bool sent = TrimmedRight(v(Param)) == QLatin1String("EN");
    GridRow cells;
    cells[0] = trimmedRight(v(Param));
    cells[1] = trimmedRight(v(Param1));
    cells[2] = trimmedRight(v(Subject));
    cells[3] = EmailQuerySql::ShownMoment(v(Date));
    cells[4] = trimmedRight(v(Document));
    cells[5] = trimmedRight(v(Number));
    cells[6] = trimmedRight(v(Param2));
    cells[7] = trimmedRight(v(Copy));
    cells[8] = trimmedRight(CollapseBackslashes(v(Attachment1).toString()));
    cells[9] = trimmedRight(CollapseBackslashes(v(Attachment2).toString()));
    cells[10] = EmailQuerySql::SortKey(v(Date));
    // Cells 11 to 21 restore the stored columns in the order Body reads them (DE, DENOME, ASSUNTO,
    // DOCUMENTO, NUMERO, PARA, PARANOME, COPIA, COPIAESC, ANEXO1, ANEXO2), undoing the slot swap
    // of sent and received blocks; they stay untrimmed so they equal the stored values.
    cells[11] = v(sent ? Key1 : Param1).toString();
    cells[12] = v(Key2).toString();
    cells[13] = v(Subject).toString();
    cells[14] = v(Document).toString();
    cells[15] = v(Number).toString();
    cells[16] = v(sent ? Param1 : Param2).toString();
    cells[17] = v(Key3).toString();
    cells[18] = v(Copy).toString();
    cells[19] = v(sent ? Param2 : Key1).toString();
    cells[20] = v(Attachment1).toString();
    cells[21] = v(Attachment2).toString();
    // Delivered blocks carry 'EFE' in chave4 and DATAEFE as DATA; waiting blocks carry DATAEFE in
    // chave5. Either way cell 22 holds DATAEFE, which is null for a waiting mail and so becomes
    // NotDelivered.
    const bool delivered = TrimmedRight(v(Key4)) == QLatin1String("EFE");
    const int moment = delivered ? Date : Key5;
    cells[22] = row.isNull(moment) ? EmailQuerySql::NotDelivered : EmailQuerySql::DeliveryKey(v(moment));
    return cells;
}

bool BelongsToUser(const GridRow& cells, const QString& address)
{
    // Cell 0 is the trimmed PARAM; received rows are checked against PARA, COPIA and COPIAESC,
    // narrowing the substring match of the SQL.
    if (cells[0] != QLatin1String("RE"))
        return true;
    return IsAddressedTo(address, {cells[16], cells[18], cells[19]});
}

void ReadMailbox(Database& db, const EmailQuerySql::Filter& filter, const QString& address, const QString& dbKind,
                 const std::function<bool(const GridRow&)>& onRow)
{
    db.readEach(EmailQuerySql::Statement(filter, address, dbKind), [&](const RowView& row) {
        const GridRow cells = RowCells(row);
        // A row left out answers true so reading goes on; a kept row answers with the callback, so
        // false stops the read.
        return !BelongsToUser(cells, address) || onRow(cells);
    });
}

QString ReportTitle(bool sent, bool received)
{
    if (sent && received)
        return QStringLiteral("E-MAILS ENVIADOS E RECEBIDOS");
    return received ? QStringLiteral("E-MAILS RECEBIDOS") : QStringLiteral("E-MAILS ENVIADOS");
}

QString PeriodText(const EmailQuerySql::Filter& f)
{
    const bool from = !f.fromDate.isEmpty();
    const bool to = !f.toDate.isEmpty();
    if (from && to)
        return QStringLiteral("REGISTRO DE: ") + periodMoment(f.fromDate, f.fromHour) + QStringLiteral(" ATÉ ") +
               periodMoment(f.toDate, f.toHour);
    if (from)
        return QStringLiteral("REGISTRO A PARTIR DE: ") + periodMoment(f.fromDate, f.fromHour);
    if (to)
        return QStringLiteral("REGISTRO ATÉ: ") + periodMoment(f.toDate, f.toHour);
    return QStringLiteral("TODOS OS REGISTRO");
}

QString SelectedBy(const EmailQuerySql::Filter& f)
{
    QString text;
    if (!f.from.trimmed().isEmpty())
        text += QStringLiteral(" DE ");
    if (!f.to.trimmed().isEmpty())
        text += QStringLiteral(" PARA ");
    if (!f.subject.trimmed().isEmpty())
        text += QStringLiteral(" ASSUNTO ");
    if (!f.body.trimmed().isEmpty())
        text += QStringLiteral(" MENSAGEM ");
    // With no text filter the result is "SELECIONADO POR " with a single blank; each filter adds
    // its word between blanks, so two filters leave two blanks between their words.
    return QStringLiteral("SELECIONADO POR") + (text.isEmpty() ? QStringLiteral(" ") : text);
}

Headings ReportHeadings(bool sent, bool received)
{
    if (sent && received)
        return {QStringLiteral("DE/PARA"), QStringLiteral("COPIA OCULTA/PARA"), QStringLiteral("RECEBIDO/ENVIADO")};
    if (received)
        return {QStringLiteral("DE"), QStringLiteral("PARA"), QStringLiteral("RECEBIDO")};
    return {QStringLiteral("PARA"), QStringLiteral("COPIA OCULTA"), QStringLiteral("ENVIADO")};
}

}  // namespace EmailQueryRules
