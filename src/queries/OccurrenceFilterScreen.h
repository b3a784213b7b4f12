#pragma once

#include "OccurrenceQueryRules.h"
#include "parts/QueryScreen.h"

#include <QColor>

#include <functional>
#include <memory>
#include <span>

class QGridLayout;
class QHBoxLayout;
class ResultSet;

// What the occurrence query and the occurrence situation share: the ranges of client, occurrence,
// type, responsible user, contract and status with their F2 lists; the boxes of active statuses, of
// situations and of occurrences in progress, with their rules; and the checks of the ranges.
class OccurrenceFilterScreen : public QueryScreen {
    Q_OBJECT
public:
    inline static const QColor LateColor = QColor(255, 0, 0);

    OccurrenceFilterScreen(const QString& formName, const QString& designCaption, const QString& menuCaption,
                           int helpContext, OccurrenceQueryRules::Screen screen, Services& services,
                           QWidget* parent = nullptr);
    ~OccurrenceFilterScreen() override;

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
    // F2 in a range field: company search, contract search or the lookup lists.
    bool f2Pressed(QWidget* field) override;
    // After a box or option changed: the query again when a result is shown, else the focus moves on.
    bool rerunIfShown();
    void focusConsultarOrFim();

    // Widens the first columns of both grids for a data row. They keep the same places for the client
    // name (2), the description (4), the two date-times (5, 6) and the conclusion date (8): those take
    // fixed samples of the given name and description widths, once, with the first data row; the others
    // take the row's own texts.
    static void widenForRow(FlexGrid& grid, int row, int firstDataRow, std::span<const QStringView> texts,
                            int nameWidth, int descriptionWidth);

    // A pair of fields under a caption, a column of the range grid.
    struct RangePair {
        QString caption;
        QWidget* initial;
        QWidget* final;
    };
    // The range grid, its pairs from `firstColumn` on, a screen's own pairs between Aplicação and Status;
    // Enter walks them in that order, on to "Ativos".
    QGridLayout* rangeGrid(int firstColumn, const QList<RangePair>& beforeStatus = {});
    QHBoxLayout* boxesRow();  // "Ativos"/"Inativos", the situations and "Em Andamento"
    void addLateLegend(QHBoxLayout* row);
    // The Tab order: `leading`, the range fields, `options`, the boxes, the grid, `printBoxes`, the buttons.
    void chainTabs(const QList<QWidget*>& leading, const QList<QWidget*>& options, const QList<QWidget*>& printBoxes);

    // The rows of the printing refresh are kept for the report, which reads the texts behind them.
    void keepForPrinting(const RowView& row);
    void dropKeptRows();
    void printKeptRows(const std::function<void(const ResultSet& rows, OccurrenceQueryRules::TextReader& texts)>& print);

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

    // Enter on a range field moves on; on a button (a box, an option) it clicks it.
    bool enterPressed(QWidget* field) override;

private:
    QWidget* fieldOf(OccurrenceQueryRules::RangeField field) const;
    bool rangeF2(QWidget* field);
    // The range fields in the order of the grid; Enter walks them, then on to "Ativos".
    QList<QWidget*> rangeFields_;
    void moveAfter(QWidget* field);

    OccurrenceQueryRules::Screen screen_;
    std::unique_ptr<ResultSet> printed_;
};
