#pragma once

#include <QString>
#include <Qt>

#include <initializer_list>

class QGridLayout;
class QLayout;
class QWidget;

// A form's grid written as a table: rows of cells placed left to right, each spanning its columns. The
// screens lay their fields out this way, so a layout reads as the form looks and not as coordinates.
struct GridCell {
    GridCell(QWidget* widget, int span = 1, Qt::Alignment align = {}) : widget(widget), span(span), align(align) {}
    GridCell(QLayout* layout, int span = 1, Qt::Alignment align = {}) : layout(layout), span(span), align(align) {}
    // A caption made on the spot: a plain label the screen never addresses again.
    GridCell(const char16_t* caption, int span = 1, Qt::Alignment align = {})
        : caption(QString::fromUtf16(caption)), span(span), align(align)
    {
    }
    GridCell(const QString& caption, int span = 1, Qt::Alignment align = {})
        : caption(caption), span(span), align(align)
    {
    }

    // Columns left empty before the next cell.
    static GridCell Skip(int columns) { return GridCell(static_cast<QWidget*>(nullptr), columns); }

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    QString caption;
    int span = 1;
    Qt::Alignment align;
};

using GridRow = std::initializer_list<GridCell>;

// Places the rows from `firstRow` on; captions become labels owned by the grid's widget.
void PlaceRows(QGridLayout& grid, std::initializer_list<GridRow> rows, int firstRow = 0);

class QLineEdit;

// Each field under the one before from row 0, its caption (the field's accessible name) to its left;
// answers the first row left free.
int PlaceCaptionedFields(QGridLayout& grid, std::initializer_list<QLineEdit*> fields);
