/*
 * Checks how keyboard and mouse input moves through, cycles, sorts and selects cells of a grid
 * that the kit drives. Row 0 and column 0 are headers, so data cells start at (1, 1). The
 * parameterised walk tests set the direction, group size and locks, call the kit's slot directly
 * and compare the cell that is current afterwards; the others send keys and clicks as a user
 * would. Cycling tests also read the shared list of raised changes, and clear it wherever a
 * preparing click may have added to it.
 */
#include "gridkit/support/kitfixture.h"

#include <QApplication>
#include <QTest>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using NavigationTest = KitFixture;

// One walk from (row, col) with the editor left shut: where it ends.
class WalkFixture : public KitFixture
{
protected:
    // Sets direction and group size before the walk, because the walk takes both from the kit and
    // not from its arguments. The slot is called directly, so these cases do not depend on which
    // key starts a walk.
    std::pair<int, int> WalkFrom(bool alongRows, int group, int row, int col, bool backwards)
    {
        kit->SetNextDirectionToRight(alongRows);
        kit->SetMovingGroupCount(group);
        kit->SetAllowContinuousEditing(false);
        kit->grdTarget_SelNextCell(row, col, backwards);
        // Checked in the helper so that every walk case also proves that repainting is on again
        // afterwards. It has to be EXPECT: the ASSERT macros return nothing and cannot be used in
        // a function with a result.
        EXPECT_TRUE(grid->Redraw());
        return {grid->Row(), grid->Col()};
    }
};

struct WalkCase
{
    // Becomes part of the test's name, so it must be unique in its suite and hold letters and
    // digits only.
    const char* name;
    // Both counts include the header: 7 x 5 gives data rows 1 to 6 and data columns 1 to 4.
    int rows, cols;
    bool alongRows;
    // 0 walks without groups. Otherwise the grid is walked in bands of this many columns when
    // going along rows, or of this many rows when going down columns.
    int group;
    int row, col;
    bool backwards;
    int expectedRow, expectedCol;
};

class WalkTest : public WalkFixture, public ::testing::WithParamInterface<WalkCase>
{
};

TEST_P(WalkTest, MovesToTheNextCell)
{
    const WalkCase& w = GetParam();
    grid->SetRows(w.rows);
    grid->SetCols(w.cols);
    Bind();
    EXPECT_EQ(WalkFrom(w.alongRows, w.group, w.row, w.col, w.backwards), std::pair(w.expectedRow, w.expectedCol));
}

// With groups of 2 along rows the bands are columns 1-2 and 3-4: (1,2) goes on to (2,1), the
// band's last cell (6,2) to the top of the next band (1,3), and (6,4) round to (1,1). With groups
// of 2 down columns the bands are rows 1-2, 3-4 and 5-6: (1,1) goes to (2,1), then (1,2), and the
// band's last cell (2,4) to (3,1). Backwards cases run the same order in reverse.
INSTANTIATE_TEST_SUITE_P(
    Walks, WalkTest,
    ::testing::Values(
        WalkCase{"RowEndToNextRow", 7, 5, true, 0, 1, 4, false, 2, 1},
        WalkCase{"LastCellToFirst", 7, 5, true, 0, 6, 4, false, 1, 1},
        WalkCase{"BackToPreviousRowEnd", 7, 5, true, 0, 2, 1, true, 1, 4},
        WalkCase{"FirstCellBackToLast", 7, 5, true, 0, 1, 1, true, 6, 4},
        WalkCase{"RosterColumnEndToNextColumn", 19, 6, false, 0, 18, 3, false, 1, 4},
        WalkCase{"RosterFirstBackToLast", 19, 6, false, 0, 1, 1, true, 18, 5},
        WalkCase{"GroupEndToNextRow", 7, 5, true, 2, 1, 2, false, 2, 1},
        WalkCase{"GroupLastRowToNextGroup", 7, 5, true, 2, 6, 2, false, 1, 3},
        WalkCase{"LastGroupBackToFirst", 7, 5, true, 2, 6, 4, false, 1, 1},
        WalkCase{"FirstGroupBackToLast", 7, 5, true, 2, 1, 1, true, 6, 4},
        WalkCase{"GroupOfRowsToNextColumn", 7, 5, false, 2, 2, 1, false, 1, 2},
        WalkCase{"BackOneColumn", 7, 5, true, 0, 3, 3, true, 3, 2},
        WalkCase{"DownOneRow", 7, 5, false, 0, 2, 3, false, 3, 3},
        WalkCase{"ColumnEndToNextColumnTop", 7, 5, false, 0, 6, 2, false, 1, 3},
        WalkCase{"DownLastCellToFirst", 7, 5, false, 0, 6, 4, false, 1, 1},
        WalkCase{"ColumnTopBackToPreviousColumnEnd", 7, 5, false, 0, 1, 3, true, 6, 2},
        WalkCase{"InsideAGroup", 7, 5, true, 2, 1, 1, false, 1, 2},
        WalkCase{"GroupStartBackToPreviousRowGroupEnd", 7, 5, true, 2, 2, 3, true, 1, 4},
        WalkCase{"GroupFirstRowBackToPreviousGroup", 7, 5, true, 2, 1, 3, true, 6, 2},
        WalkCase{"BackInsideAGroup", 7, 5, true, 2, 3, 2, true, 3, 1},
        WalkCase{"GroupOfRowsDownInside", 7, 5, false, 2, 1, 1, false, 2, 1},
        WalkCase{"GroupOfRowsLastColumnToNextGroup", 7, 5, false, 2, 2, 4, false, 3, 1},
        WalkCase{"LastGroupOfRowsToFirst", 7, 5, false, 2, 6, 4, false, 1, 1},
        WalkCase{"GroupOfRowsStartBackToPreviousColumn", 7, 5, false, 2, 3, 2, true, 4, 1},
        WalkCase{"GroupOfRowsFirstColumnBackToPreviousGroup", 7, 5, false, 2, 3, 1, true, 2, 4},
        WalkCase{"FirstGroupOfRowsBackToLast", 7, 5, false, 2, 1, 1, true, 6, 4},
        WalkCase{"GroupOfRowsUpInside", 7, 5, false, 2, 2, 3, true, 1, 3}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// Locked cells are passed over the way the walk goes, across the grid's
// edges too; the 7 x 5 grid of the fixture.
struct SkipCase
{
    const char* name;
    bool alongRows;
    int group;
    int row, col;
    bool backwards;
    // Cells as (row, column), locked before the walk starts.
    std::vector<std::pair<int, int>> locks;
    int expectedRow, expectedCol;
};

class SkipTest : public WalkFixture, public ::testing::WithParamInterface<SkipCase>
{
};

TEST_P(SkipTest, PassesOverLockedCells)
{
    const SkipCase& w = GetParam();
    for (const auto& [r, c] : w.locks)
        Lock(r, c);
    EXPECT_EQ(WalkFrom(w.alongRows, w.group, w.row, w.col, w.backwards), std::pair(w.expectedRow, w.expectedCol));
}

// Each lock lies where the plain walk would land, so the expected cell is the next free one in
// walking order. UpOverTheFirstCell wraps from (1,1) to (6,4), finds that and (5,4) locked and
// ends on (4,4). UpInAGroup leaves rows 3-4 for the end of rows 1-2, finds (2,4) locked and ends
// on (1,4), since that band is walked row by row inside each column.
INSTANTIATE_TEST_SUITE_P(
    Skips, SkipTest,
    ::testing::Values(
        SkipCase{"Right", true, 0, 1, 1, false, {{1, 2}, {1, 3}}, 1, 4},
        SkipCase{"RightOverTheRowEnd", true, 0, 1, 3, false, {{1, 4}, {2, 1}}, 2, 2},
        SkipCase{"RightOverTheLastCell", true, 0, 6, 3, false, {{6, 4}, {1, 1}}, 1, 2},
        SkipCase{"Left", true, 0, 2, 3, true, {{2, 2}, {2, 1}}, 1, 4},
        SkipCase{"LeftOverTheFirstCell", true, 0, 1, 1, true, {{6, 4}}, 6, 3},
        SkipCase{"Down", false, 0, 1, 2, false, {{2, 2}, {3, 2}}, 4, 2},
        SkipCase{"DownOverTheLastCell", false, 0, 6, 4, false, {{1, 1}}, 2, 1},
        SkipCase{"Up", false, 0, 3, 3, true, {{2, 3}, {1, 3}}, 6, 2},
        SkipCase{"UpOverTheFirstCell", false, 0, 1, 1, true, {{6, 4}, {5, 4}}, 4, 4},
        SkipCase{"RightInAGroup", true, 2, 1, 2, false, {{2, 1}}, 2, 2},
        SkipCase{"LeftInAGroup", true, 2, 2, 3, true, {{1, 4}}, 1, 3},
        SkipCase{"DownInAGroup", false, 2, 2, 1, false, {{1, 2}}, 2, 2},
        SkipCase{"UpInAGroup", false, 2, 3, 1, true, {{2, 4}}, 1, 4},
        SkipCase{"LockedStartIsLeft", true, 0, 3, 2, false, {{3, 2}}, 3, 3}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

// With every cell locked the walk goes all the way round and stays where it
// began, in every direction and with groups alike.
class AllLockedTest : public WalkFixture, public ::testing::WithParamInterface<std::tuple<bool, bool, int>>
{
};

// A group of 2 divides both the 4 data columns and the 6 data rows evenly, so here the walk does
// pass its start cell again.
TEST_P(AllLockedTest, StaysOnTheStartCell)
{
    const auto [alongRows, backwards, group] = GetParam();
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            Lock(r, c);
    EXPECT_EQ(WalkFrom(alongRows, group, 3, 2, backwards), std::pair(3, 2));
}

// The names must be unpacked in the tuple's order: two bools swapped would still compile and
// mislabel the tests. (true, false, 2) gives AlongRowsForwardsGroup2.
std::string DirectionName(const ::testing::TestParamInfo<std::tuple<bool, bool, int>>& info)
{
    const auto [alongRows, backwards, group] = info.param;
    return std::string(alongRows ? "AlongRows" : "DownColumns") + (backwards ? "Backwards" : "Forwards") + "Group"
        + std::to_string(group);
}

INSTANTIATE_TEST_SUITE_P(Directions, AllLockedTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Values(0, 2)),
                         DirectionName);

TEST_F(NavigationTest, EnterInTheGridMovesForwardsShiftEnterBackwards)
{
    kit->SetAllowContinuousEditing(false);
    SelectCell(2, 2);
    Type(Qt::Key_Return);
    EXPECT_EQ(grid->Col(), 3);
    Type(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(grid->Col(), 2);
    // Qt reports the keypad's key as Key_Enter with KeypadModifier set, so Shift has to be
    // recognised beside another modifier.
    Type(Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(grid->Col(), 1) << "keypad Enter alike";
    Type(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(grid->Col(), 2) << "Ctrl+Shift moves forwards";
}

TEST_F(NavigationTest, LockedCellsAreSkipped)
{
    kit->SetAllowContinuousEditing(false);
    Lock(1, 2);
    Lock(1, 3);
    SelectCell(1, 1);
    Type(Qt::Key_Return);
    EXPECT_EQ(grid->Col(), 4);
}

// Continuous editing is not switched off here, so the last check also shows that ending on a
// locked cell opens no editor.
TEST_F(NavigationTest, EveryCellLockedStaysOnTheStartCell)
{
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            Lock(r, c);
    SelectCell(3, 2);
    Type(Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_FALSE(EditorShown());
}

TEST_F(NavigationTest, GroupThatDoesNotDivideTheColumnsStillEnds)
{
    // From column 4 a group of 3 over columns 1 to 4 only ever comes back to
    // columns 1 to 3, so the walk never meets its start cell.
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            Lock(r, c);
    kit->SetMovingGroupCount(3);
    SelectCell(2, 4);
    // If the walk ended only on meeting its start cell, this call would never return: a break here
    // shows as a hanging test, not as a failed check.
    Type(Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_TRUE(grid->Redraw());
}

TEST_F(NavigationTest, MoveFirstGoesToTheFirstUnlockedCell)
{
    kit->SetAllowContinuousEditing(false);
    Lock(1, 1);
    SelectCell(4, 3);
    kit->MoveFirst();
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 2);
}

// ---- value cycling ----------------------------------------------------------------

class CyclingTest : public KitFixture
{
protected:
    // The base SetUp must run first, as grid and kit are used right after it. Column 4 is blanked
    // because the empty text is the last value of its list, so the first click on a cell wraps
    // round to the circle.
    void SetUp() override
    {
        KitFixture::SetUp();
        for (int r = 1; r < grid->Rows(); ++r)
            grid->SetTextMatrix(r, 4, QString());
        kit->SetColStatuses(4, {QStringLiteral("○"), QString()});
    }
};

TEST_F(CyclingTest, ClickCyclesAndRaisesChange)
{
    ClickCell(2, 4);
    EXPECT_EQ(Cell(2, 4), QStringLiteral("○"));
    ClickCell(2, 4);
    EXPECT_EQ(Cell(2, 4), "");
    // Each entry is "row,column=new text"; the second one ends at the equals sign because the cell
    // became empty.
    EXPECT_EQ(changes, QStringList({QStringLiteral("2,4=○"), "2,4="}));
    EXPECT_FALSE(kit->IsDirty());
}

TEST_F(CyclingTest, DoubleClickCyclesTwiceAndOpensNoEditor)
{
    DoubleClickCell(3, 4);
    // Two steps bring the cell back to empty, so the count of changes is what tells this from a
    // double click that does nothing.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(Cell(3, 4), "");
    EXPECT_FALSE(EditorShown());
}

TEST_F(CyclingTest, SpaceCyclesHereAndTypesElsewhere)
{
    SelectCell(1, 4); // the click cycles once
    // Drops the change raised by the selecting click, so that the count below is that of Space
    // alone.
    changes.clear();
    Type(Qt::Key_Space, {}, QStringLiteral(" "));
    EXPECT_EQ(Cell(1, 4), "");
    EXPECT_EQ(changes.size(), 1);
    EXPECT_FALSE(EditorShown());
    SelectCell(1, 3);
    Type(Qt::Key_Space, {}, QStringLiteral(" "));
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), " ");
}

TEST_F(CyclingTest, LockDoesNotStopCycling)
{
    Lock(2, 4);
    ClickCell(2, 4);
    EXPECT_EQ(Cell(2, 4), QStringLiteral("○"));
}

// A text outside the list counts as standing before the first value. A list of one value keeps
// giving that value, and an empty list leaves the column without cycling: the text stays and no
// change is raised.
TEST_F(CyclingTest, UnknownTextTakesTheFirstValueAndShortListsBehave)
{
    grid->SetTextMatrix(2, 4, QStringLiteral("x"));
    ClickCell(2, 4);
    EXPECT_EQ(Cell(2, 4), QStringLiteral("○"));
    kit->SetColStatuses(3, {QStringLiteral("only")});
    ClickCell(2, 3);
    ClickCell(2, 3);
    EXPECT_EQ(Cell(2, 3), "only");
    kit->SetColStatuses(1, {});
    changes.clear();
    ClickCell(2, 1);
    EXPECT_EQ(Cell(2, 1), "2,1");
    EXPECT_TRUE(changes.isEmpty());
}

// A press on a header selects a whole column or row with its first cell
// current; the marks there stay as they are.
struct HeaderPress
{
    const char* label;
    int row, col; // the header cell pressed
    int cycledRow, cycledCol; // the cell a cycle would reach
};

// GoogleTest finds this by the argument's type and prints the label, not raw bytes, when a case
// fails.
void PrintTo(const HeaderPress& c, std::ostream* os) { *os << c.label; }

class HeaderPressTest : public CyclingTest, public ::testing::WithParamInterface<HeaderPress>
{
};

TEST_P(HeaderPressTest, CyclesNothingOnAClickOrADoubleClick)
{
    const HeaderPress& c = GetParam();
    // Column 1 gets cycling too, because a press on the row header or the corner makes a cell of
    // that column current.
    for (int r = 1; r < grid->Rows(); ++r)
        grid->SetTextMatrix(r, 1, QString());
    kit->SetColStatuses(1, {QStringLiteral("○"), QString()});
    ClickCell(c.row, c.col);
    // Without this the checks below would prove little: the press must really have made current
    // the cell that a cycle would change.
    ASSERT_EQ(grid->Row(), c.cycledRow);
    ASSERT_EQ(grid->Col(), c.cycledCol);
    DoubleClickCell(c.row, c.col);
    EXPECT_EQ(Cell(c.cycledRow, c.cycledCol), "");
    // Catches an even number of cycles, which would leave the text empty again.
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(EditorShown());
    ClickCell(c.cycledRow, c.cycledCol);
    EXPECT_EQ(Cell(c.cycledRow, c.cycledCol), QStringLiteral("○")) << "a data cell still cycles";
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderPressTest,
                         ::testing::Values(HeaderPress{"column header", 0, 4, 1, 4},
                                           HeaderPress{"row header", 3, 0, 3, 1},
                                           HeaderPress{"corner", 0, 0, 1, 1}));

// ---- sorting ----------------------------------------------------------------------------

TEST_F(NavigationTest, SortingAColumnAlternatesAscendingAndDescending)
{
    // Numeric and text order differ for these values: as text, "100" would come before "2".
    const QStringList values{"30", "4", "100", "7", "55", "2"};
    for (int r = 1; r <= 6; ++r)
        grid->SetTextMatrix(r, 2, values[r - 1]);
    auto column = [this] {
        QStringList texts;
        for (int r = 1; r <= 6; ++r)
            texts << Cell(r, 2);
        return texts;
    };
    ClickCell(0, 2); // selects the column from the first data row
    kit->grdTarget_Sort();
    EXPECT_EQ(column(), QStringList({"2", "4", "7", "30", "55", "100"}));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->RowSel(), 6) << "the whole column stays selected";
    kit->grdTarget_Sort();
    EXPECT_EQ(column(), QStringList({"100", "55", "30", "7", "4", "2"}));
    // One direction flag shared by all columns would fail here: column 3 would take the ascending
    // turn and column 2 would come out descending.
    grid->SetCol(3);
    kit->grdTarget_Sort();
    grid->SetCol(2);
    kit->grdTarget_Sort();
    EXPECT_EQ(column().first(), "2") << "another column in between starts ascending again";
    EXPECT_TRUE(grid->Redraw());
}

TEST_F(NavigationTest, HeaderClickSortsOnlyWhenSortingIsAllowed)
{
    grid->SetTextMatrix(1, 2, "z");
    ClickCell(0, 2);
    EXPECT_EQ(Cell(1, 2), "z") << "roster grids are never sorted";
    kit->SetAllowSorting(true);
    ClickCell(0, 2);
    EXPECT_EQ(Cell(1, 2), "2,2");
    EXPECT_EQ(Cell(6, 2), "z");
    // A further sort of this column would be descending and bring "z" up to row 1.
    ClickCell(1, 2);
    EXPECT_EQ(Cell(6, 2), "z") << "a data-row click sorts nothing";
}

TEST_F(NavigationTest, DragFromTheBottomRightLeavesTheTopLeftCurrent)
{
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->CellCenter(5, 4));
    for (const QPoint& at : {grid->CellCenter(4, 3), grid->CellCenter(3, 2)}) {
        // Built by hand so that the move carries the left button as held, which is what makes it a
        // drag.
        QMouseEvent move(QEvent::MouseMove, at, grid->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
    }
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->CellCenter(3, 2));
    // Row and Col give the block's top left and RowSel and ColSel its bottom right, although the
    // drag began at (5,4).
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->RowSel(), 5);
    EXPECT_EQ(grid->ColSel(), 4);
    Type(Qt::Key_Delete);
    // Rows 3 to 5 by columns 2 to 4 make 9 cells, with one change raised for each.
    EXPECT_EQ(changes.size(), 9) << "Delete works on the whole dragged block";
}

} // namespace
