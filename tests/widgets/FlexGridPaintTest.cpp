#include "GridTable.h"

#include "widgets/FlexGrid.h"
#include "widgets/FlexGridHeader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// The grid paints one-line cells itself, and cuts the part of a long text past the view's edge: what
// it shows must be what the style paints with the whole text.
TEST(FlexGridPaint, OneLineCellsLookAsTheStylePaintsThem)
{
    const QString sentence = QStringLiteral("Notificação %1: o cliente pediu retorno sobre a ocorrência, ");
    std::vector<QStringList> table{{QStringLiteral("Esquerda"), QStringLiteral("Centro"), QStringLiteral("Direita"),
                                    QStringLiteral("Descrição")}};
    for (int row = 0; row < 8; ++row) {
        QString longText;
        for (int piece = 0; piece <= row; ++piece)
            longText += sentence.arg(piece);
        table.push_back({QStringLiteral("Ação %1").arg(row), QStringLiteral("c%1").arg(row),
                         QString::number(row * 1234.5, 'f', 2), longText});
    }
    table[3][3] = QStringLiteral("Texto 🐧 com um pinguim ") + table[8][3];     // not cut: measured only shaped
    table[4][3] = QStringLiteral("duas\nlinhas ") + table[8][3];              // not cut: a line break
    FlexGrid grid;
    FillGrid(grid, table);
    grid.setFixedRows(1);
    grid.setColAlignment(1, FlexGrid::Align::Center);
    grid.setColAlignment(2, FlexGrid::Align::Right);
    grid.setColWidth(3, 60000);  // far wider than the view, as a fitted column of long texts
    grid.setCellFontBold(2, 3, true);
    grid.setCellFontUnderline(5, 3, true);
    grid.setCellBackColor(6, 3, QColor(Qt::yellow));
    grid.setCellForeColor(7, 3, QColor(Qt::red));
    grid.resize(620, 300);
    grid.show();
    grid.setRow(2);
    grid.setCol(3);
    grid.setRowSel(3);
    QApplication::setActiveWindow(&grid);  // the current cell shows the focus, drawn over its text
    grid.setFocus();
    QCoreApplication::processEvents();

    QAbstractItemDelegate* const gridDelegate = grid.itemDelegate();
    const auto paintedBoth = [&](const char* where) {
        const QImage own = grid.viewport()->grab().toImage();
        QStyledItemDelegate style;
        grid.setItemDelegate(&style);
        const QImage plain = grid.viewport()->grab().toImage();
        grid.setItemDelegate(gridDelegate);
        EXPECT_TRUE(own == plain) << where;
    };
    paintedBoth("at the start of the lines");
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->value() + 700);
    paintedBoth("scrolled along the lines");
}

// A wide left-aligned header section is painted only as far as it can be seen; one with its title
// elsewhere is painted whole. Either way it looks as the plain header paints it.
TEST(FlexGridPaint, WideHeaderSectionsLookAsThePlainHeaderPaintsThem)
{
    FlexGrid grid;
    FillGrid(grid, {{QStringLiteral("Código"), QStringLiteral("Última Alteração"), QStringLiteral("Valor")},
                    {QStringLiteral("1"), QStringLiteral("um"), QStringLiteral("10")}});
    grid.setFixedRows(1);
    grid.setColAlignment(2, FlexGrid::Align::Center);
    QCoreApplication::processEvents();

    FlexGridHeader own(nullptr);
    QHeaderView plain(Qt::Horizontal);
    for (QHeaderView* header : {static_cast<QHeaderView*>(&own), &plain}) {
        header->setModel(grid.model());
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->resize(500, 30);
        header->show();
    }
    // The second section starts near the right edge too, where its title is longer than what is seen.
    for (const int firstWidth : {80, 450, 480}) {
        for (const int offset : {0, 300, 4000}) {
            for (QHeaderView* header : {static_cast<QHeaderView*>(&own), &plain}) {
                header->resizeSection(0, firstWidth);
                header->resizeSection(1, 4000);
                header->resizeSection(2, 3000);
                header->setOffset(offset);
            }
            QCoreApplication::processEvents();
            EXPECT_TRUE(own.viewport()->grab().toImage() == plain.viewport()->grab().toImage())
                << "first section " << firstWidth << ", offset " << offset;
        }
    }
}

}  // namespace
