/*
 * Finds the row or column under a point by adding up sizes until the sum passes it; both tests
 * share one walk and differ only in the geometry they feed it.
 */
#include "util/gridhit.h"

#include <functional>

namespace {

int IndexAt(float position, int fixedCount, int firstScrolled, int count,
            const std::function<int(int)>& size)
{
    float sum = 0.0f;
    for (int i = 0; i < fixedCount; ++i) {
        sum += static_cast<float>(size(i));
        if (position < sum)
            return i;
    }
    // Scrolled-out indexes add no size: with sizes of 10, one fixed column and LeftCol 3, x = 15
    // gives 3.
    for (int i = firstScrolled; i < count; ++i) {
        sum += static_cast<float>(size(i));
        if (position < sum)
            return i;
    }
    return count;
}

} // namespace

int GetColAtX(const GridGeometry& grid, float x)
{
    return IndexAt(x, grid.FixedCols(), grid.LeftCol(), grid.Cols(),
                   [&grid](int col) { return grid.ColWidth(col); });
}

int GetRowAtY(const GridGeometry& grid, float y)
{
    return IndexAt(y, grid.FixedRows(), grid.TopRow(), grid.Rows(),
                   [&grid](int row) { return grid.RowHeight(row); });
}
