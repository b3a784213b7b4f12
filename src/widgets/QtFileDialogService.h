/*
 * Declares the QFileDialog-based FileDialogService; each method answers the chosen path, or an
 * empty string when the user cancels.
 */
#pragma once

#include "core/Services.h"

// The desktop's file dialogs.
class QtFileDialogService : public FileDialogService {
public:
    QString openFileName(const QString& caption, const QString& folder, const QString& filter,
                         const QString& selectedFilter = {}) override;
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter,
                         const QString& selectedFilter = {}, QString* chosenFilter = nullptr) override;
    QString existingFolder(const QString& caption, const QString& folder) override;
};
