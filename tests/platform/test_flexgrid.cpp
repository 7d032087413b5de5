/*
 * Drives a shown FlexGrid through its properties and through synthetic mouse, key and input-method
 * events, then checks the selected block, colours, geometry and the signals raised. Row and Col
 * name the current cell, RowSel and ColSel the opposite corner of the block. The fixture gives
 * each cell its own "row,col" as text, so a moved cell shows where it came from, and logs signal
 * names in order; tests clear the log between steps. Properties and signals use twips while Qt
 * events use pixels, at 15 twips to a pixel.
 */
#include "platform/flexgrid.h"

#include "util/errors.h"

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A 6 × 5 grid (one fixed row and column) with fixed 450 × 300 twip cells,
// shown so that mouse and key events reach it.
class FlexGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        grid = new FlexGrid(window.get());
        // 4500 × 3000 twips are 300 × 200 pixels. The five columns of 30 pixels and six rows of 20
        // take 150 × 120, so the grid starts with nothing to scroll.
        grid->Move(150, 150, 4500, 3000);
        grid->SetRows(6);
        grid->SetCols(5);
        // Index -1 applies the size to all columns, and likewise to all rows below.
        grid->SetColWidth(-1, 450);
        grid->SetRowHeight(-1, 300);
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                grid->SetTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        window->show();
        window->activateWindow();
        // Key events and focus need an active window; if it never becomes active, the test body is
        // not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        grid->SetFocus();
        // Connected only after the grid is filled, so the log does not hold the signals of the
        // setup.
        QObject::connect(grid, &FlexGrid::MouseDown, [this](int, int, float, float) { log << "down"; });
        QObject::connect(grid, &FlexGrid::MouseUp, [this](int, int, float, float) { log << "up"; });
        QObject::connect(grid, &FlexGrid::Click, [this] { log << "click"; });
        QObject::connect(grid, &FlexGrid::DblClick, [this] { log << "dblclick"; });
        QObject::connect(grid, &FlexGrid::LeaveCell, [this] { log << "leave"; });
        // Reads the position while the signal is being raised, which proves that Row and Col
        // already hold the new cell by then.
        QObject::connect(grid, &FlexGrid::EnterCell,
                         [this] { log << QStringLiteral("enter %1,%2").arg(grid->Row()).arg(grid->Col()); });
        QObject::connect(grid, &FlexGrid::SelChange, [this] { log << "sel"; });
    }

    void Click(int row, int col, Qt::KeyboardModifiers modifiers = {})
    {
        // Mouse events go to the viewport, the child widget that receives them in a Qt scroll
        // area.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, grid->CellCenter(row, col));
    }

    // Press on one cell, move to another with the button held, release there.
    void Drag(int fromRow, int fromCol, int toRow, int toCol)
    {
        const QPoint to = grid->CellCenter(toRow, toCol);
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->CellCenter(fromRow, fromCol));
        // Built by hand because QTest::mouseMove cannot state a held button. A move has no button
        // of its own, hence NoButton, with the left one given as held.
        QMouseEvent move(QEvent::MouseMove, to, grid->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, to);
    }

    void ExpectBlock(int row, int col, int rowSel, int colSel)
    {
        EXPECT_EQ(grid->Row(), row);
        EXPECT_EQ(grid->Col(), col);
        EXPECT_EQ(grid->RowSel(), rowSel);
        EXPECT_EQ(grid->ColSel(), colSel);
    }

    std::unique_ptr<QWidget> window;
    // Owned by window, its Qt parent, and deleted with it.
    FlexGrid* grid = nullptr;
    QStringList log;
};

TEST_F(FlexGridTest, ProgrammaticMovesRaiseTheUsersEvents)
{
    // The grid starts at cell 1,1, so this moves down within column 1.
    grid->SetRow(3);
    EXPECT_EQ(log, QStringList({"leave", "enter 3,1", "sel"}));
    log.clear();
    // The block may reach upwards: Row stays 3 and RowSel becomes 1, without swapping. The current
    // cell does not move, so there is only "sel" and no leave or enter.
    grid->SetRowSel(1); // above the current row
    grid->SetColSel(4);
    EXPECT_EQ(log, QStringList({"sel", "sel"}));
    ExpectBlock(3, 1, 1, 4);
    log.clear();
    grid->SetCol(2); // collapses the block's columns only
    ExpectBlock(3, 2, 1, 2);
    EXPECT_EQ(log, QStringList({"leave", "enter 3,2", "sel"}));
    // Row is 3 already, but RowSel is still 1, so setting the same row collapses the block's rows.
    grid->SetRow(3);
    ExpectBlock(3, 2, 3, 2);
    log.clear();
    // The block is now the single cell 3,2, so these calls change nothing and must stay silent.
    grid->SetRow(3);
    grid->SetCol(2);
    grid->SetRowSel(3);
    EXPECT_TRUE(log.isEmpty()) << "no move, no event";
}

TEST_F(FlexGridTest, FillStyleDecidesWhereCellSettingsGo)
{
    grid->SetRow(1);
    grid->SetCol(1);
    // The block is now 1,1 to 2,2, four cells with 1,1 as the current one.
    grid->SetRowSel(2);
    grid->SetColSel(2);
    grid->SetCellBackColor(0xFF);
    EXPECT_EQ(grid->CellBackColorAt(1, 1), 0xFFu);
    EXPECT_EQ(grid->CellBackColorAt(2, 2), 0u) << "single fill touches the current cell only";

    grid->SetFillStyle(FlexFill::Repeat);
    grid->SetCellBackColor(ColourCode::ButtonFace);
    grid->SetCellForeColor(0xFF0000);
    grid->SetCellFontBold(true);
    grid->SetText(QStringLiteral("x"));
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(grid->CellBackColorAt(r, c), ColourCode::ButtonFace) << "code kept as given";
            EXPECT_EQ(grid->CellForeColorAt(r, c), 0xFF0000u);
            EXPECT_TRUE(grid->CellFontBoldAt(r, c));
            EXPECT_EQ(grid->TextMatrix(r, c), "x");
        }
    // Row 3 lies outside the block and keeps its colour and text.
    EXPECT_EQ(grid->CellBackColorAt(3, 1), 0u);
    EXPECT_EQ(grid->TextMatrix(3, 1), "3,1");
}

TEST_F(FlexGridTest, ColoursAreCodesAndResolvedOnlyWhenPainted)
{
    EXPECT_EQ(grid->BackColor(), ColourCode::WindowBackground);
    EXPECT_EQ(grid->BackColorFixed(), ColourCode::ButtonFace);
    EXPECT_EQ(grid->BackColorSel(), ColourCode::Highlight);
    EXPECT_EQ(grid->ForeColor(), ColourCode::WindowText);
    EXPECT_EQ(grid->ForeColorFixed(), ColourCode::ButtonText);
    EXPECT_EQ(grid->CellBackColor(), 0u) << "no colour of its own";

    grid->SetCellBackColor(0x8080FF);
    // 0x8080FF is read from the low end: red 0xFF, green 0x80, blue 0x80.
    EXPECT_EQ(grid->PaintedBackColor(1, 1), QColor(0xFF, 0x80, 0x80)) << "red is the low byte";
    // Cells without a colour of their own take the palette's: Button for a fixed cell, Base for a
    // data cell.
    EXPECT_EQ(grid->PaintedBackColor(0, 1), grid->palette().color(QPalette::Button));
    EXPECT_EQ(grid->PaintedBackColor(2, 2), grid->palette().color(QPalette::Base));

    // Extends the block to 2,2. It is painted as selected there, while 1,1 keeps its own colour.
    grid->SetRowSel(2);
    grid->SetColSel(2);
    EXPECT_EQ(grid->PaintedBackColor(2, 2), grid->palette().color(QPalette::Highlight));
    EXPECT_EQ(grid->PaintedBackColor(1, 1), QColor(0xFF, 0x80, 0x80)) << "the current cell is not highlighted";
}

TEST_F(FlexGridTest, GeometryInTwips)
{
    grid->SetRow(2);
    grid->SetCol(3);
    EXPECT_EQ(grid->CellWidth(), 450);
    EXPECT_EQ(grid->CellHeight(), 300);
    // CellLeft and CellTop count from the grid's outer edge, so the offset of the viewport is part
    // of them.
    const int frame = TwipsFromPixels(grid->viewport()->x());
    EXPECT_EQ(grid->CellLeft(), frame + 3 * 450);
    EXPECT_EQ(grid->CellTop(), frame + 2 * 300);
    EXPECT_EQ(grid->Left(), 150);
    EXPECT_EQ(grid->Top(), 150);
    grid->SetColWidth(0, 670);
    // 670 twips are 44.67 pixels, rounded to 45, and 45 × 15 is 675.
    EXPECT_EQ(grid->ColWidth(0), 675) << "kept in whole pixels";
    grid->SetRowHeightMin(368);
    // 368 twips are 24.5 pixels. Only a lower bound is checked, since whole pixels cannot give 368
    // exactly.
    EXPECT_GE(grid->RowHeight(1), 368);
    // Column 0 covers 0 up to but not including 675, where column 1 begins. A position right of
    // the last column gives Cols(), one past the last index.
    EXPECT_EQ(GetColAtX(*grid, 674.0f), 0);
    EXPECT_EQ(GetColAtX(*grid, 675.0f), 1);
    EXPECT_EQ(GetColAtX(*grid, 1e6f), grid->Cols());
}

TEST_F(FlexGridTest, ReadingTheCellGeometryScrollsItIntoView)
{
    // 40 rows of about 300 twips far exceed the height of 3000, so row 30 starts out of view.
    grid->SetRows(40);
    grid->SetCols(20);
    grid->SetRow(30);
    grid->SetCol(15);
    EXPECT_EQ(grid->TopRow(), 1) << "moving alone does not scroll";
    // Reading CellTop is what scrolls, so TopRow has to be checked before it.
    const int top = grid->CellTop();
    const int left = grid->CellLeft();
    EXPECT_GT(grid->TopRow(), 1);
    EXPECT_GT(grid->LeftCol(), 1);
    EXPECT_LE(top + grid->CellHeight(), grid->Height());
    EXPECT_LE(left + grid->CellWidth(), grid->Width());
    // The hit tests skip what scrolled out.
    EXPECT_EQ(GetRowAtY(*grid, 300.0f), grid->TopRow());
    // Fixed cells do not scroll. 450 twips is just past the fixed column, and 300 just below the
    // fixed row, so both hit the first scrolled cell now in view.
    EXPECT_EQ(GetColAtX(*grid, 450.0f), grid->LeftCol());
    // CellTop counts from the grid's edge but GetRowAtY from the viewport's, so the difference is
    // taken off first.
    EXPECT_EQ(GetRowAtY(*grid, float(top - TwipsFromPixels(grid->viewport()->y()))), 30);
    const QPoint at = grid->CellCenter(30, 15);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(grid->Row(), 30);
    EXPECT_EQ(grid->Col(), 15);
}

TEST_F(FlexGridTest, OutOfRangeIndicesRaise)
{
    // Rows run from 0 to 5 and columns from 0 to 4, so 6 and 5 are the first invalid indices.
    EXPECT_THROW(grid->SetRow(6), KorvexError);
    EXPECT_THROW(grid->TextMatrix(0, 5), KorvexError);
    EXPECT_THROW(grid->SetTextMatrix(-1, 0, {}), KorvexError);
    // The refused SetRow left the current row alone.
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(FlexGridTest, DoubleClickEventOrder)
{
    // What the window system delivers for a double-click.
    const QPoint at = grid->CellCenter(2, 2);
    // The second press of a double-click arrives as a double-click event, not as a press. That is
    // why one "down" and one "click" but two "up" are expected.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    // The first press also moves the current cell; those entries are dropped to leave the mouse
    // signals alone.
    log.removeAll("leave");
    log.removeAll("enter 2,2");
    log.removeAll("sel");
    EXPECT_EQ(log, QStringList({"down", "up", "click", "dblclick", "up"}));
}

TEST_F(FlexGridTest, ClickMovesCurrentCellAndShiftClickExtends)
{
    Click(4, 3);
    ExpectBlock(4, 3, 4, 3);
    // Shift keeps 4,3 as the current cell and moves only the opposite corner.
    Click(2, 1, Qt::ShiftModifier);
    ExpectBlock(4, 3, 2, 1);
    // Clip runs from the top left corner whichever corner is current, with tabs between columns
    // and carriage returns between rows.
    EXPECT_EQ(grid->Clip(), "2,1\t2,2\t2,3\r3,1\t3,2\t3,3\r4,1\t4,2\t4,3");
}

TEST_F(FlexGridTest, DragFromBottomRightLeavesAnchorAsCurrent)
{
    Drag(5, 4, 3, 2);
    ExpectBlock(5, 4, 3, 2);
}

TEST_F(FlexGridTest, HeaderClickSelectsTheColumnFromTheFirstDataRow)
{
    Click(0, 3);
    // The current cell goes to the first data row, not into the header, and the block reaches down
    // to row 5. The row header click below does the same sideways, from column 1 to 4.
    ExpectBlock(1, 3, 5, 3);
    Click(2, 0);
    ExpectBlock(2, 1, 2, 4);
}

TEST_F(FlexGridTest, WithoutBigSelectionAHeaderPressKeepsTheSelection)
{
    grid->SetAllowBigSelection(false);
    Click(3, 2);
    // x is the column and y the row: a column header, a row header and the corner cell.
    for (const QPoint& header : {QPoint(3, 0), QPoint(0, 2), QPoint(0, 0)}) {
        Click(header.y(), header.x());
        ExpectBlock(3, 2, 3, 2);
    }
    // Nor does a drag that starts on a header select anything.
    Drag(0, 1, 5, 4);
    ExpectBlock(3, 2, 3, 2);
    // Clicks on data cells must still move the current cell with the setting off.
    Click(4, 1);
    ExpectBlock(4, 1, 4, 1);
}

TEST_F(FlexGridTest, MouseMoveReportsTwips)
{
    float lastX = -1, lastY = -1;
    QObject::connect(grid, &FlexGrid::MouseMove, [&](int, int, float x, float y) { lastX = x, lastY = y; });
    QTest::mouseMove(grid->viewport(), QPoint(40, 25));
    // 40 pixels × 15 are 600 twips and 25 × 15 are 375, which fall in column 1 (450 to 900) and
    // row 1 (300 to 600).
    EXPECT_FLOAT_EQ(lastX, 600.0f);
    EXPECT_FLOAT_EQ(lastY, 375.0f);
    EXPECT_EQ(GetColAtX(*grid, lastX), 1);
    EXPECT_EQ(GetRowAtY(*grid, lastY), 1);
}

TEST_F(FlexGridTest, KeyDownIsConsumable)
{
    int seenCode = -1, seenShift = -1;
    bool consume = true;
    // The code comes by reference: a handler that sets it to 0 keeps the grid from acting on the
    // key.
    QObject::connect(grid, &FlexGrid::KeyDown, [&](int& code, int shift) {
        seenCode = code;
        seenShift = shift;
        if (consume)
            code = 0;
    });
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(seenCode, FlexKey::Down);
    EXPECT_EQ(grid->Row(), 1) << "consumed";
    consume = false;
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 2);
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    // Shift with an arrow moves only the far corner, here ColSel from 1 to 2.
    ExpectBlock(2, 1, 2, 2);
    QTest::keyClick(grid, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(seenCode, FlexKey::Return);
    EXPECT_EQ(seenShift, FlexKey::ShiftMask) << "keypad modifier left out";
    QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(seenShift, FlexKey::ShiftMask | FlexKey::CtrlMask);
}

TEST_F(FlexGridTest, KeyPressGivesCodePageCharacters)
{
    QList<int> codes;
    QObject::connect(grid, &FlexGrid::KeyPress, [&](int& code) { codes << code; });
    QTest::keyClick(grid, Qt::Key_A);
    QTest::keyClick(grid, Qt::Key_7);
    // Carries text but no key, so the character code can come only from the text.
    QKeyEvent kana(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("あ"));
    QApplication::sendEvent(grid, &kana);
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(codes.size(), 3) << "Delete types nothing";
    EXPECT_EQ(codes[0], 'a');
    EXPECT_EQ(codes[1], '7');
    // あ is the two bytes 82 A0 in Shift-JIS. 0x82A0 is 33440, which as a signed 16-bit number is
    // 33440 - 65536 = -32096.
    EXPECT_EQ(codes[2], qint16(0x82A0)) << "double-byte code, negative as 16-bit";
    EXPECT_LT(codes[2], 0);
    EXPECT_EQ(TextFromKeyAscii(qint16(codes[2])), QStringLiteral("あ"));
    EXPECT_EQ(TextFromKeyAscii('7'), "7");
    EXPECT_EQ(KeyAsciiFromChar(QChar(0xFF71)), 0xB1) << "half-width kana is one byte";
}

// Characters whose Qt key code equals a navigation or editing key's code
// (period 46 = Delete, parenthesis 40 = Down) must not act as that key.
struct KeyCodeCase
{
    // Becomes part of the gtest test name, so it may hold only letters, digits and underscores.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int keyDown; // -1: none raised
};

// Uses WithParamInterface because the fixture already derives from ::testing::Test, and
// TestWithParam would bring in a second copy of that base.
class FlexGridKeyCodeTest : public FlexGridTest, public ::testing::WithParamInterface<KeyCodeCase>
{
};

TEST_P(FlexGridKeyCodeTest, KeyDownCodeAndTypedCharacter)
{
    const KeyCodeCase& k = GetParam();
    QList<int> downs, presses;
    QObject::connect(grid, &FlexGrid::KeyDown, [&](int& code, int) { downs << code; });
    QObject::connect(grid, &FlexGrid::KeyPress, [&](int& code) { presses << code; });
    // Starts inside the grid, with data cells on all four sides, so a wrong arrow action in any
    // direction would show.
    grid->SetRow(3);
    grid->SetCol(2);
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text));
    QApplication::sendEvent(grid, &press);
    EXPECT_EQ(downs, k.keyDown < 0 ? QList<int>() : QList<int>({k.keyDown}));
    // The character is typed in every case, also where no KeyDown is raised.
    EXPECT_EQ(presses, QList<int>({int(k.text[0])}));
    EXPECT_EQ(grid->Row(), 3) << "no navigation";
    EXPECT_EQ(grid->Col(), 2);
}

// Main and keypad keys differ in code: 7 gives 55 ('7') or 103, the period 190 or 110. The last
// three would be mistaken for arrows by their character codes: 40 is Down, 37 Left and 39 Right.
INSTANTIATE_TEST_SUITE_P(
    Characters, FlexGridKeyCodeTest,
    ::testing::Values(KeyCodeCase{"Period", Qt::Key_Period, {}, ".", 190},
                      KeyCodeCase{"Minus", Qt::Key_Minus, {}, "-", 189},
                      KeyCodeCase{"KeypadPeriod", Qt::Key_Period, Qt::KeypadModifier, ".", 110},
                      KeyCodeCase{"KeypadSeven", Qt::Key_7, Qt::KeypadModifier, "7", 103},
                      KeyCodeCase{"Digit", Qt::Key_7, {}, "7", '7'},
                      KeyCodeCase{"ParenLeft", Qt::Key_ParenLeft, Qt::ShiftModifier, "(", -1},
                      KeyCodeCase{"Percent", Qt::Key_Percent, Qt::ShiftModifier, "%", -1},
                      KeyCodeCase{"Apostrophe", Qt::Key_Apostrophe, Qt::ShiftModifier, "'", -1}),
    [](const ::testing::TestParamInfo<KeyCodeCase>& info) { return std::string(info.param.name); });

TEST_F(FlexGridTest, CompositionIsAnnouncedAndCommitsType)
{
    int compositions = 0;
    QList<int> codes;
    QObject::connect(grid, &FlexGrid::Composition, [&](QInputMethodEvent*) { ++compositions; });
    QObject::connect(grid, &FlexGrid::KeyPress, [&](int& code) { codes << code; });
    // Text still being composed raises Composition but types nothing; the count of one code below
    // covers both events.
    QInputMethodEvent preedit(QStringLiteral("やま"), {});
    QApplication::sendEvent(grid, &preedit);
    EXPECT_EQ(compositions, 1);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("山"));
    QApplication::sendEvent(grid, &commit);
    ASSERT_EQ(codes.size(), 1);
    // The committed character arrives as one double-byte code, not as two separate bytes.
    EXPECT_EQ(TextFromKeyAscii(qint16(codes[0])), QStringLiteral("山"));
}

TEST_F(FlexGridTest, AddItemRemoveItemAndRows)
{
    // Leaves only the fixed row, so the current row 1 no longer exists and falls back to 0.
    grid->SetRows(1);
    EXPECT_EQ(grid->Row(), 0) << "clamped into the grid";
    // Fields are split at tabs and fill the row from column 0. The leading tab leaves column 0
    // empty, 山田 lands in column 4, and the sixth field finds no column.
    grid->AddItem(QStringLiteral("\t00:10\tA\t4\t山田\tシュート"));
    // Index 1 inserts above the row added before, which moves down to row 2.
    grid->AddItem(QStringLiteral("\tfirst"), 1);
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(1, 1), "first");
    EXPECT_EQ(grid->TextMatrix(2, 4), "山田") << "fields beyond the last column are dropped";
    EXPECT_EQ(grid->TextMatrix(2, 0), "");
    grid->RemoveItem(1);
    EXPECT_EQ(grid->TextMatrix(1, 1), "00:10");
    EXPECT_THROW(grid->RemoveItem(1), KorvexError) << "the last data row stays";
    // Two rows are left, so 5 is no valid place to insert.
    EXPECT_THROW(grid->AddItem({}, 5), KorvexError);
}

TEST_F(FlexGridTest, SortOrdersSelectedRowsGenerically)
{
    const QStringList values{"10", "9", "b", "A", "100"};
    for (int r = 1; r <= 5; ++r)
        grid->SetTextMatrix(r, 2, values[r - 1]);
    grid->SetRow(1);
    grid->SetCol(2);
    grid->SetRowSel(5);
    // Sorts the selected rows 1 to 5 by the current column 2. Numbers compare by value, giving 9,
    // 10, 100 where text order would give 10, 100, 9, and they come before words. The order of "A"
    // and "b" is not checked.
    grid->SetSort(FlexSort::GenericAscending);
    QStringList sorted;
    for (int r = 1; r <= 5; ++r)
        sorted << grid->TextMatrix(r, 2);
    EXPECT_EQ(sorted.mid(0, 3), QStringList({"9", "10", "100"}));
    // "9" stood in row 2, so the "2,1" beside it must have come along to row 1.
    EXPECT_EQ(grid->TextMatrix(1, 1), "2,1") << "rows move whole";
    grid->SetSort(FlexSort::GenericDescending);
    EXPECT_EQ(grid->TextMatrix(5, 2), "9");
}

TEST_F(FlexGridTest, ScreenshotOfAFilledGrid)
{
    grid->SetFixedCols(1);
    grid->SetColWidth(0, 300);
    grid->SetTextMatrix(0, 1, QStringLiteral("時間"));
    grid->SetTextMatrix(0, 2, QStringLiteral("チーム"));
    grid->SetColAlignment(1, FlexAlign::CenterCenter);
    // The block 2,1 to 2,4 with Repeat gives the whole data row red text, 0xFF being red in the
    // low byte.
    grid->SetRow(2);
    grid->SetFillStyle(FlexFill::Repeat);
    grid->SetColSel(4);
    grid->SetCellForeColor(0xFF);
    // Back to single fill, so that the next colour and the bold font go to cell 3,1 only.
    grid->SetFillStyle(FlexFill::Single);
    grid->SetRow(3);
    grid->SetCellBackColor(0xC0FFFF);
    grid->SetCellFontBold(true);
    // Selects 3,1 to 4,3. The cell checked below is the current one, which is not highlighted, so
    // its own colour stays visible.
    grid->SetRowSel(4);
    grid->SetColSel(3);
    const QImage image = grid->grab().toImage();
    EXPECT_FALSE(image.isNull());
    // Set KORVEX_SCREENSHOT_DIR to keep the picture for a look.
    if (const QString dir = qEnvironmentVariable("KORVEX_SCREENSHOT_DIR"); !dir.isEmpty())
        image.save(QDir(dir).filePath(QStringLiteral("flexgrid.png")));
    // CellRect is relative to the viewport but the picture shows the whole grid, hence the
    // mapping. Three pixels in from the corner lies inside the cell, away from its edge.
    const QPoint yellow = grid->viewport()->mapTo(grid, grid->CellRect(3, 1).topRight()) + QPoint(-3, 3);
    // 0xC0FFFF is red 0xFF, green 0xFF and blue 0xC0, a light yellow.
    EXPECT_EQ(image.pixelColor(yellow), QColor(0xFF, 0xFF, 0xC0));
}

} // namespace
