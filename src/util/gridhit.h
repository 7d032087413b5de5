#pragma once

// What the hit tests need to know of a grid: its counts, the first scrolled
// row and column, and the sizes in twips. FlexGrid implements it; the tests
// use a plain table.
class GridGeometry
{
public:
    virtual ~GridGeometry() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedCols() const = 0;
    virtual int TopRow() const = 0;
    virtual int LeftCol() const = 0;
    virtual int ColWidth(int col) const = 0;
    virtual int RowHeight(int row) const = 0;
};

// Column under x (twips, the grid's own coordinates): the fixed columns, then
// the columns from LeftCol on. A point on a border belongs to the later
// column; beyond the last column the result is Cols().
int GetColAtX(const GridGeometry& grid, float x);

// The same for rows, with FixedRows, TopRow and RowHeight.
int GetRowAtY(const GridGeometry& grid, float y);
