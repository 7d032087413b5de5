/*
 * Drives cell editing through key, mouse, focus and input method events, and checks what reaches
 * the grid. An edit opens by typing, F2, double click or composition, in the text box or, in
 * column 2, the combo. Enter or a real loss of focus commits it and raises Change; Esc drops it.
 * After Enter the kit moves on and, unless told otherwise, reopens on the next cell, so many tests
 * check the following cell too. The fixture's change log shows both the number of commits and the
 * cell current at each.
 */
#include "gridkit/support/kitfixture.h"

#include "util/errors.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QAction>

namespace {

using EditingTest = KitFixture;

// The typed key replaces the old "12" instead of joining it. The caret stands behind the 7 with
// nothing selected, so a second digit would append.
TEST_F(EditingTest, TypingADigitReplacesTheCellAndEnterStoresIt)
{
    SelectCell(2, 3);
    grid->SetTextMatrix(2, 3, QStringLiteral("12"));
    Type(Qt::Key_7, {}, QStringLiteral("7"));
    ASSERT_TRUE(text->isVisible());
    EXPECT_TRUE(text->hasFocus());
    EXPECT_EQ(text->text(), "7");
    EXPECT_EQ(text->cursorPosition(), 1);
    EXPECT_FALSE(text->hasSelectedText());
    Type(Qt::Key_Return);
    EXPECT_EQ(Cell(2, 3), "7");
    EXPECT_EQ(changes, QStringList({"2,3=7"}));
    EXPECT_TRUE(kit->IsDirty());
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 4) << "moved on along the row";
}

// Qt's codes for these characters equal Windows virtual key codes: the period is 0x2E, as is
// Delete, and the left parenthesis 0x28, as is Down. Comparing the wrong kind of code would empty
// the cell or move down.
TEST_F(EditingTest, APeriodOrParenthesisIsTypedNotTakenForDeleteOrDown)
{
    SelectCell(2, 3);
    Type(Qt::Key_Period, {}, QStringLiteral("."));
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), ".");
    Type(Qt::Key_Escape);
    EXPECT_EQ(Cell(2, 3), "2,3");
    Type(Qt::Key_ParenLeft, Qt::ShiftModifier, QStringLiteral("("));
    EXPECT_EQ(text->text(), "(");
    EXPECT_EQ(kit->EditRow(), 2);
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(EditingTest, DoubleByteCharacterOpensTheEditorWithIt)
{
    SelectCell(1, 3);
    TypeText(QStringLiteral("山"));
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), QStringLiteral("山"));
}

// Unlike typing, both ways keep the cell's text and select it whole. The double click also moves
// the current cell, from 2,3 to 4,1.
TEST_F(EditingTest, F2AndDoubleClickOpenWithTheCellsTextSelected)
{
    SelectCell(2, 3);
    grid->SetTextMatrix(2, 3, QStringLiteral("12"));
    Type(Qt::Key_F2);
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), "12");
    EXPECT_EQ(text->selectedText(), "12");
    Type(Qt::Key_Escape);
    DoubleClickCell(4, 1);
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->selectedText(), "4,1");
    EXPECT_EQ(kit->EditRow(), 4);
    EXPECT_EQ(kit->EditCol(), 1);
}

// Change reports every commit, while the dirty flag needs a different text. Moving right from
// column 1 lands on column 2, hence the combo.
TEST_F(EditingTest, EnterWithUnchangedTextRaisesChangeButIsNotDirty)
{
    SelectCell(1, 1);
    Type(Qt::Key_F2);
    Type(Qt::Key_Return);
    EXPECT_EQ(changes, QStringList({"1,1=1,1"}));
    EXPECT_FALSE(kit->IsDirty());
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_TRUE(combo->isVisible()) << "continuous editing reopens on the next cell";
    EXPECT_EQ(kit->EditCol(), 2);
}

// Giving the focus back to the grid takes it from the text box, which would otherwise count as
// leaving the cell and store "xyz".
TEST_F(EditingTest, EscWritesNothingAndGivesTheGridTheFocus)
{
    SelectCell(2, 1);
    TypeText(QStringLiteral("xyz"));
    ASSERT_TRUE(text->isVisible());
    Type(Qt::Key_Escape);
    EXPECT_FALSE(text->isVisible());
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(Cell(2, 1), "2,1");
    EXPECT_TRUE(changes.isEmpty()) << "the focus the rollback moved is no commit";
    EXPECT_FALSE(kit->IsEditOpen());
}

// Enter stores the text and also moves the editor on; the focus changes this brings must not
// commit "a" a second time.
TEST_F(EditingTest, EnterCommitsExactlyOnce)
{
    SelectCell(1, 3);
    TypeText(QStringLiteral("a"));
    Type(Qt::Key_Return);
    EXPECT_EQ(changes, QStringList({"1,3=a"}));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 4);
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(kit->EditCol(), 4);
}

// The click has already chosen 4,3 when the edit is stored. The log reads the current cell during
// Change, so "2,1=new" shows the kit returning to the edited cell for it, and the last checks show
// 4,3 current again.
TEST_F(EditingTest, FocusLossAfterClickingAnotherCellCommitsTheEditedCell)
{
    SelectCell(2, 1);
    TypeText(QStringLiteral("new"));
    ClickCell(4, 3);
    EXPECT_EQ(changes, QStringList({"2,1=new"})) << "Change sees the edited cell current";
    EXPECT_EQ(Cell(2, 1), "new");
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_FALSE(text->isVisible());
}

TEST_F(EditingTest, FocusLostToAPopupOrAnotherWindowIsNoCommit)
{
    SelectCell(2, 1);
    TypeText(QStringLiteral("x"));
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        // Sent by hand, the event carries just the reason; the real focus stays where it is.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(text, &out);
    }
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(kit->IsEditOpen());

    QMenu menu;
    menu.addAction(QStringLiteral("キャンセル"));
    menu.popup(window->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::processEvents();
    menu.close();
    QWidget other;
    auto* field = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    field->setFocus();
    EXPECT_TRUE(changes.isEmpty()) << "a popup menu or another window is no commit";
    EXPECT_TRUE(kit->IsEditOpen());
    other.close();

    // The same event with a Tab reason does commit, which proves that the kit judges by reason and
    // was listening all along.
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(text, &tab);
    EXPECT_EQ(changes, QStringList({"2,1=x"}));
}

// The block from 2,1 to 3,3 has six cells: 2,2 is already empty and 3,2 is locked, so four changes
// follow, row by row. Deleting leaves the dirty flag alone, and the block is selected again
// afterwards.
TEST_F(EditingTest, DeleteEmptiesUnlockedFilledCellsAndKeepsTheBlock)
{
    grid->SetTextMatrix(2, 2, QString());
    Lock(3, 2);
    SelectCell(2, 1);
    ClickCell(3, 3, Qt::ShiftModifier);
    Type(Qt::Key_Delete);
    EXPECT_EQ(changes, QStringList({"2,1=", "2,3=", "3,1=", "3,3="}));
    EXPECT_EQ(Cell(3, 2), "3,2") << "locked";
    EXPECT_FALSE(kit->IsDirty());
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->RowSel(), 3);
    EXPECT_EQ(grid->ColSel(), 3);
    EXPECT_FALSE(EditorShown());
}

TEST_F(EditingTest, DeleteKeepsItsBlockWhenAListenerMovesTheCell)
{
    SelectCell(2, 1);
    ClickCell(3, 2, Qt::ShiftModifier);
    // Qt calls listeners in the order they were connected, so the fixture logs the cell before
    // this one moves it. The kit must keep its own bounds of the block: reading them from the grid
    // after the first Change would lead it to 5,4.
    QObject::connect(kit.get(), &FlexGridHelper::Change, [this] {
        grid->SetRow(5);
        grid->SetCol(4);
    });
    Type(Qt::Key_Delete);
    EXPECT_EQ(changes, QStringList({"2,1=", "2,2=", "3,1=", "3,2="}));
    EXPECT_EQ(Cell(5, 4), "5,4");
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->RowSel(), 3);
    EXPECT_EQ(grid->ColSel(), 2) << "the emptied block stays selected";
}

// Qt first offers a key to the focused widget as a shortcut override, and the action fires only if
// that is not accepted. The count stays 0 because the grid claims both keys.
TEST_F(EditingTest, TheWindowsShortcutsLeaveTheKitsKeysToTheGrid)
{
    int fired = 0;
    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_Delete}) {
        auto* action = new QAction(window.get());
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        QObject::connect(action, &QAction::triggered, [&fired] { ++fired; });
    }
    SelectCell(2, 3);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(Cell(2, 3), "");
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(fired, 0);
}

// A cell counts as locked when its background differs from the grid's own, not because it was
// painted at all.
TEST_F(EditingTest, LockedCellsRefuseEditingUnlessPaintedInTheGridsBackground)
{
    Lock(2, 1, 0xFF);
    Lock(2, 3, ColourCode::WindowBackground); // the grid's BackColor
    SelectCell(2, 1);
    Type(Qt::Key_F2);
    EXPECT_FALSE(EditorShown());
    SelectCell(2, 3);
    Type(Qt::Key_F2);
    EXPECT_TRUE(text->isVisible());
}

TEST_F(EditingTest, EditorsReachThirtyTwipsBeyondTheCell)
{
    SelectCell(3, 1);
    Type(Qt::Key_F2);
    ASSERT_TRUE(text->isVisible());
    // The cell is 450 by 300 twips, so 30 more each way gives 480 by 330.
    EXPECT_EQ(TwipsFromPixels(text->width()), 480);
    EXPECT_EQ(TwipsFromPixels(text->height()), 330);
    // The text box is a sibling of the grid, not its child, so the offsets of grid, viewport and
    // cell add up to its position.
    EXPECT_EQ(text->x(), grid->x() + grid->viewport()->x() + grid->CellRect(3, 1).x());
    EXPECT_EQ(text->y(), grid->y() + grid->viewport()->y() + grid->CellRect(3, 1).y());
    if (const QString dir = qEnvironmentVariable("KORVEX_SCREENSHOT_DIR"); !dir.isEmpty())
        window->grab().save(QDir(dir).filePath(QStringLiteral("flexgrid-editor.png")));
    Type(Qt::Key_Escape);
    SelectCell(3, 2);
    // Taken before opening, because the combo keeps its own height instead of following the row's;
    // only its width depends on the cell.
    const int comboHeight = combo->height();
    Type(Qt::Key_F2);
    ASSERT_TRUE(combo->isVisible());
    EXPECT_EQ(TwipsFromPixels(combo->width()), 810);
    EXPECT_EQ(combo->height(), comboHeight);
}

// An editable QComboBox by default completes "P" to an item such as "PG" and adds unknown text to
// its list on Enter. Both must be off, so the cell gets "P" and the seven items stay.
TEST_F(EditingTest, ComboNeitherCompletesNorGrowsItsList)
{
    SelectCell(1, 2);
    grid->SetTextMatrix(1, 2, QString());
    Type(Qt::Key_F2);
    ASSERT_TRUE(combo->isVisible());
    TypeText(QStringLiteral("P")); // typed into the combo itself
    EXPECT_EQ(combo->currentText(), "P");
    Type(Qt::Key_Return);
    EXPECT_EQ(Cell(1, 2), "P");
    EXPECT_EQ(combo->count(), 7);
    EXPECT_EQ(combo->findText("P"), -1);
}

// setEditable gives the combo a new line edit with a completer of its own, so switching completion
// off just once, at binding, would not last.
TEST_F(EditingTest, ComboMadeEditableAfterBindingStillDoesNotComplete)
{
    auto* late = new QComboBox(window.get());
    late->addItems({"PG", "SG"});
    kit->SetEditorFromControl(3, late);
    late->setEditable(true);
    SelectCell(1, 3);
    Type(Qt::Key_F2);
    ASSERT_TRUE(late->isVisible());
    TypeText(QStringLiteral("P"));
    Type(Qt::Key_Return);
    EXPECT_EQ(Cell(1, 3), "P");
}

// Were the pick to commit and move on by itself, Enter would then act on row 2 and skip it. The
// log shows one commit per Enter: "SF" in row 1, then the untouched "2,2" in row 2.
TEST_F(EditingTest, ComboPickCommitsTheItemAndEnterDoesNotSkipACell)
{
    kit->SetNextDirectionToRight(false);
    SelectCell(1, 2);
    Type(Qt::Key_F2);
    combo->setCurrentIndex(combo->findText("SF"));
    Type(Qt::Key_Return);
    EXPECT_EQ(Cell(1, 2), "SF");
    EXPECT_EQ(kit->EditRow(), 2) << "reopened one row down";
    Type(Qt::Key_Return);
    EXPECT_EQ(kit->EditRow(), 3);
    EXPECT_EQ(changes, QStringList({"1,2=SF", "2,2=2,2"}));
}

// The list is a popup that belongs to the combo, so neither opening nor closing it means that the
// cell was left.
TEST_F(EditingTest, OpeningTheCombosListIsNoCommit)
{
    SelectCell(1, 2);
    Type(Qt::Key_F2);
    ASSERT_TRUE(combo->isVisible());
    combo->showPopup();
    QCoreApplication::processEvents();
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(kit->IsEditOpen());
    combo->hidePopup();
    QCoreApplication::processEvents();
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(kit->IsEditOpen());
}

TEST_F(EditingTest, ComboCommitsWhatItShowsWhenLeft)
{
    SelectCell(1, 2);
    Type(Qt::Key_F2);
    // This changes the shown text without picking an item, so a commit that went by the current
    // index would store something else.
    combo->setEditText(QStringLiteral("C-F"));
    ClickCell(5, 4);
    EXPECT_EQ(Cell(1, 2), "C-F");
    EXPECT_EQ(grid->Row(), 5);
}

TEST_F(EditingTest, CompositionOpensTheEditorAndGoesOnInIt)
{
    SelectCell(2, 3);
    // The composition starts in the grid, but its commit goes to whatever has the focus by then,
    // which must be the text box. Preedit text is never part of the field's text, so only the
    // committed name remains.
    QInputMethodEvent preedit(QStringLiteral("やま"), {});
    QApplication::sendEvent(grid, &preedit);
    ASSERT_TRUE(text->isVisible());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("山田"));
    QApplication::sendEvent(window->focusWidget(), &commit);
    EXPECT_EQ(text->text(), QStringLiteral("山田"));
    Type(Qt::Key_Return);
    EXPECT_EQ(Cell(2, 3), QStringLiteral("山田"));
}

// One event brings both characters. The first is enough to open the editor, and the second must
// not be lost on the way, so the caret ends at 2.
TEST_F(EditingTest, ACommitStraightToTheGridTypesEveryCharacter)
{
    SelectCell(2, 3);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("山田"));
    QApplication::sendEvent(grid, &commit);
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), QStringLiteral("山田"));
    EXPECT_EQ(text->cursorPosition(), 2);
}

// Enter in 1,1 would normally reopen at 1,2. The timer opens 5,4 while the kit is still moving on,
// and that newer edit wins.
TEST_F(EditingTest, AnEditOpenedWhilePendingEventsRunIsKept)
{
    SelectCell(1, 1);
    Type(Qt::Key_F2);
    // Runs inside the one processEvents of moving on.
    QTimer::singleShot(0, kit.get(), [this] {
        grid->SetRow(5);
        grid->SetCol(4);
        kit->BeginEdit(0);
    });
    Type(Qt::Key_Return);
    EXPECT_EQ(kit->EditRow(), 5);
    EXPECT_EQ(kit->EditCol(), 4);
}

TEST_F(EditingTest, ContinuousEditingOffOnlyMoves)
{
    kit->SetAllowContinuousEditing(false);
    SelectCell(1, 1);
    Type(Qt::Key_F2);
    Type(Qt::Key_Return);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_FALSE(EditorShown());
    EXPECT_TRUE(grid->hasFocus());
}

// The editor is still open when Term comes, yet Enter no longer commits. TearDown calls Term again
// on this kit, so a second call has to be harmless.
TEST_F(EditingTest, TermLeavesEditorsInert)
{
    SelectCell(1, 1);
    Type(Qt::Key_F2);
    kit->Term();
    Type(Qt::Key_Return);
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(EditingTest, BadArgumentsRaiseInvalidArgument)
{
    QPushButton button;
    try {
        kit->SetEditorFromControl(1, &button);
        // FAIL returns from the test instead of throwing, so this handler cannot swallow it.
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::InvalidArgument);
    }
    try {
        kit->SetRowNumberCol(-1);
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::InvalidArgument);
    }
    EXPECT_EQ(kit->RowNumberCol(), -1);
    // The grid has columns 0 to 4, so 5 is the first one outside.
    EXPECT_THROW(kit->SetColStatuses(5, {}), KorvexError);
    kit->SetEditorFromControl(9, text); // ignored beyond the tables
    // A group of one is stored as 0, while 3 is kept as given.
    kit->SetMovingGroupCount(1);
    EXPECT_EQ(kit->MovingGroupCount(), 0);
    kit->SetMovingGroupCount(3);
    EXPECT_EQ(kit->MovingGroupCount(), 3);
}

TEST_F(EditingTest, ColumnsAddedAfterInitShowTheErrorBox)
{
    // Init saw five columns and Bind is not called again, so the kit's tables end at column 4. The
    // failed lookups end in the error box rather than leaving the event handler as exceptions.
    grid->SetCols(6);
    SelectCell(1, 5); // the click's cycling lookup fails
    Type(Qt::Key_F2); // and so does the editor lookup
    ASSERT_EQ(errors.texts.size(), 2);
    EXPECT_TRUE(errors.texts[1].contains(QStringLiteral("エラー番号：9")));
    EXPECT_FALSE(EditorShown());
}

} // namespace
