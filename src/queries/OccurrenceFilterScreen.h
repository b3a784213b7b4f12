#pragma once

#include "OccurrenceQueryRules.h"
#include "parts/QueryScreen.h"

#include <span>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;

// What the occurrence query and the occurrence situation share: the ranges of client, occurrence,
// type, responsible user, contract and status with their F2 lists; the boxes of active statuses, of
// situations and of occurrences in progress, with their rules; and the checks of the ranges.
class OccurrenceFilterScreen : public QueryScreen {
    Q_OBJECT
public:
    OccurrenceFilterScreen(const QString& formName, const QString& designCaption, int helpContext,
                           OccurrenceQueryRules::Screen screen, Services& services, QWidget* parent = nullptr);

    // Clicks on the boxes, as a user makes them (tests press them the same way).
    void chkStatus_Click();
    void chkTipoRec_Click();
    void chkEmAndamento_Click();

protected:
    // Every range field at its width, written back into the fields.
    OccurrenceQuerySql::Ranges normalisedRanges();
    // The common part of the filter from the fields and boxes (ranges as the fields hold them).
    void fillFilter(OccurrenceQuerySql::Filter& filter, const QDateTime& now) const;
    // The ranges' order and the two box rules, with their messages; false after a refusal.
    bool checkRangesAndBoxes(const OccurrenceQuerySql::Ranges& ranges);
    void resetCommon();
    // F2 in a range field: company search, contract search or the lookup lists. False for other fields.
    bool rangeF2(QWidget* field);
    // After a box or option changed: the query again when a result is shown, else the focus moves on.
    bool rerunIfShown();
    void focusConsultarOrFim();

    // Widens the first columns of both grids for a data row. They keep the same places for the client
    // name (2), the description (4), the two date-times (5, 6) and the conclusion date (8): those take
    // fixed samples of the given name and description widths, once, with the first data row; the others
    // take the row's own texts.
    static void widenForRow(FlexGrid& grid, int row, int firstDataRow, std::span<const QStringView> texts,
                            int nameWidth, int descriptionWidth);

    // The pair of fields under a caption in the range grid, at a column of its own.
    void addPair(QGridLayout* grid, int column, const QString& caption, QWidget* initial, QWidget* final);
    QHBoxLayout* boxesRow();  // "Ativos"/"Inativos", the situations and "Em Andamento"

    QLineEdit* txtTipoEmpresaInicial;
    QLineEdit* txtTipoEmpresaFinal;
    QLineEdit* txtCodigoEmpresaInicial;
    QLineEdit* txtCodigoEmpresaFinal;
    QLineEdit* txtOcorrenciaInicial;
    QLineEdit* txtOcorrenciaFinal;
    QLineEdit* txtTipoInicial;
    QLineEdit* txtTipoFinal;
    QLineEdit* txtResponsavelInicial;
    QLineEdit* txtResponsavelFinal;
    QLineEdit* txtAplicacaoInicial;
    QLineEdit* txtAplicacaoFinal;
    QLineEdit* txtStatusInicial;
    QLineEdit* txtStatusFinal;
    QCheckBox* chkStatus[2];
    QCheckBox* chkTipoRec[3];
    QCheckBox* chkEmAndamento;

    bool statusCheckFailed_ = false;
    bool situationCheckFailed_ = false;
    bool validating_ = false;  // the box rules run from the validation: no query, no focus move

    // The fields Enter walks through, in order; moveAfter puts the focus on the one after `field`.
    QList<QWidget*> enterPath_;
    void moveAfter(QWidget* field);
    // Enter on a field of the path moves on; on a button (a box, an option) it clicks it.
    bool enterPressed(QWidget* field) override;

private:
    QWidget* fieldOf(OccurrenceQueryRules::RangeField field) const;
    OccurrenceQueryRules::Screen screen_;
};
