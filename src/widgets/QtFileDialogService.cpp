/*
 * The open, save and folder prompts share one helper, Ask, which runs Qt's non-native QFileDialog
 * modally over the active window with NameOnlyFileIcons as its icon provider. Each public method
 * only picks the accept mode and the file mode. An empty result means the user cancelled.
 */
#include "QtFileDialogService.h"

#include "NameOnlyFileIcons.h"

#include <QApplication>
#include <QFileDialog>

namespace {

// Qt's own dialog (a desktop's native one may open the files it lists, see NameOnlyFileIcons), with
// the types of the files told from their names.
QString Ask(QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode, const QString& caption,
            const QString& folder, const QString& filter, const QString& selectedFilter = {},
            QString* chosenFilter = nullptr)
{
    NameOnlyFileIcons icons;  // outlives the dialog, which keeps a pointer to it
    QFileDialog dialog(QApplication::activeWindow(), caption, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(fileMode);
    // When a folder is being picked, files are not listed at all.
    if (fileMode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    // An empty selectedFilter leaves the dialog's own choice of filter.
    if (!selectedFilter.isEmpty())
        dialog.selectNameFilter(selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // The chosen filter is written only on acceptance; on a cancel the caller's string is left as
    // it was.
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    // value(0) gives an empty string when nothing is selected instead of failing on an empty list.
    return dialog.selectedFiles().value(0);
}

}  // namespace

QString QtFileDialogService::openFileName(const QString& caption, const QString& folder, const QString& filter,
                                          const QString& selectedFilter)
{
    return Ask(QFileDialog::AcceptOpen, QFileDialog::ExistingFile, caption, folder, filter, selectedFilter);
}

QString QtFileDialogService::saveFileName(const QString& caption, const QString& folder, const QString& filter,
                                          const QString& selectedFilter, QString* chosenFilter)
{
    return Ask(QFileDialog::AcceptSave, QFileDialog::AnyFile, caption, folder, filter, selectedFilter, chosenFilter);
}

QString QtFileDialogService::existingFolder(const QString& caption, const QString& folder)
{
    return Ask(QFileDialog::AcceptOpen, QFileDialog::Directory, caption, folder, QString());
}
