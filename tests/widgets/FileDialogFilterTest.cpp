#include "widgets/QtFileDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The entry the open dialog shows first, read while it is open; the dialog is then cancelled.
QString ShownFilter(const std::function<QString(QtFileDialogService&)>& ask)
{
    QString shown;
    QTimer poll;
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
    EXPECT_EQ(ShownFilter([&](QtFileDialogService& d) { return d.openFileName({}, {}, types); }),
              QStringLiteral("Todos os Arquivos (*.*)"));
}
