#pragma once

#include "WorkbookExport.h"
#include "widgets/ChildScreen.h"

#include <QPointer>

// Writes the result grid of a query screen to a text file, delimited or in fixed width, or to a
// spreadsheet workbook. The window stays open beside the query screen and exports that screen's grid
// as it is at the moment of the export; the folder of the last export is kept per user.
class frmTabExpGrid : public ChildScreen {
    Q_OBJECT
public:
    // `details`: what a workbook tells of the query besides the grid (the screen, its parameters).
    frmTabExpGrid(Services& services, FlexGrid& grid, WorkbookDetails details = {}, QWidget* parent = nullptr);

    // The message of a grid that has more rows than a spreadsheet's sheet.
    inline static const QString TooManyRowsMessage = QStringLiteral(
        "A consulta tem mais linhas do que uma planilha do Excel comporta (1.048.576). Delimite a seleção "
        "através dos parâmetros ou gere um arquivo texto");

    // The `Gera Arq.` button of a query screen: a grid without a data row gets "Dados insuficientes para
    // gerar arquivo" and null; otherwise the export window of that grid, loaded, for the caller to show.
    static frmTabExpGrid* OpenFor(Services& services, FlexGrid& grid, WorkbookDetails details = {},
                                  QWidget* parent = nullptr);

    bool load() override;

protected:
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdbArqLog_Show();
    bool txtDelimitador_Check();
    void cmdIncluir_Click();
    void cmdLimpar_Click();

    enum class Outcome { Written, NotWritable, Failed };
    Outcome exportText(const QString& fileName);
    Outcome exportWorkbook(const QString& fileName);

    QPointer<FlexGrid> grid_;  // the query screen may close first
    WorkbookDetails details_;
    QString startFolder_;      // where the file dialog opens

    QLineEdit* txtArqLog;
    QCheckBox* chkSemAcento;
    QCheckBox* chkDelimitar;
    QLineEdit* txtDelimitador;
    QPushButton* cmdIncluir;
    QPushButton* cmdLimpar;
    QPushButton* cmdFim;
};
