/*
 * Drives the grid helper and reads back what it leaves in the cells: stripe and column colours,
 * row numbers, the current-row mark, and text moved by sorting, clipboard and fills. Cells start
 * out holding their own "row,column", so an expected text such as "1,3" tells which cell a value
 * came from. Steps within a test build on each other, because selection, locks and the redraw
 * owner carry over from one call to the next.
 */
#include "gridkit/support/kitfixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using PaintingTest = KitFixture;

constexpr quint32 kYellow = 0xC0FFFF;
constexpr quint32 kGreen = 0xC0FFC0;

TEST_F(PaintingTest, AlternatingRowsWithDefaults)
{
    grid->SetRows(6); // five data rows
    // A selection away from the origin lets the Row and Col checks below notice if painting moves
    // the current cell and fails to put it back.
    SelectCell(2, 3);
    kit->PaintRowsAlternating(-1, -1, -1, -1);
    const quint32 expected[] = {kYellow, kGreen, kYellow, kGreen, kYellow};
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(grid->CellBackColorAt(r, c), expected[r - 1]) << r << "," << c;
    EXPECT_EQ(grid->CellBackColorAt(1, 0), 0u) << "fixed column untouched";
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->FillStyle(), FlexFill::Single);
    EXPECT_TRUE(grid->Redraw());
}

TEST_F(PaintingTest, StoredDefaultsAndPaintColsLockCells)
{
    // Limits the stripes to columns 2 and 3, odd rows 0xFF and even rows 0xFF00, so column 1 must
    // still read 0 afterwards.
    kit->SetAlternativeColors(2, 3, 0xFF, 0xFF00);
    kit->PaintRowsAlternating();
    EXPECT_EQ(grid->CellBackColorAt(1, 2), 0xFFu);
    EXPECT_EQ(grid->CellBackColorAt(2, 3), 0xFF00u);
    EXPECT_EQ(grid->CellBackColorAt(1, 1), 0u);
    kit->PaintCols(1, 1, 0x808080);
    SelectCell(3, 1);
    Type(Qt::Key_F2);
    EXPECT_FALSE(EditorShown()) << "painted cells are locked";
    // Same column and same selected cell as before; the colour alone decides whether F2 opens the
    // editor.
    kit->PaintCols(1, 1, int(grid->BackColor()));
    Type(Qt::Key_F2);
    EXPECT_TRUE(EditorShown()) << "the grid's own background unlocks";
}

TEST_F(PaintingTest, NestedSuspensionOnlyTheHolderResumes)
{
    // The owner's name works as a toggle: the first call takes the suspension, and a second call
    // with the same name releases it. A call under another name meanwhile changes nothing.
    kit->pauseRedraw(QStringLiteral("FlexGridHelper:grdTarget_Sort"));
    EXPECT_FALSE(grid->Redraw());
    kit->PaintRowsAlternating();
    EXPECT_FALSE(grid->Redraw()) << "the inner owner does not turn drawing on";
    kit->pauseRedraw(QStringLiteral("FlexGridHelper:PaintCols"));
    EXPECT_EQ(kit->RedrawOwner(), "FlexGridHelper:grdTarget_Sort");
    kit->pauseRedraw(QStringLiteral("FlexGridHelper:grdTarget_Sort"));
    EXPECT_TRUE(grid->Redraw());
    EXPECT_TRUE(kit->RedrawOwner().isEmpty());
}

TEST_F(PaintingTest, SortRepaintsStripesAndRowNumbers)
{
    kit->SetShowsRowNumber(true);
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(Cell(r, 0), QString::number(r - 1)) << "numbers start at 0";
    kit->SetUseAlternativeColors(true);
    // "zz" sorts after texts that begin with a digit, so this row must travel from 1 to 6. Its
    // number must then read 5, not the 0 it had, and its stripe must suit an even row.
    grid->SetTextMatrix(1, 2, "zz");
    grid->SetTextMatrix(0, 2, "head");
    ClickCell(0, 2);
    kit->grdTarget_Sort();
    EXPECT_EQ(Cell(6, 2), "zz");
    EXPECT_EQ(Cell(6, 0), "5");
    EXPECT_EQ(grid->CellBackColorAt(6, 2), kGreen);
    EXPECT_EQ(Cell(0, 2), "head");
    EXPECT_TRUE(grid->Redraw());
}

TEST_F(PaintingTest, MarkAndBoldFollowTheCurrentRow)
{
    grid->SetCols(6);
    grid->SetFixedCols(2);
    Bind();
    kit->SetShowsCurrentMark(true);
    kit->SetBoldsCurrent(true);
    SelectCell(3, 3);
    EXPECT_EQ(Cell(3, 0), QStringLiteral("●"));
    EXPECT_TRUE(grid->CellFontBoldAt(3, 1));
    SelectCell(5, 4);
    EXPECT_EQ(Cell(3, 0), "");
    EXPECT_EQ(Cell(5, 0), QStringLiteral("●"));
    EXPECT_FALSE(grid->CellFontBoldAt(3, 1));
    EXPECT_TRUE(grid->CellFontBoldAt(5, 1));
    for (int r = 0; r < grid->Rows(); ++r)
        EXPECT_FALSE(grid->CellFontBoldAt(r, 0)) << "the mark column is never bold";
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(grid->Col(), 4);

    kit->SetCurrentMark(QStringLiteral("▶"));
    EXPECT_EQ(Cell(5, 0), QStringLiteral("▶"));
    kit->SetShowsCurrentMark(false);
    SelectCell(2, 4);
    EXPECT_EQ(Cell(5, 0), QStringLiteral("▶")) << "switching the mark off leaves it";
}

TEST_F(PaintingTest, EmptyRowsAndColumnsIgnoreFixedCells)
{
    for (int c = 1; c < grid->Cols(); ++c)
        grid->SetTextMatrix(2, c, QString());
    grid->SetTextMatrix(2, 0, "label");
    EXPECT_TRUE(kit->IsEmptyRow(2));
    EXPECT_FALSE(kit->IsEmptyRow(3));
    for (int r = 1; r < grid->Rows(); ++r)
        grid->SetTextMatrix(r, 3, QString());
    grid->SetTextMatrix(0, 3, "head");
    EXPECT_TRUE(kit->IsEmptyCol(3));
    EXPECT_FALSE(kit->IsEmptyCol(1));
}

TEST_F(PaintingTest, CopyPasteAndFills)
{
    SelectCell(1, 1);
    ClickCell(2, 2, Qt::ShiftModifier);
    kit->CopySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1,1\t1,2\r2,1\t2,2");

    Lock(4, 2);
    SelectCell(4, 1);
    // Pasting at (4,1) spreads two rows of three over rows 4 to 5 and columns 1 to 3, so the
    // selection ends at (5,3).
    QGuiApplication::clipboard()->setText("a\tb\tc\r\nd\te\tf\r\n");
    kit->PasteText();
    EXPECT_EQ(Cell(4, 1), "a");
    EXPECT_EQ(Cell(4, 2), "4,2") << "locked cells are skipped";
    EXPECT_EQ(Cell(5, 3), "f");
    EXPECT_EQ(Cell(6, 1), "6,1") << "the final line end adds no row";
    EXPECT_EQ(grid->RowSel(), 5);
    EXPECT_EQ(grid->ColSel(), 3) << "the pasted block is selected";
    EXPECT_TRUE(changes.isEmpty());

    SelectCell(1, 3);
    ClickCell(3, 4, Qt::ShiftModifier);
    kit->FillDown();
    EXPECT_EQ(Cell(3, 3), "1,3");
    EXPECT_EQ(Cell(3, 4), "1,4");
    // Works on the result of FillDown: (2,3) already holds "1,3", so (2,4) receives that and not
    // "2,3".
    kit->FillRight();
    EXPECT_EQ(Cell(2, 4), "1,3");
}

} // namespace
