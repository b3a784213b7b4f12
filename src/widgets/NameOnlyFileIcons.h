#pragma once

#include <QFileIconProvider>

// Icons and type names for the file dialogs, told from the names alone. Qt's own provider opens each
// file listed to find its type; opening and closing a shared SQLite database file from this process
// drops the locks by which the session's connection holds it (the operating system keeps one set of
// locks per process and file), after which another program may take the write-ahead log away and the
// session's later writes never reach the database.
class NameOnlyFileIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
