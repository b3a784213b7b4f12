#pragma once

#include <QRgb>
#include <QString>
#include <QStringView>

#include <vector>

// How one cell departs from its column's defaults. Most cells have no such entry at all.
struct FlexGridCellStyle {
    enum Flag : quint8 { HasAlignment = 1, HasBackColor = 2, HasForeColor = 4, Bold = 8, Underline = 16 };

    quint16 col = 0;
    quint8 flags = 0;
    quint8 alignment = 0;  // a FlexGrid::Align, valid with HasAlignment
    QRgb backColor = 0;
    QRgb foreColor = 0;
};

// One row of a FlexGrid, kept small because a grid may hold 100,000 of them: the texts of its cells
// in one string, separated by a control character that no cell can contain, with the trailing empty
// cells left out (an empty row allocates nothing), and a style entry only for the cells that have one.
// Cells are mostly written left to right, so writing past the last stored cell appends in place.
class FlexGridRow {
public:
    static constexpr QChar Separator = QChar(0x1F);

    QStringView cell(int col) const;
    void setCell(int col, QStringView text);
    void clearText();
    void dropCellsFrom(int col);   // when the grid loses columns
    qsizetype textLength() const { return text_.size(); }
    void reserve(qsizetype characters) { text_.reserve(characters); }
    void releaseSpareCapacity();   // after a row has been filled by appends

    const FlexGridCellStyle* style(int col) const;
    FlexGridCellStyle& editStyle(int col);  // the cell's entry, created when missing
    void removeStyleIfEmpty(int col);
    void clearStyles() { styles_.clear(); }

private:
    // Where the cell's text begins and ends in text_; begin is -1 when the cell is not stored.
    struct Span { qsizetype begin; qsizetype end; };
    Span span(int col) const;
    void trimTrailingEmptyCells();

    QString text_;
    std::vector<FlexGridCellStyle> styles_;
    int storedCells_ = 0;
};
