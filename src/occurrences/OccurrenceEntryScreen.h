#pragma once

#include "OccurrenceEntryRules.h"
#include "OccurrenceEntrySql.h"
#include "parts/SummaryFileRules.h"
#include "widgets/ChildScreen.h"
#include "widgets/MaskedEdit.h"

#include <QList>

#include <functional>
#include <optional>
#include <span>

class CompanyHeader;
class QGridLayout;
class ResultSet;
class RowView;

// The screens that keep the entries of one occurrence, dated and timed: the follow-up history and the
// responses. Each comes in two variants: opened by the occurrence register for the occurrence loaded
// there (the key shown, fixed), or from the menu, where the user picks the company and the occurrence
// and walks from one occurrence with entries to the next. This class holds what all four share: the
// key block, the date and time that find or open an entry, the long text, the attachment, the grid,
// the buttons and their states, the save validation and the writes. The family (follow-up or response)
// adds its own fields, checks, grid and statements.
class OccurrenceEntryScreen : public ChildScreen {
    Q_OBJECT
public:
    enum class Variant { Register, Menu };

    // The occurrence the register hands over to the register variant.
    struct Occurrence {
        QString type;
        QString code;
        QString companyName;
        QString number;
        QString description;
        QString registrationDate;  // DDMMYYYY
        // The occurrence as the register shows it, for the response e-mail's summary file.
        std::optional<SummaryFileRules::Occurrence> registerFacts = std::nullopt;
    };
    void setOccurrence(const Occurrence& occurrence);

    bool load() override;
    // The register variant's place once shown: as far from the top and the left of the main window's
    // area as a fourteenth of what the screen's height leaves beside the window.
    void placeBelowCaller();

    Variant variant() const { return variant_; }
    FlexGrid& grid() const { return *grdconsulta; }

protected:
    // What tells the two families apart.
    struct Family {
        OccurrenceEntrySql::Table table;
        QString attachmentOption;       // the user folder of the attachments
        QString historyCaption;         // "Histórico" or "Resposta"
        QString historyHint;
        QString deleteRefusedMessage;   // the delete refused by rows that refer to the entry
        QString goneMessage;            // a change or delete of an entry deleted meanwhile
        QString takenMessage;           // an insert of an entry added meanwhile
        bool hasEmail = false;
    };

    OccurrenceEntryScreen(const QString& formName, const QString& designCaption, int helpContext, Variant variant,
                          Family family, Services& services, QWidget* parent);

    // Builds the screen; the family's constructor calls it once its members may be created.
    void buildControls();
    void connectControls();

    // --- the family's part ---
    // Adds the family's fields to the entry block, whose row 0 holds "Registro" and "Hora" in
    // columns 0 to 3; returns the Enter path from the field after the time to the long text (exclusive).
    virtual QList<QWidget*> buildFields(QGridLayout* block) = 0;
    virtual bool checkDate() = 0;
    // The family's field checks on Enter; false when the field is not one of them.
    virtual bool checkFamilyField(QWidget* field) = 0;
    // The family's checks after the time check in the save validation.
    virtual bool validateFamilyFields() = 0;
    // Text fields that lose their apostrophes (the long text is the base's).
    virtual void prepareFamilyFields() {}
    virtual void loadFamilyFields(const ResultSet& entry) = 0;
    virtual void clearFamilyFields() = 0;
    virtual void fillGrid() = 0;
    virtual int attachmentColumn() const = 0;
    virtual void sortGrid(int col) = 0;
    virtual void loadGridRow(int row) = 0;
    // The entry as the fields give it, for the writes.
    virtual OccurrenceEntryRules::Entry entry() const = 0;
    // A further refusal of the menu variant's occurrence check (the response screens refuse a
    // concluded occurrence); empty when the occurrence is accepted.
    virtual QString occurrenceRefusal(const OccurrenceEntryRules::Occurrence&) const { return {}; }
    // What Limpar sets in the date and time.
    virtual void clearDateAndTime();
    // The family fields a walk fills after the key checks (a description, say), in validating mode.
    virtual void describeLoadedEntry() {}
    virtual bool familyF2(QWidget*) { return false; }
    virtual void familyFieldLeft(QWidget*) {}

    // --- what the family uses ---
    enum class EditButtons { Off, New, Existing };
    void setEditButtons(EditButtons state);
    bool warn(QWidget* field, const QString& text);
    // Moves the focus along the Enter path unless the save validation runs.
    void moveAfter(QWidget* field);
    // The focus placed by the screen itself, without the side effects of the user entering the field.
    void placeFocus(QWidget* field);
    void reloadGrid();
    OccurrenceEntrySql::Key key() const;
    // A new follow-up or response with what keys it: the occurrence, the entry's day and its start.
    template <typename Entry>
    Entry keyedEntry() const
    {
        Entry entry;
        entry.key = key();
        entry.date = txtDataIni->digits();
        entry.time = txtInicio->digits();
        return entry;
    }
    QString registrationDate() const { return registrationDate_; }
    bool validating() const { return validating_; }
    // The long text, apostrophes replaced.
    QString historyText() const;
    QString attachmentPath() const;
    QString today() const;
    // The stored attachment path into the field; its folder, when it exists, becomes the start folder.
    void showAttachment(const QString& shown);
    // Grid helpers. The grid emptied down to its header row, every column hidden and then fitted to
    // its header (or to the sample given for it instead).
    void startGrid(int columns, const QStringList& headers, const QStringList& headerSamples);
    // Streams the statement's rows into the grid (the capacity message when it is full), then gives it
    // its fixed row and columns; a grid without entries keeps one empty row.
    void fillGridRows(const QString& sql, const std::function<void(const RowView&)>& addRow);
    // A filled row's texts in one go: its shown cells, then the hidden sort keys behind them.
    void setRowWithKeys(int row, std::span<const QString> shown, std::span<const QString> keys);
    // The filled grid's last touch: the columns after the fitted ones (the sort keys) stay hidden, and
    // the `widest` column takes what the fitted ones leave of the grid's width.
    void finishGrid(int fittedColumns, int allColumns, int widest);
    // A header click on one of the shown columns: a column of numbers sorts by its hidden key
    // (`numericKeyColumn`, or -1 for a column of text), directions by turns.
    void sortByHeader(int col, int fittedColumns, int numericKeyColumn);
    void openAttachmentCell(int row);
    // The key labels red after a grid row or an entry is loaded.
    void setEntryLabels(bool confirmed);
    void setOccurrenceLabel(bool confirmed);

    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Variant variant_;
    Family family_;
    bool sortToggle_ = false;
    bool validating_ = false;  // the save validation runs the checks: they do not move the focus

    CompanyHeader* header_ = nullptr;
    QLineEdit* txtTipoEmpresaInicial = nullptr;
    QLineEdit* txtCodigoEmpresaInicial = nullptr;
    QLabel* lblEmpresa = nullptr;
    QLabel* lblOcorrenciaCaption = nullptr;
    QLineEdit* txtOcorrencia = nullptr;
    QLabel* lblOcorrencia = nullptr;
    QLabel* lblRegistro = nullptr;
    MaskedEdit* txtDataIni = nullptr;
    QLabel* lblHora = nullptr;
    MaskedEdit* txtInicio = nullptr;
    QCheckBox* chkConcluido = nullptr;
    QTextEdit* txtHistorico = nullptr;
    QLineEdit* txtArqLog = nullptr;
    FlexGrid* grdconsulta = nullptr;
    QPushButton* cmdAnterior = nullptr;
    QPushButton* cmdProximo = nullptr;
    QPushButton* cmdIncluir = nullptr;
    QPushButton* cmdExcluir = nullptr;
    QPushButton* cmdAlterar = nullptr;
    QPushButton* cmdEmail = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFim = nullptr;

private:
    QLayout* buildButtons();
    bool checkCompany();
    bool checkOccurrence();
    bool checkTime();
    bool checkAttachment();
    bool validate();
    void loadEntry(const ResultSet& entry);
    void chooseAttachment();
    void save(bool inserting);
    void cmdExcluir_Click();
    void cmdLimpar_Click();
    void navigate(OccurrenceEntrySql::Direction direction);
    void keyEdited();
    void dropOccurrence();
    void clearEntry();
    void emptyGrid();  // the header and one empty row
    void fieldEntered(QWidget* field);
    void grdconsulta_DblClick(int row, int col);
    void written(OccurrenceEntryRules::Written outcome, EditButtons before, bool deleting, bool updating);

    bool quietFocus_ = false;
    bool settingKey_ = false;
    QString registrationDate_;  // DDMMYYYY of the occurrence, for the date check
protected:
    std::optional<SummaryFileRules::Occurrence> registerFacts_;
private:
    QString attachmentFolder_;
    EditButtons editButtons_ = EditButtons::Off;
    QList<QWidget*> enterPath_;
};
