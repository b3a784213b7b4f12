/*
 * Declares the occurrence register screen. It is a ChildScreen with private record-button helpers
 * and a grid owner. A Buttons state decides which actions are enabled, and a table of FieldCheck
 * entries ties each field to member-function checks for Enter and for saving. The widget pointers
 * are filled once when the screen is built and then read by every handler. The header's key fields
 * are borrowed from companyHeader_.
 */
#pragma once

#include "CompanyHeader.h"
#include "OccurrenceRules.h"
#include "OccurrenceSql.h"
#include "parts/CodeLookups.h"
#include "parts/SummaryFileRules.h"
#include "widgets/ChildScreen.h"
#include "widgets/GridOwner.h"
#include "widgets/RecordButtons.h"

#include <QList>

// Forward declarations suffice: these types are used only through pointers and references here.
class OccurrenceEntryScreen;
class ResultSet;

// The occurrence register: a client company with its summary and the list of its occurrences, and
// one occurrence with its observations registered, changed or deleted.
class frmMovXaOcor : public ChildScreen, private RecordButtons, public GridOwner {
    Q_OBJECT
public:
    // The parent defaults to none.
    explicit frmMovXaOcor(Services& services, QWidget* parent = nullptr);

    bool load() override;

protected:
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool f3Pressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Screen states that setButtons maps to the enabled buttons.
    enum class Buttons { AllOff, NewOccurrence, OpenLoaded, ConcludedLoaded, AfterInsert };

    // Layout (frmMovXaOcor.cpp)
    void buildControls();
    QWidget* buildCompanyBlock();
    QWidget* buildOccurrenceBlock();
    QLayout* buildButtons();
    void setButtons(Buttons state);
    void moveAfter(QWidget* field);
    void fieldLeft(QWidget* field);
    void keyFieldEntered();

    // Company, header, counters, grid, navigation (frmMovXaOcorCompany.cpp)
    bool checkCompany();
    void normaliseCompanyKey();
    void fillHeader(const ResultSet& company);
    void clearHeader();
    void clearOccurrence();
    void companyKeyEdited();
    void refreshCounters();
    void resetCounters();
    void refreshGrid();
    void grdconsulta_HeaderClick(int col);
    void grdconsulta_DblClick(int row);
    void navigate(OccurrenceSql::Direction direction);
    void cmdLimpar_Click();
    void setCompanyLabelsConfirmed(bool confirmed);
    // Acompanhamento and Resposta: the child screen for the loaded occurrence, this one disabled until
    // it closes.
    void openEntryScreen(OccurrenceEntryScreen* child);
    // Email: the occurrence e-mail for the loaded occurrence, this one disabled until it closes.
    void openEmail();
    // The occurrence as the fields show it, for the e-mails' summary files.
    SummaryFileRules::Occurrence emailFacts() const;

    // The occurrence and the field checks (frmMovXaOcorChecks.cpp)
    using Check = bool (frmMovXaOcor::*)();
    // One field with the member check run when Enter is pressed on it and the one run before
    // saving.
    struct FieldCheck {
        QWidget* field;
        Check onEnter;
        Check beforeSave;
    };
    QList<FieldCheck> fieldChecks() const;
    void checkOnEnter(QWidget* field);
    bool checkNumber();
    bool assignNewNumber();
    void prepareNewOccurrence();
    void loadOccurrence(const ResultSet& rows);
    bool checkRegistrationDate();
    bool checkRegistrationTime();
    bool checkForecastDate();
    bool checkForecastTime();
    bool checkServingCompany();
    bool checkUnit();
    bool checkApplication();
    bool checkType();
    bool checkStatus();
    bool checkConclusion();
    bool checkResponsible();
    bool checkDateField(MaskedEdit* field);
    bool checkTimeField(MaskedEdit* field);
    void applyResponseDeadline();
    bool hasTimeEntries(OccurrenceSql::EntryDate kind, const QString& dateDigits = {});
    bool validateAll();
    bool warn(QWidget* field, const QString& text);

    // Writes (frmMovXaOcorWrites.cpp)
    void cmdIncluir_Click();
    void cmdAlterar_Click();
    void cmdExcluir_Click();
    OccurrenceSql::Key key() const;
    OccurrenceSql::Record record() const;
    QStringList observationPieces();
    void save(bool inserting);
    bool written(OccurrenceRules::Written outcome);
    QString storedRegistrationDate() const;

    // Built with a callback that can ask the main window to close.
    CodeLookups lookups_;
    // While true, moveAfter leaves the focus where it is.
    bool validating_ = false;
    bool sortToggle_ = false;

    // Company block
    CompanyHeader* companyHeader_;
    // Owned by companyHeader_, not created by this class.
    QLineEdit* txtTipoEmpresaInicial;
    QLineEdit* txtCodigoEmpresaInicial;
    QLabel* lblEmpresa;
    QLabel* lblTotalOcorrencias;
    QLabel* lblTotalPendentes;
    QLabel* lblTotalEmAtraso;
    QLabel* lblTotalConcluidas;
    QLabel* lblAcaoComercial;
    QLabel* lblEndereco;
    QLabel* lblCNPJ;
    QLabel* lblCodRepresentante;
    QLabel* lblDescRepresentante;
    QLabel* lblEmpPedido;
    QLabel* lblUltPedido;
    QLabel* lblEmpNF;
    QLabel* lblUltNotaF;
    QLabel* lblDataCadastro;
    QLabel* lblDataAtu;
    QLabel* lblStatus;

    // Occurrence block
    QLineEdit* txtOcorrencia;
    QLineEdit* txtDescricao;
    MaskedEdit* txtCadastro;
    MaskedEdit* txtInicio;
    MaskedEdit* txtConclusao;
    QLineEdit* txtEmpresa;
    QLabel* lblNomeEmpresa;
    QLineEdit* txtUnidade;
    QLabel* lblTxtUnidade;
    QLineEdit* txtAplicacao;
    QLabel* lblTxtAplicacao;
    QLineEdit* txtTipo;
    QLabel* lblTxtTipo;
    QLineEdit* txtStatus;
    QLabel* lblTxtStatus;
    MaskedEdit* txtPrevista;
    MaskedEdit* txtFim;
    QLineEdit* txtRespOcor;
    QLineEdit* txtResponsavel;
    QTextEdit* txtObservacoes;

    QPushButton* cmdResposta;
    QPushButton* cmdAcompanhamento;
    QPushButton* cmdEmail;

    // Field order that Enter follows; checkOnEnter and moveAfter use it together with
    // txtConclusao.
    QList<QWidget*> enterPath_;
};
