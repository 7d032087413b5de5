/*
 * Tests mapping of a position to the grid column or row under it, using a fake grid with a table
 * of sizes. Fixed bands are passed first, then counting resumes at the first scrolled band; a
 * position past the last gives the count.
 */
#include "util/gridhit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Columns and rows share one size table, so one fake serves both tests.
class TableGeometry : public GridGeometry
{
public:
    TableGeometry(int fixed, int firstScrolled, std::vector<int> sizes)
        : fixed_(fixed), first_(firstScrolled), sizes_(std::move(sizes)) {}
    int Rows() const override { return int(sizes_.size()); }
    int Cols() const override { return int(sizes_.size()); }
    int FixedRows() const override { return fixed_; }
    int FixedCols() const override { return fixed_; }
    int TopRow() const override { return first_; }
    int LeftCol() const override { return first_; }
    // at() throws for an index out of range, so a search that asks beyond the last band fails the
    // test.
    int ColWidth(int col) const override { return sizes_.at(col); }
    int RowHeight(int row) const override { return sizes_.at(row); }

private:
    int fixed_;
    int first_;
    std::vector<int> sizes_;
};

struct HitCase
{
    float position;
    int expected;
};

class GridHitTest : public ::testing::TestWithParam<HitCase>
{
protected:
    // One fixed 300-twip band; columns 1 and 2 scrolled out; 500 each from 3.
    TableGeometry grid{1, 3, {300, 500, 500, 500, 500, 500}};
};

TEST_P(GridHitTest, ColumnAndRowAtPosition)
{
    EXPECT_EQ(GetColAtX(grid, GetParam().position), GetParam().expected);
    EXPECT_EQ(GetRowAtY(grid, GetParam().position), GetParam().expected);
}

// Each band includes its start and excludes its end: 0 to 300 is band 0, 300 to 800 is 3, 800 to
// 1300 is 4, 1300 to 1800 is 5, and 1800 onwards gives 6.
INSTANTIATE_TEST_SUITE_P(Borders, GridHitTest,
                         ::testing::Values(HitCase{0.0f, 0}, HitCase{299.0f, 0}, HitCase{299.5f, 0},
                                           HitCase{300.0f, 3}, HitCase{799.0f, 3}, HitCase{800.0f, 4},
                                           HitCase{1799.0f, 5}, HitCase{1800.0f, 6},
                                           HitCase{100000.0f, 6}));

TEST(GridHit, NegativePositionFallsInFirstFixedBand)
{
    const TableGeometry grid{1, 1, {300, 500}};
    EXPECT_EQ(GetColAtX(grid, -10.0f), 0);
}

// Bands 0 and 1 are scrolled out, so 2 covers 0 to 100 and 3 covers 100 to 200; 200 gives the
// count, 4.
TEST(GridHit, NoFixedBandStartsAtFirstScrolled)
{
    const TableGeometry grid{0, 2, {100, 100, 100, 100}};
    EXPECT_EQ(GetColAtX(grid, 50.0f), 2);
    EXPECT_EQ(GetRowAtY(grid, 150.0f), 3);
    EXPECT_EQ(GetRowAtY(grid, 200.0f), 4);
}

} // namespace
