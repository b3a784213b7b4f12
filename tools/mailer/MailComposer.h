#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// One mail as it leaves: the envelope and what the message text is built from.
struct OutgoingMail {
    struct Attachment {
        QString fileName;  // the name the receiver sees
        QByteArray content;
    };

    QString fromAddress;
    QString fromName;
    QStringList to;
    QStringList cc;
    QStringList bcc;  // envelope only: never written into the message
    QString subject;
    QString body;     // lines separated by LF
    std::vector<Attachment> attachments;

    // Every envelope recipient once (an address in two lists is sent one copy), in list order.
    QStringList envelopeRecipients() const;
};

class QMimeDatabase;

namespace MailComposer {

// The message text (RFC 5322 with MIME): headers From, To, Cc, Subject, Date, Message-ID, the body as
// UTF-8 text and the attachments, lines ended with CRLF. Header values never carry a line break of their
// own; text beyond ASCII goes out as encoded words.
QByteArray Compose(const OutgoingMail& mail, const QDateTime& date);

// An encoded header value: the text itself when it is printable ASCII, otherwise "=?UTF-8?B?...?="
// words, folded, each within the length the standard allows.
QByteArray EncodeHeaderText(const QString& text);

// An attachment's Content-Type: told from its name and content, application/octet-stream when unknown;
// a text's with the charset it is written in.
QByteArray AttachmentType(const OutgoingMail::Attachment& attachment, const QMimeDatabase& types);

}  // namespace MailComposer
