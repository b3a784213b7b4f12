/*
 * Builds the raw message bytes handed to the SMTP client. Compose writes the headers, passing
 * names and the subject through the quoting or encoded-word helpers. It then writes either one
 * base64 UTF-8 text part or a multipart/mixed body with one base64 part per attachment. Every line
 * ends with CRLF, and control characters are blanked out of header values before encoding; the
 * blind-copy list feeds only envelopeRecipients.
 */
#include "MailComposer.h"

#include <QLocale>
#include <QMimeDatabase>
#include <QSet>
#include <QStringDecoder>
#include <QUuid>

#include <cstdlib>

namespace {

const QByteArray Crlf = QByteArrayLiteral("\r\n");

// Line breaks and other control characters become blanks: a header value never starts a new header.
QString OneLine(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return out.trimmed();
}

bool PrintableAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// Base64 in lines of 76 characters, each ended by CRLF: 100 bytes give 136 characters, so lines of
// 76 and 60, and the reserve of 136 + 2 + 2 bytes fits exactly.
QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + Crlf;
    return out;
}

QByteArray Mailbox(const QString& name, const QString& address)
{
    const QString display = OneLine(name);
    // With no name the bare address is written; an ASCII name is quoted with its backslashes and
    // quotes escaped, and any other name becomes encoded words.
    if (display.isEmpty())
        return address.toLatin1();
    QByteArray shown;
    if (PrintableAscii(display)) {
        QString quoted = display;
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        shown = '"' + quoted.toLatin1() + '"';
    } else {
        shown = MailComposer::EncodeHeaderText(display);
    }
    return shown + " <" + address.toLatin1() + '>';
}

QByteArray AddressList(const QStringList& addresses)
{
    QByteArray out;
    for (const QString& a : addresses) {
        if (!out.isEmpty())
            out += "," + Crlf + " ";
        out += a.toLatin1();
    }
    return out;
}

// A file name for the Content-Type and Content-Disposition parameters: quoted when ASCII, otherwise in
// the extended (RFC 2231) form.
QByteArray NameParameter(const char* key, const QString& fileName)
{
    const QString name = OneLine(fileName);
    if (PrintableAscii(name)) {
        QString quoted = name;
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        return QByteArray(key) + "=\"" + quoted.toLatin1() + '"';
    }
    // A non-ASCII name is percent-encoded UTF-8, so "é" is written as "%C3%A9".
    return QByteArray(key) + "*=UTF-8''" + name.toUtf8().toPercentEncoding();
}

QByteArray DomainOf(const QString& address)
{
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    return at < 0 ? QByteArrayLiteral("localhost") : address.mid(at + 1).toLatin1();
}

QByteArray DateHeader(const QDateTime& date)
{
    const int offset = date.offsetFromUtc() / 60;
    // The offset in minutes with its sign: three hours behind UTC gives -10800 s, then -180 min,
    // then "-0300".
    const QString zone = QString::asprintf("%c%02d%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
    // The C locale keeps the day and month names in English whatever the system language is.
    return (QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")) + QLatin1Char(' ') + zone).toLatin1();
}

QByteArray BodyText(const QString& body)
{
    // The stored body is padded with blanks to its column width; the padding is no part of the text.
    QString text = body;
    qsizetype end = text.size();
    // isSpace also matches line breaks, so trailing empty lines are removed along with the
    // padding.
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // CR LF and lone CR first become LF, so each break turns into exactly one CRLF; a final CRLF
    // always ends the text.
    return text.toUtf8().replace("\n", Crlf) + Crlf;
}

}  // namespace

QStringList OutgoingMail::envelopeRecipients() const
{
    QStringList out;
    // Duplicates are matched ignoring case, and the first spelling met is kept: "A@x" in to and
    // "a@x" in bcc yield only "A@x".
    QSet<QString> seen;
    for (const QStringList* list : {&to, &cc, &bcc})
        for (const QString& a : *list)
            if (!seen.contains(a.toLower())) {
                seen.insert(a.toLower());
                out << a;
            }
    return out;
}

namespace MailComposer {

QByteArray EncodeHeaderText(const QString& text)
{
    const QString value = OneLine(text);
    if (PrintableAscii(value))
        return value.toLatin1();
    // Each encoded word holds at most 45 bytes of UTF-8 (60 characters of base64), never splitting a
    // character between two words.
    QByteArray out;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += Crlf + " ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < value.size();) {
        // A surrogate pair is taken in one step so its four UTF-8 bytes stay in one word; a high
        // surrogate at the very end is taken alone.
        const qsizetype width = value.at(i).isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        const QByteArray bytes = value.mid(i, width).toUtf8();
        // A character that would push the chunk past 45 bytes starts a new word: with 44 bytes
        // held, a two-byte character flushes first. Each word is then 10 + 60 + 2 = 72 characters.
        if (chunk.size() + bytes.size() > 45)
            flush();
        chunk += bytes;
        i += width;
    }
    flush();
    return out;
}

QByteArray AttachmentType(const OutgoingMail::Attachment& attachment, const QMimeDatabase& types)
{
    const QMimeType mime = types.mimeTypeForFileNameAndData(attachment.fileName, attachment.content);
    const QByteArray type = mime.isValid() ? mime.name().toLatin1() : QByteArray();
    // Only types derived from text/plain get a charset; an unknown type falls back to
    // application/octet-stream.
    if (type.isEmpty() || !mime.inherits(QStringLiteral("text/plain")))
        return type.isEmpty() ? QByteArrayLiteral("application/octet-stream") : type;
    // A text is read in the charset it was written in: UTF-8 when its bytes are that, otherwise the
    // Windows code page the suite's older files use.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(attachment.content);  // decoded only when converted
    return type + (utf8.hasError() ? QByteArrayLiteral("; charset=windows-1252") : QByteArrayLiteral("; charset=UTF-8"));
}

QByteArray Compose(const OutgoingMail& mail, const QDateTime& date)
{
    QByteArray out;
    out += "From: " + Mailbox(mail.fromName, mail.fromAddress) + Crlf;
    // When there are only Cc or Bcc recipients, To holds the empty group, so the header is still
    // present.
    out += "To: " + (mail.to.isEmpty() ? QByteArrayLiteral("undisclosed-recipients:;") : AddressList(mail.to)) + Crlf;
    if (!mail.cc.isEmpty())
        out += "Cc: " + AddressList(mail.cc) + Crlf;
    out += "Subject: " + EncodeHeaderText(mail.subject) + Crlf;
    out += "Date: " + DateHeader(date) + Crlf;
    out += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + DomainOf(mail.fromAddress) + '>' + Crlf;
    out += "MIME-Version: 1.0" + Crlf;

    const QByteArray textHeaders = "Content-Type: text/plain; charset=UTF-8" + Crlf + "Content-Transfer-Encoding: base64" + Crlf;
    if (mail.attachments.empty()) {
        out += textHeaders + Crlf + Base64Lines(BodyText(mail.body));
        return out;
    }

    // The boundary holds "=_", which base64 text never does.
    const QByteArray boundary = "=_part_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + Crlf + Crlf;
    out += "--" + boundary + Crlf + textHeaders + Crlf + Base64Lines(BodyText(mail.body));
    // One MIME database, built on first use, serves every later call.
    static const QMimeDatabase types;
    for (const OutgoingMail::Attachment& a : mail.attachments) {
        out += "--" + boundary + Crlf;
        out += "Content-Type: " + AttachmentType(a, types) + "; " + NameParameter("name", a.fileName) + Crlf;
        out += "Content-Disposition: attachment; " + NameParameter("filename", a.fileName) + Crlf;
        out += "Content-Transfer-Encoding: base64" + Crlf + Crlf;
        out += Base64Lines(a.content);
    }
    out += "--" + boundary + "--" + Crlf;
    return out;
}

}  // namespace MailComposer
