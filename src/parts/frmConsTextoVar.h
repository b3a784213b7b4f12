#pragma once

#include <QDialog>

class FocusHints;
class QPlainTextEdit;
class QPushButton;
struct Services;

// A read-only window showing one text field: the first column of the first row of the caller's
// statement, as stored. The "Em" variant shows control characters (line breaks) as blanks.
class frmConsTextoVar : public QDialog {
    Q_OBJECT
public:
    frmConsTextoVar(Services& services, const QString& title, const QString& sql, QWidget* parent = nullptr);

    // Runs the statement and shows its text; a database error is reported and the window stays.
    void load();
    QString shownText() const;

protected:
    frmConsTextoVar(Services& services, const QString& formName, const QString& title, const QString& sql,
                    bool blankControlChars, QWidget* parent);

private:
    Services& services_;
    QString sql_;
    bool blankControlChars_;
    QPlainTextEdit* txtObservacoes;
    QPushButton* cmdFim;
    FocusHints* focusHints_;
};

class frmConsTextoVarEm : public frmConsTextoVar {
    Q_OBJECT
public:
    frmConsTextoVarEm(Services& services, const QString& title, const QString& sql, QWidget* parent = nullptr);
};
