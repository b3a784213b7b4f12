#pragma once

#include "TimeEntryRules.h"
#include "TimeEntrySql.h"
#include "parts/CodeLookups.h"
#include "widgets/ChildScreen.h"
#include "widgets/GridOwner.h"
#include "widgets/RecordButtons.h"

#include <QDate>
#include <QList>

#include <optional>

class ResultSet;

// The time spent by the resources of the serving company on the occurrences of a contract: one entry
// per resource, day and start, either a time range or a quantity in the unit of the resource's group,
// kept in the occurrence's table and in the suite's time-entry table alike.
class frmMovXaApo : public ChildScreen, private RecordButtons, public GridOwner {
    Q_OBJECT
public:
    explicit frmMovXaApo(Services& services, QWidget* parent = nullptr);

    bool load() override;

protected:
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool f3Pressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Buttons { AllOff, NewEntry, LoadedEntry };

    // Layout, keys and buttons (frmMovXaApo.cpp)
    void buildControls();
    void registerHints();
    void connectControls();
    void setButtons(Buttons state);
    void moveAfter(QWidget* field);
    void fieldEntered(QWidget* field);
    void fieldLeft(QWidget* field);
    void setConfirmed(QLabel* caption, bool confirmed);
    bool f4Pressed(QWidget* field);

    // The field checks (frmMovXaApoChecks.cpp)
    bool checkApplication();
    bool checkOccurrence();
    bool checkResource();
    bool checkDate();
    bool checkStart();
    bool checkEnd();
    bool checkQuantity();
    bool checkActivity();
    bool validateAll(bool inserting);
    bool warn(QWidget* field, const QString& text);
    void clearOccurrenceState();
    TimeEntrySql::Entry entry() const;
    void loadEntry(const ResultSet& rows, bool withApplication);
    void fillLabelsOfLoadedEntry();

    // The grid, the walk and the writes (frmMovXaApoWrites.cpp)
    void refreshGrid();
    void grdconsulta_HeaderClick(int col);
    void grdconsulta_DblClick(int row);
    void navigate(TimeEntrySql::Direction direction);
    void cmdIncluir_Click();
    void cmdAlterar_Click();
    void cmdExcluir_Click();
    void cmdLimpar_Click();
    void save(bool inserting);

    CodeLookups lookups_;
    bool validating_ = false;
    bool inserting_ = false;  // what the save validation checks for
    bool sortToggle_ = false;

    // Remembered by the checks, used by the writes.
    QString appStartYmd_;
    QString appCloseYmd_;
    QString clientType_;
    QString clientCode_;
    QString servingCompany_;
    std::optional<QDate> registrationDate_;
    QString groupUnit_ = TimeEntrySql::BlankEnd;
    QString origin_;
    // The entry on the screen as it was loaded: a delete removes this one, whatever was typed since.
    std::optional<TimeEntrySql::Entry> loaded_;

    QLabel* lblAplicacaoCaption;
    QLabel* lblOcorrenciaCaption;
    QLabel* lblRecursoCaption;
    QLabel* lblDataCaption;
    QLabel* lblInicioCaption;

    QLineEdit* txtAplicacao;
    QLabel* lblDescricaoAplicacao;
    QLineEdit* txtOcorrencia;
    QLabel* lblDescOcorrencia;
    QLabel* lblDescEmpresa;
    QLabel* lblDescCodigoEmp;
    QLineEdit* txtRecurso;
    QLabel* lblDescricaoRecurso;
    MaskedEdit* txtDataIni;
    MaskedEdit* txtInicio;
    MaskedEdit* txtFim;
    QLineEdit* txtQuantidade;
    QLabel* lblUnidMedida;
    QLineEdit* txtAtividade;
    QLabel* lblDescricaoAtiv;
    QLineEdit* txtDescricao;
    QLabel* lblTotalHoras;
    QLabel* lblTotalQtd;

    QList<QWidget*> enterPath_;
};
