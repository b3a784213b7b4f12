#pragma once

#include <QDateTime>
#include <QString>

// The one writer of the suite's e-mail queue (GRLAEVML): every screen that sends a mail inserts its row
// through here, so that every column is stored at its width and in the form the delivery component and
// the e-mail query read.
namespace EmailQueueSql {

inline constexpr int AddressCharacters = 50;     // DE
inline constexpr int NameCharacters = 40;        // DENOME, PARANOME
inline constexpr int ListCharacters = 250;       // PARA, COPIAESC, COPIA
inline constexpr int SubjectCharacters = 80;     // ASSUNTO
inline constexpr int BodyCharacters = 2000;      // MENSAGEM
inline constexpr int AttachmentCharacters = 150; // ANEXO1, ANEXO2
inline constexpr int DocumentCharacters = 10;    // DOCUMENTO, NUMERO

// One queued mail as the screens fill it. Texts are taken as they are and stored cut or blank-padded to
// their columns, apostrophes replaced by blanks; an empty value is stored as its full width of blanks.
struct Row {
    QString from;         // DE
    QString fromName;     // DENOME
    QString to;           // PARA
    QString bcc;          // COPIAESC
    QString cc;           // COPIA
    QString subject;      // ASSUNTO
    QString body;         // MENSAGEM; line breaks are single LF characters
    QString attachment1;  // ANEXO1: a full path between double quotes, or empty
    QString attachment2;  // ANEXO2
    QDateTime queuedAt;   // DATAENVIO, stored with the seconds 00
};

// A path as the queue and the registration rows keep it: trimmed and between double quotes.
QString QuotedPath(const QString& path);

// The attachment column's literal: on SYBASEANY every backslash doubled, then cut or padded to 150,
// apostrophes kept (the path names a file).
QString StoredAttachment(const QString& attachment, const QString& dbKind);

// "INSERT INTO GRLAEVML( DE, ..., DATAEFE) VALUES (...)" with DATAEFE NULL (not yet delivered).
QString Insert(const Row& row, const QString& dbKind);

}  // namespace EmailQueueSql
