/*
 * Tests QtFileDialogService against the real modal QFileDialog. The service call blocks in the
 * dialog's own event loop, while a 20 ms QTimer finds the active modal QFileDialog, reads or sets
 * its name filter, and cancels or accepts it.
 */
#include "widgets/QtFileDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The entry the open dialog shows first, read while it is open; the dialog is then cancelled.
QString ShownFilter(const std::function<QString(QtFileDialogService&)>& ask)
{
    QString shown;
    QTimer poll;
    // This runs inside the dialog's event loop, because ask does not return until the dialog
    // closes. reject() makes the call return an empty string.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->selectedNameFilter();
            dialog->reject();
        }
    });
    poll.start(20);
    QtFileDialogService dialogs;
    EXPECT_EQ(ask(dialogs), QString());
    return shown;
}

}  // namespace

TEST(FileDialogFilterTest, TheDialogsShowTheChosenFileTypeFirst)
{
    const QString types = QStringLiteral("Todos os Arquivos (*.*);;Arquivos Texto(*.txt)");
    const QString text = QStringLiteral("Arquivos Texto(*.txt)");
    EXPECT_EQ(ShownFilter([&](QtFileDialogService& d) { return d.saveFileName({}, {}, types, text); }), text);
    EXPECT_EQ(ShownFilter([&](QtFileDialogService& d) { return d.openFileName({}, {}, types, text); }), text);
    // When no type is chosen, the dialog shows the first filter in the list.
    EXPECT_EQ(ShownFilter([&](QtFileDialogService& d) { return d.openFileName({}, {}, types); }),
              QStringLiteral("Todos os Arquivos (*.*)"));
}

// The save dialog tells which file type the user left selected, which may name the kind of file.
TEST(FileDialogFilterTest, TheSaveDialogTellsTheFileTypeTheUserChose)
{
    const QString types = QStringLiteral("Arquivos Texto(*.txt);;Planilha do Excel (*.xlsx)");
    const QString workbook = QStringLiteral("Planilha do Excel (*.xlsx)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("consulta"));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The poll waits until the dialog is visible before filling it. The timer is then stopped
        // so the dialog is filled only once.
        if (dialog && dialog->isVisible()) {
            poll.stop();
            dialog->selectNameFilter(workbook);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("consulta"));
            // Queued, so accept runs after this timeout handler has returned.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);  // the button OK
        }
    });
    poll.start(20);
    QtFileDialogService dialogs;
    QString chosen;
    // The returned path is the typed name in the given folder with no suffix added, even though
    // the workbook filter is selected. chosen receives that filter.
    EXPECT_EQ(dialogs.saveFileName({}, dir.path(), types, QStringLiteral("Arquivos Texto(*.txt)"), &chosen), path);
    EXPECT_EQ(chosen, workbook);
}
