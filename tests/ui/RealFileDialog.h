#pragma once

#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

// What another program on the workstation reads of a SQLite database file (the sqlite3 shell): its first
// value, trimmed. Closing, it may be the last other connection, which takes the write-ahead log away.
inline QString ReadByAnotherProgram(const QString& file, const QString& sql)
{
    QProcess other;
    other.start(QStringLiteral("sqlite3"), {file, sql});
    EXPECT_TRUE(other.waitForFinished(10000));
    return QString::fromUtf8(other.readAllStandardOutput()).trimmed();
}

// Answers the next dialog of the program's own file dialog service as a user would: once it has listed
// the folder it opened on and every entry has been looked at (name, size, type and icon), it takes
// `answer`, or is cancelled when that is empty. `looked` is set when the dialog was found and answered;
// a dialog that does not come within ten seconds leaves it false.
inline void AnswerNextFileDialog(const QString& answer, bool* looked)
{
    *looked = false;
    auto* poll = new QTimer(qApp);
    const QDeadlineTimer deadline(10000);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (deadline.hasExpired())
                poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (auto* model = dialog->findChild<QFileSystemModel*>()) {
            const QModelIndex root = model->index(dialog->directory().absolutePath());
            WaitUntil([&] { return model->rowCount(root) >= 2; }, 1500);  // a folder dialog lists no files
            for (int r = 0; r < model->rowCount(root); ++r)
                for (int c = 0; c < model->columnCount(root); ++c) {
                    model->data(model->index(r, c, root), Qt::DisplayRole);
                    model->data(model->index(r, c, root), Qt::DecorationRole);
                }
            // The model gathers what it shows on a thread of its own and tells nobody when it is done:
            // a user's look at the dialog, long enough for what that gathering does to the files.
            QTest::qWait(300);
        }
        *looked = true;
        if (answer.isEmpty()) {
            dialog->reject();
        } else {
            // Typed into the file name box, as a user does.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(answer);
            else
                dialog->selectFile(answer);
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
        }
    });
    poll->start(20);
}
