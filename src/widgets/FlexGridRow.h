#pragma once

#include "FlexGridTextStore.h"

#include <QRgb>
#include <QStringView>

#include <span>
#include <vector>

// How one cell departs from its column's defaults. Most cells have no such entry at all.
struct FlexGridCellStyle {
    enum Flag : quint8 { HasAlignment = 1, HasBackColor = 2, HasForeColor = 4, Bold = 8, Underline = 16, TopWrap = 32 };

    quint16 col = 0;
    quint8 flags = 0;
    quint8 alignment = 0;  // a FlexGridAlign, valid with HasAlignment
    QRgb backColor = 0;
    QRgb foreColor = 0;
};

// One row of a FlexGrid, kept small because a grid may hold 100,000 of them: the texts of its cells
// as one piece of the grid's text store, separated by a control character that no cell can contain,
// with the trailing empty cells left out (an empty row takes no text at all), and a style entry only
// for the cells that have one. Cells are mostly written left to right, so writing past the last
// stored cell appends, in place when the row is the store's last piece.
class FlexGridRow {
public:
    static constexpr char16_t Separator = 0x1F;

    QStringView cell(int col) const;
    // Every cell at once, `count` of them, in one pass over the row's text; views into the store.
    void cells(int count, std::vector<QStringView>& texts) const;
    void setCell(FlexGridTextStore& store, int col, QStringView text);
    // The whole row at once, cell 0 onwards; the cells after the last text are empty.
    void setCells(FlexGridTextStore& store, std::span<const QStringView> texts);
    void clearText(FlexGridTextStore& store);
    void dropCellsFrom(FlexGridTextStore& store, int col);  // when the grid loses columns
    void moveText(FlexGridTextStore& fresh);                 // when the grid compacts its store

    const FlexGridCellStyle* style(int col) const;
    FlexGridCellStyle& editStyle(int col);  // the cell's entry, created when missing
    void removeStyleIfEmpty(int col);
    void clearStyles() { styles_.clear(); }

    // A height of the row's own in twips; 0 when it has the grid's height.
    int heightTwips() const { return heightTwips_; }
    void setHeightTwips(int twips) { heightTwips_ = twips; }

private:
    // Where the cell's text begins and ends in the row's text; begin is -1 when the cell is not stored.
    struct Span { qsizetype begin; qsizetype end; };
    Span span(int col) const;
    QStringView text() const { return QStringView(text_, length_); }
    void replace(FlexGridTextStore& store, qsizetype begin, qsizetype end, QStringView text, int separatorsBefore);
    void trimTrailingEmptyCells(FlexGridTextStore& store);

    char16_t* text_ = nullptr;  // a piece of the grid's text store
    qsizetype length_ = 0;
    int storedCells_ = 0;
    int heightTwips_ = 0;  // fills the gap before the styles: the row stays as small
    std::vector<FlexGridCellStyle> styles_;
};
