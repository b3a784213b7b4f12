/*
 * Declares the commercial-action screen on top of ChildScreen, with the record buttons mixed in
 * privately and GridOwner as a further base. Its methods are spread over three sources: layout and
 * key handling, the checks with the grid and the walk between clients, and the writes. They share
 * the widget pointers, the Enter path and key-field lists, the sort toggle and validating_, which
 * the nested checks set so that the focus stays where it is and a found row is not loaded.
 */
#pragma once

#include "CommercialActionRules.h"
#include "CommercialActionSql.h"
#include "parts/CodeLookups.h"
#include "widgets/ChildScreen.h"
#include "widgets/GridOwner.h"
#include "widgets/RecordButtons.h"

#include <QList>

#include <functional>

// Only referenced by showRow, so a declaration is enough here.
class ResultSet;

// The commercial actions of a client: the list of its actions, and one action (serving company and
// unit, action type, promoter, period, sales family and observation) registered, changed or deleted.
class frmMovXaAcc : public ChildScreen, private RecordButtons, public GridOwner {
    Q_OBJECT
public:
    explicit frmMovXaAcc(Services& services, QWidget* parent = nullptr);

    bool load() override;

protected:
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The write buttons' states. The state is held only in the buttons' enabled flags and is read
    // back by buttons().
    enum class Buttons { AllOff, NewAction, Loaded };

    // Layout and keys (frmMovXaAcc.cpp)
    void buildControls();
    QTextEdit* buildObservation(QWidget* parent);
    void registerHints();
    void connectControls();
    QLayout* buildButtons();
    void setButtons(Buttons state);
    Buttons buttons() const;
    void moveAfter(QWidget* field);
    void fieldEntered(QWidget* field, Qt::FocusReason reason);
    void fieldLeft(QWidget* field);
    void observationEnter();
    void setConfirmed(QWidget* field, bool confirmed);

    // The checks, the grid and the walk between clients (frmMovXaAccChecks.cpp)
    bool checkClient();
    bool checkServingCompany();
    bool checkUnit();
    bool checkActionType();
    bool checkPromoter();
    bool checkStartDate();
    bool checkEndDate();
    bool checkFamily();
    bool checkParty(QLineEdit* type, QLineEdit* code, QLabel* name, bool client);
    bool validateAll();
    // Runs the check with validating_ set and then restores the previous value, so nested calls do
    // not end an outer silent run early.
    bool validating(const std::function<bool()>& check);
    bool warn(QWidget* field, const QString& text);
    void refreshGrid();
    void grdconsulta_HeaderClick(int col);
    void grdconsulta_DblClick(int row);
    void showRow(const ResultSet& rows);
    void loadObservation();
    void navigate(CommercialActionSql::Direction direction);
    void cmdLimpar_Click();

    // Writes (frmMovXaAccWrites.cpp)
    void cmdIncluir_Click();
    void cmdAlterar_Click();
    void cmdExcluir_Click();
    void save(bool inserting);
    CommercialActionSql::Key key() const;
    CommercialActionSql::Record record() const;
    QStringList observationPieces();

    CodeLookups lookups_;
    // Set while checks run silently: moveAfter does nothing, and the checks skip refreshing the
    // grid and showing a found row.
    bool validating_ = false;
    // The sort direction state handed to SortGridByToggle on each header click.
    bool sortToggle_ = false;

    QLineEdit* txtTipoEmpresaInicial;
    QLineEdit* txtCodigoEmpresaInicial;
    QLabel* lblCodigoEmpresaInicial;
    QLabel* lblEmpresa;
    QLineEdit* txtCodigoEmp;
    QLabel* lblCodigoEmp;
    QLabel* lblNomeCodigoEmp;
    QLineEdit* txtUnidade;
    QLabel* lblUnidade;
    QLabel* lblDescUnidade;
    QLineEdit* txtTipoAcao;
    QLabel* lblGrupo;
    QLabel* lblDescricaoGrupo;
    QLineEdit* txtTipoEmpresa;
    QLineEdit* txtCodigoEmpresa;
    QLabel* lblCodigoEmpresa;
    QLabel* lblPromotor;
    MaskedEdit* txtDataIni;
    MaskedEdit* txtDataFim;
    QLabel* lblDataIni;
    QLabel* Label2;
    QLineEdit* txtFamiliaV;
    QLabel* Label4;
    QLabel* lblFamiliaV;
    QTextEdit* txtObservacoes;

    // The eight fields Enter walks, and the seven key fields whose entry undoes a confirmation.
    QList<QWidget*> enterPath_;
    QList<QWidget*> keyFields_;
};
