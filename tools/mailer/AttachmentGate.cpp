#include "AttachmentGate.h"

#include "core/ProgramKeys.h"
#include "email/EmailRules.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Reason(const char* what, const QString& path)
{
    return QString::fromLatin1(what) + path;
}

}  // namespace

AttachmentGate::AttachmentGate(const QStringList& roots, const QStringList& protectedFiles) : roots_(roots)
{
    for (const QString& file : protectedFiles) {
        // A file not there yet (a journal SQLite makes while it writes) is known by its folder's real path.
        const QFileInfo info(file);
        const QString real = info.exists() ? info.canonicalFilePath() : QFileInfo(info.absolutePath()).canonicalFilePath();
        if (!real.isEmpty())
            protected_ << (info.exists() ? real : real + QLatin1Char('/') + info.fileName());
    }
}

bool AttachmentGate::isProtected(const QString& realPath) const
{
    const QString name = QFileInfo(realPath).fileName();
    return protected_.contains(realPath) || name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) ||
           name.compare(ProgramKeys::FileName(), Qt::CaseInsensitive) == 0;
}

AttachmentGate::Loaded AttachmentGate::read(const QString& path) const
{
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        return {{}, Reason("attachment not found: ", path)};
    if (isProtected(real))
        return {{}, Reason("attachment refused, a configuration, key or database file: ", path)};
    if (!EmailRules::InsideFolders(real, roots_))
        return {{}, Reason("attachment refused, outside the attachment folders: ", path)};

    // Opened without following a last link and without waiting on a pipe; what was opened is checked
    // again, as a workstation may swap a file of the folder for a link between the check and the open.
    const int fd = ::open(QFile::encodeName(real).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {{}, Reason("attachment cannot be read: ", path)};
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return {{}, Reason("attachment refused, not a regular file: ", path)};
    if (st.st_size > MaxBytes)
        return {{}, Reason("attachment refused, larger than 25 MB: ", path)};
    if (QFileInfo(QStringLiteral("/proc/self/fd/") + QString::number(fd)).symLinkTarget() != real)
        return {{}, Reason("attachment refused, changed while being read: ", path)};

    Loaded loaded;
    loaded.content = file.read(MaxBytes + 1);
    if (loaded.content.size() > MaxBytes)
        return {{}, Reason("attachment refused, larger than 25 MB: ", path)};
    if (file.error() != QFileDevice::NoError)
        return {{}, Reason("attachment cannot be read: ", path)};
    return loaded;
}

