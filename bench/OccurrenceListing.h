#pragma once

// The listing the benchmarks read and show: 25 columns of occurrences with the descriptions of their
// codes, as a query screen lists them, and the grid fill a query screen does for it.

#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"

#include <QString>

#include <cstdio>
#include <vector>

namespace OccurrenceListing {

// 25 columns of an occurrence listing: the occurrence with the descriptions of its codes.
inline const char* const Statement =
    "SELECT CADOCOR.Ocorrencia, CADOCOR.Descricao, CADOCOR.RespOcor, CADOCOR.TipoEmpresa, CADOCOR.CodigoEmpresa, "
    "SUPAEMPR.AEMPR_NOME_ABREV, SUPAEMPR.AEMPR_RAZAO_SOCIAL, SUPAEMPR.AEMPR_CIDADE, CADOCOR.Aplicacao, "
    "GRLAAPLC.AAPLC_DESCRICAO, CADOCOR.TipoOcor, TIPOOCOR.DESCRICAO AS NomeTipo, CADOCOR.Status, "
    "STATUSOCOR.DESCRICAO AS NomeStatus, CADOCOR.Cadastro, CADOCOR.Prevista, CADOCOR.Conclusao, CADOCOR.Responsavel, "
    "GRLAMATR.AMATR_NOME, CADOCOR.MatrCad, CADOCOR.MatrConc, CADOCOR.CodigoEmp, CADOCOR.Unidade, CADOCOR.DataAtual, "
    "CADOCOR.CodigoMatricula "
    "FROM CADOCOR "
    "JOIN TIPOOCOR ON TIPOOCOR.CODIGO = CADOCOR.TipoOcor "
    "JOIN STATUSOCOR ON STATUSOCOR.CODIGO = CADOCOR.Status "
    "JOIN SUPAEMPR ON SUPAEMPR.AEMPR_TIPO = CADOCOR.TipoEmpresa AND SUPAEMPR.AEMPR_CODIGO = CADOCOR.CodigoEmpresa "
    "LEFT JOIN GRLAAPLC ON GRLAAPLC.AAPLC_CODIGO = CADOCOR.Aplicacao "
    "LEFT JOIN GRLAMATR ON GRLAMATR.AMATR_MATRICULA = CADOCOR.Responsavel "
    "ORDER BY CADOCOR.TipoEmpresa, CADOCOR.CodigoEmpresa, CADOCOR.Ocorrencia "
    "LIMIT %1";

inline const char* const Headers =
    "<Ocorrência|<Descrição|<Resp. pela Ocor.|<Tp|<Empresa|<Nome|<Razão Social|<Cidade|<Aplicação|<Descrição|"
    "<Tipo|<Descrição|<St|<Status|^Cadastro|^Retorno Prev.|^Conclusão|<Responsável|<Nome|<Matr. Cad.|"
    "<Matr. Concl.|<Emp|<Unidade|^Ult. Atualização|<Matrícula";

// Prepares the grid as a query screen does: every column hidden, the headers set the first widths,
// only the header row kept. Returns the columns' alignments.
inline std::vector<FlexGrid::Align> PrepareGrid(FlexGrid& grid)
{
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(1);
    grid.setCols(25);
    ClearGridWidths(grid, 25);
    grid.setFormatString(QString::fromUtf8(Headers));
    std::vector<FlexGrid::Align> alignments;
    for (int col = 0; col < grid.cols(); ++col)
        alignments.push_back(grid.colAlignment(col));
    return alignments;
}

// One grid row for a result row, each cell fitted before it is written.
template <typename Field>
void AddRow(FlexGrid& grid, const std::vector<FlexGrid::Align>& alignments, int columns, Field field)
{
    const int gridRow = grid.addRow();
    for (int col = 0; col < columns; ++col) {
        FitGridCell(grid, gridRow, col, alignments[size_t(col)], field(col));
        grid.setTextMatrix(gridRow, col, field(col));
    }
}

// Fills the grid with `wanted` rows of the listing read from a suite database file, as a query screen
// fills it, `text(row, col)` giving a cell's text, and says what it read. -1 after a database error,
// which it tells.
template <typename CellText>
long FillFromFile(const QString& databaseFile, long wanted, FlexGrid& grid, CellText text)
{
    const std::vector<FlexGrid::Align> alignments = PrepareGrid(grid);
    long rows = 0;
    try {
        Database db;
        db.open(QStringLiteral("Driver={SQLite3};Database=%1;").arg(databaseFile));
        db.readEach(QString::fromLatin1(Statement).arg(wanted), [&](const RowView& row) {
            AddRow(grid, alignments, row.columnCount(), [&](int col) { return text(row, col); });
            ++rows;
            return true;
        });
    } catch (const DbError& error) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(error.message()));
        return -1;
    }
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    std::printf("grid: %ld rows x %d columns\n", rows, grid.cols());
    if (rows < wanted)
        std::printf("only %ld rows: the database has fewer occurrences than asked\n", rows);
    return rows;
}

}  // namespace OccurrenceListing
