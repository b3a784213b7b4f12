#pragma once

#include <QString>

class FlexGrid;

// The grid of frmTabXaApT: the response hours of one contract, one row per occurrence type.
class Database;

namespace ApplicationTypeGrid {

enum Column { Type, Description, Hours, Observation, Updated, User, UpdatedKey, Columns };

// Refills the grid with the rows of the contract (one blank row when it has none). A database error
// is thrown to the caller (DbError) with the grid left empty.
void Fill(FlexGrid& grid, Database& db, const QString& contract);

// A header click: "Ult. Atual." by its hidden YYYYMMDD column, ascending first; "Horas p/ Resp." as
// numbers and the other columns as text, descending first. One toggle serves every column.
void SortByHeader(FlexGrid& grid, int col, bool& toggle);

}  // namespace ApplicationTypeGrid
