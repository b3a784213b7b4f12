#pragma once

#include "CodeTableSql.h"
#include "widgets/ChildScreen.h"
#include "widgets/RecordButtons.h"

#include <QList>
#include <QString>

#include <functional>

class ResultSet;

// What sets one code-table screen apart from the others of its family.
struct CodeTableDefinition {
    struct DescriptionField {
        QString name;       // txtDescrição, txtDescriçãoAbrev
        QString labelName;  // lblDescrição, lblDescAbrev
        QString label;
        QString hint;
    };

    QString formName;
    QString designCaption;
    QString captionTitle;  // what the standard caption starts with
    const CodeTableSchema* schema = nullptr;
    QString codeLabel;
    QString codeHint;
    QList<DescriptionField> descriptions;  // in the order and with the widths of schema->descriptions
    QString inactiveCaption;               // empty: the screen has no inactive box
    QString inactiveHint;
    QString addHint;
    QString changeHint;
    QString deleteHint;
    QString lookupTitle;
    QString gridFormat;
    QString invalidCodeMessage;
    QString inUseMessage;
    bool stripQuotesOnLeavingDescriptions = false;
};

// A code table's maintenance screen: the code checked on Enter enables Incluir, or Alterar and Excluir;
// Anterior and Próximo walk the codes and wrap round; the grid lists the whole table.
class CodeTableScreen : public ChildScreen, private RecordButtons {
    Q_OBJECT
public:
    // `helpContext`: the help topic of the screen's menu item (F1).
    CodeTableScreen(const CodeTableDefinition& definition, int helpContext, Services& services,
                    QWidget* parent = nullptr);

    bool load() override;

protected:
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void txtCodigo_GotFocus();
    bool CheckCode();  // false when the code is empty or the work has to stop
    bool ValidateSave();
    void Save(bool inserting);
    void cmdExcluir_Click();
    void Walk(bool backwards);
    void cmdLimpar_Click();
    void grdconsulta_HeaderClick(int col);
    void grdconsulta_DblClick(int row, int col);
    bool FillGrid();

    QString NormaliseCode();
    QStringList NormalisedDescriptions() const;
    void ShowRow(const ResultSet& rows);
    void SetActionButtons(bool absent);
    void PaintCodeLabel(bool confirmed);
    void ReturnToCode();
    void FocusNextButton();

    CodeTableDefinition def_;
    const CodeTableSchema& schema_;
    QLabel* lblCodigo;
    QLineEdit* txtCodigo;
    QList<QLineEdit*> descriptionFields_;
    QCheckBox* chkInativo = nullptr;
    FlexGrid* grdconsulta;

    bool codeCheckFailed_ = false;
    QString validating_;  // "V" while the save validation runs the code check
    bool sortToggle_ = false;
};
