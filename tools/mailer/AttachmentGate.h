#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Which files a queued mail may carry. ANEXO1 and ANEXO2 are paths any user of the module can type, so a
// file is sent only when its real path (links and ".." followed) lies in one of the attachment folders,
// is a regular file of at most MaxBytes, and is neither the mailer's settings nor a configuration or key
// file of the module.
class AttachmentGate {
public:
    static constexpr qint64 MaxBytes = 25 * 1024 * 1024;

    // `roots` are folders whose files may be sent; `protectedFiles` are never sent wherever they lie.
    AttachmentGate(const QStringList& roots, const QStringList& protectedFiles);

    struct Loaded {
        QByteArray content;
        QString refusal;  // why the file is not sent (the mail is given up); empty when it was read
    };
    Loaded read(const QString& path) const;

private:
    bool isProtected(const QString& realPath) const;

    QStringList roots_;
    QStringList protected_;  // real paths
};
