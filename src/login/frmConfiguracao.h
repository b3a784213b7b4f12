#pragma once

#include <QDialog>

class FocusHints;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;
struct Services;

// Edits a connection configuration file: pick the file, change its four values, save them scrambled.
class frmConfiguracao : public QDialog {
    Q_OBJECT
public:
    explicit frmConfiguracao(Services& services, const QString& programFolder, QWidget* parent = nullptr);

    // The folder whose configuration files are listed.
    void SetFolder(const QString& folder);
    // Reads a file as a double-click in the file list does.
    void OpenFile(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void DriveLocal_Change();
    void FileLocal_DblClick();
    void cmdAltera_Click();
    void fillFiles();
    void registerField(QWidget* control, const QString& hint);
    bool enterPressed(QWidget* field);

    Services& services_;
    QString folder_;
    QString keptFile_;
    QComboBox* DriveLocal;
    QTreeView* DirLocal;
    QFileSystemModel* folders_;
    QListWidget* FileLocal;
    QLineEdit* txtServidor;
    QLineEdit* txtConexao;
    QLineEdit* txtIndicativo;
    QLineEdit* txtRotEsp;
    QPushButton* cmdAltera;
    QPushButton* cmdFim;
    QLabel* lblComentario;
    FocusHints* focusHints_;
};
