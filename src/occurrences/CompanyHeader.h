#pragma once

#include "db/ResultSet.h"

#include <QWidget>

class Database;
class QLabel;
class QLineEdit;

// The client company at the head of the occurrence screens: its type and code fields
// (`txtTipoEmpresaInicial`, `txtCódigoEmpresaInicial`), their captions, which turn red once the company
// is confirmed, and the company name `lblEmpresa`. The register, the follow-up and the response screens
// share it, with its key rules and its check against the company register.
class CompanyHeader : public QWidget {
    Q_OBJECT
public:
    // TypeAndCode: "Tipo" before the type and "Empresa" before the code (the register);
    // Company: one caption "Empresa" before both fields (the follow-up and response screens).
    enum class Captions { TypeAndCode, Company };

    explicit CompanyHeader(Captions captions, QWidget* parent = nullptr);

    QLineEdit* typeField() const { return txtTipoEmpresaInicial; }
    QLineEdit* codeField() const { return txtCodigoEmpresaInicial; }
    QLabel* nameLabel() const { return lblEmpresa; }

    // The key as the statements take it: the first character of the type (a blank when empty) and
    // the code zero-padded on the left to five digits.
    QString type() const;
    QString code() const;
    // Writes that normalised key back into the fields.
    void normalise();

    // Shows a key given by another screen.
    void setKey(const QString& type, const QString& code, const QString& name);
    // Type "C", code and name emptied, captions back to normal.
    void clear();
    void setEditable(bool editable);
    void setConfirmed(bool confirmed);

    enum class Check { Invalid, Unknown, Found };
    struct Checked {
        Check outcome = Check::Invalid;
        ResultSet company;  // the SUPAEMPR row when found
        QString message;    // the warning to show when not found
    };
    // Normalises the key and looks the company up. Not found: the code becomes "00000" and the name
    // is emptied. Found: the name shows AEMPR_RAZAO_SOCIAL. Database errors are thrown.
    Checked check(Database& db);

signals:
    // The user (or the screen) changed the type or the code.
    void keyEdited();

private:
    QLabel* lblTipo = nullptr;
    QLabel* lblEmpresaCaption;
    QLineEdit* txtTipoEmpresaInicial;
    QLineEdit* txtCodigoEmpresaInicial;
    QLabel* lblEmpresa;
};
