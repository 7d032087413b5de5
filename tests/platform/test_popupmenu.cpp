/*
 * Exercises PopupMenu by three routes: direct calls on item state, a scripted seam that answers in
 * place of the real menu, and the real QMenu loop fed with key and mouse events. The fixtures
 * build a small menu and collect its Click signals in a vector, which the tests compare with the
 * expected choices. Scripted answers and timers for real input have to be set up before Popup is
 * called, because a choice is delivered while Popup is still running. The later fixture adds two
 * submenus with index ranges of their own, so a click is recorded together with the menu that
 * emitted it.
 */
#include "platform/popupmenu.h"
#include "support/scriptedpopupmenu.h"
#include "util/errors.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The menu holds indexes 0 to 4: cancel at 0, a separator at 1 and three tagged items at 2 to 4.
// The tests rely on these positions.
class PopupMenuTest : public ::testing::Test
{
protected:
    PopupMenuTest()
        : menu(QStringLiteral("mnuTestTitle"), QStringLiteral("テスト(&T)"), &host)
    {
        menu.AddItem(QStringLiteral("キャンセル"));
        menu.AddItem(QStringLiteral("-"));
        menu.AddItem(QStringLiteral("背番号 4"), QStringLiteral("4"));
        menu.AddItem(QStringLiteral("背番号 5"), QStringLiteral("5"));
        menu.AddItem(QStringLiteral("背番号 6"), QStringLiteral("6"));
        // The lambda writes to the fixture's own vector, so clicks add up over several popups in
        // one test; nothing clears them in between.
        QObject::connect(&menu, &PopupMenu::Click, [this](int index) { clicks.push_back(index); });
    }

    // Declared before the menu, which is given its address: members are destroyed in reverse
    // order, so the menu goes first.
    QWidget host;
    PopupMenu menu;
    std::vector<int> clicks;
};

TEST_F(PopupMenuTest, ItemsKeepTheirIndexesSeparatorsIncluded)
{
    EXPECT_EQ(menu.objectName(), QStringLiteral("mnuTestTitle"));
    EXPECT_EQ(menu.Caption(), QStringLiteral("テスト(&T)"));
    ASSERT_EQ(menu.Count(), 5);
    EXPECT_EQ(menu.Menu()->actions().size(), 5);
    EXPECT_TRUE(menu.IsSeparator(1));
    EXPECT_EQ(menu.ItemCaption(1), QStringLiteral("-"));
    EXPECT_FALSE(menu.IsSeparator(2));
    EXPECT_EQ(menu.ItemTag(3), QStringLiteral("5"));
    EXPECT_EQ(menu.Action(3)->text(), QStringLiteral("背番号 5"));
    // The action's name is the menu's name without its "Title" ending, then an underscore and the
    // index: mnuTestTitle gives mnuTest_3.
    EXPECT_EQ(menu.Action(3)->objectName(), QStringLiteral("mnuTest_3"));

    menu.SetItemCaption(3, QStringLiteral("背番号 55"));
    menu.SetItemTag(3, QStringLiteral("55"));
    menu.SetItemEnabled(3, false);
    menu.SetItemVisible(4, false);
    EXPECT_EQ(menu.Action(3)->text(), QStringLiteral("背番号 55"));
    EXPECT_EQ(menu.ItemTag(3), QStringLiteral("55"));
    EXPECT_FALSE(menu.ItemEnabled(3));
    EXPECT_FALSE(menu.ItemVisible(4));
    EXPECT_FALSE(menu.Action(4)->isVisible());
    // Hidden but still enabled, and a state set while hidden survives showing it again.
    EXPECT_TRUE(menu.ItemEnabled(4));
    menu.SetItemEnabled(4, false);
    menu.SetItemVisible(4, true);
    EXPECT_FALSE(menu.ItemEnabled(4));
    EXPECT_FALSE(menu.Action(4)->isEnabled());
    menu.SetItemEnabled(4, true);

    // Index 5 equals Count() and is already one past the end; both a read and a write outside 0 to
    // 4 throw.
    EXPECT_THROW(menu.ItemCaption(5), KorvexError);
    EXPECT_THROW(menu.SetItemEnabled(-1, true), KorvexError);

    // Cuts index 2 and everything after it, leaving 0 and 1, and the QMenu loses the same actions.
    menu.RemoveFrom(2);
    EXPECT_EQ(menu.Count(), 2);
    EXPECT_EQ(menu.Menu()->actions().size(), 2);
}

// A separator's text would be drawn beside its line: it carries none,
// whether made so at once or by a later caption, and an item made from a
// separator shows its caption again.
TEST_F(PopupMenuTest, SeparatorsShowNoText)
{
    EXPECT_TRUE(menu.Action(1)->text().isEmpty());
    // The caption "-" alone turns an ordinary item into a separator. ItemCaption still returns it,
    // while the action's text becomes empty.
    menu.SetItemCaption(3, QStringLiteral("-"));
    EXPECT_TRUE(menu.IsSeparator(3));
    EXPECT_EQ(menu.ItemCaption(3), QStringLiteral("-"));
    EXPECT_TRUE(menu.Action(3)->text().isEmpty());

    menu.SetItemCaption(1, QStringLiteral("背番号 7"));
    EXPECT_FALSE(menu.IsSeparator(1));
    EXPECT_EQ(menu.Action(1)->text(), QStringLiteral("背番号 7"));
}

struct SeamCase
{
    const char* name;
    int answer;
    // Whether the answer is expected to come out as a Click; the expected index is then the answer
    // itself.
    bool clicked;
};

// Test names in ctest show the case, not its bytes.
void PrintTo(const SeamCase& c, std::ostream* os)
{
    *os << c.name;
}

class PopupMenuSeamTest : public PopupMenuTest, public ::testing::WithParamInterface<SeamCase>
{
};

TEST_P(PopupMenuSeamTest, OnlyAnOfferedItemIsChosen)
{
    // Makes index 3 disabled and index 4 hidden, so that the cases answering 3 and 4 meet an item
    // that exists but can't be chosen.
    menu.SetItemEnabled(3, false);
    menu.SetItemVisible(4, false);
    ScriptedPopupMenu seam;
    // Declared after the seam it points to, so the scope ends before the seam is destroyed.
    ScopedPopupMenuSeam scope(&seam);
    seam.answers.push_back(GetParam().answer);
    menu.Popup(QPoint(10, 20));
    // The popup is recorded once in every case, also where the answer leads to no click.
    ASSERT_EQ(seam.shown.size(), 1);
    EXPECT_EQ(seam.shown[0].name, QStringLiteral("mnuTestTitle"));
    EXPECT_EQ(seam.shown[0].position, QPoint(10, 20));
    // Braces make a one-element list here: answer 2 expects the vector {2}, not two zeros.
    EXPECT_EQ(clicks, GetParam().clicked ? std::vector<int>{GetParam().answer} : std::vector<int>{});
}

// Answers -1 and 5 lie outside the menu's 0 to 4. They must count as no choice without an
// exception, unlike ItemCaption(5), which throws.
INSTANTIATE_TEST_SUITE_P(Answers, PopupMenuSeamTest,
                         ::testing::Values(SeamCase{"First", 0, true}, SeamCase{"Enabled", 2, true},
                                           SeamCase{"Separator", 1, false}, SeamCase{"Disabled", 3, false},
                                           SeamCase{"Hidden", 4, false}, SeamCase{"Dismissed", -1, false},
                                           SeamCase{"PastTheEnd", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupMenuTest, SeamRecordsTheItemsAsTheyWereWhenShown)
{
    ScriptedPopupMenu seam;
    ScopedPopupMenuSeam scope(&seam);
    menu.SetItemEnabled(2, false);
    // Runs while the scripted popup counts as open; at that moment no click may have been
    // delivered yet.
    seam.whileOpen = [this] { EXPECT_TRUE(clicks.empty()); };
    menu.Popup({});
    // Enabled again before the record is read: items[2] must still say disabled, which holds only
    // if the seam stored the state at the time of showing.
    menu.SetItemEnabled(2, true);
    ASSERT_EQ(seam.shown.size(), 1);
    const auto& items = seam.shown[0].items;
    ASSERT_EQ(items.size(), 5);
    EXPECT_TRUE(items[1].separator);
    EXPECT_FALSE(items[2].enabled);
    EXPECT_EQ(items[2].tag, QStringLiteral("4"));
    EXPECT_EQ(items[4].caption, QStringLiteral("背番号 6"));
    // No answer was queued for this popup, so it ends like a dismissed one.
    EXPECT_TRUE(clicks.empty());
}

// The real menu loop: the choice is handled before Popup returns.
TEST_F(PopupMenuTest, RealMenuDeliversTheChosenItemBeforeReturning)
{
    menu.SetItemEnabled(2, false);
    // Popup blocks in the menu's own loop, so the keys are queued beforehand and sent once that
    // loop runs the timer.
    QTimer::singleShot(0, [this] {
        QMenu* shown = menu.Menu();
        // Down skips the separator and the disabled item.
        QTest::keyClick(shown, Qt::Key_Down);
        // The first Down lands on index 0; this one passes 1 and 2 and stops at 3, which Return
        // then chooses.
        QTest::keyClick(shown, Qt::Key_Down);
        QTest::keyClick(shown, Qt::Key_Return);
    });
    menu.Popup(QPoint(50, 50));
    EXPECT_EQ(clicks, std::vector<int>{3});

    QTimer::singleShot(0, [this] { QTest::keyClick(menu.Menu(), Qt::Key_Escape); });
    menu.Popup(QPoint(50, 50));
    // Still the single 3 from the first popup: Escape closes the menu and adds nothing.
    EXPECT_EQ(clicks, std::vector<int>{3});
}

// A choice reaches its handler at the click, while the popup is still open:
// a wait running inside the open menu (as a clock tick's does) sees it
// before the wait ends, not after the menu's loop returns.
TEST_F(PopupMenuTest, RealMenuDeliversTheChoiceWhileAWaitRunsInsideIt)
{
    std::vector<int> seenInsideWait;
    bool waited = false;
    // Capturing locals by reference works because the lambda runs inside Popup, before this test
    // function can return.
    QTimer::singleShot(0, [&] {
        // The nested wait, as the end-of-period check runs it from a tick.
        QTimer::singleShot(0, [this] {
            QMenu* shown = menu.Menu();
            QTest::mouseClick(shown, Qt::LeftButton, {}, shown->actionGeometry(menu.Action(4)).center());
        });
        // The five-second limit turns a choice that never arrives into a failed test instead of an
        // endless loop.
        QElapsedTimer elapsed;
        elapsed.start();
        while (clicks.empty() && elapsed.elapsed() < 5000)
            QApplication::processEvents();
        // Copied while the menu's loop is still on the stack; a choice delivered after that loop
        // would leave this vector empty.
        seenInsideWait = clicks;
        waited = true;
    });
    menu.Popup(QPoint(50, 50));
    EXPECT_TRUE(waited);
    EXPECT_EQ(seenInsideWait, std::vector<int>{4});
    // One entry also shows that the choice isn't delivered a second time when the menu's loop
    // ends.
    EXPECT_EQ(clicks, std::vector<int>{4});
    EXPECT_FALSE(menu.IsOpen());
}

// Outside a popup an item's action delivers nothing.
TEST_F(PopupMenuTest, TriggeredActionOutsideAPopupChoosesNothing)
{
    menu.Action(2)->trigger();
    EXPECT_TRUE(clicks.empty());
    // Item 2 is enabled and visible; it is refused because no popup is open.
    EXPECT_FALSE(menu.ChooseWhileOpen(2));
}

// A two-level menu whose item arrays keep their own indexes, with gaps.
class PopupSubmenuTest : public ::testing::Test
{
protected:
    PopupSubmenuTest()
        : menu(QStringLiteral("mnuPickTitle"), QStringLiteral("選択(&P)"), &host)
    {
        menu.AddItem(QStringLiteral("キャンセル"));
        menu.AddItem(QStringLiteral("-"));
        // The first number is the item's index in the parent, the last the index at which the
        // submenu starts its own items: this one sits at 2 and counts from 3.
        two = menu.AddSubmenu(2, QStringLiteral("mnuPickTwo"), QStringLiteral("２ポイント"), 3);
        three = menu.AddSubmenu(5, QStringLiteral("mnuPickThree"), QStringLiteral("３ポイント"), 6);
        // Both submenus get seven items, so two covers 3 to 9 and three covers 6 to 12. Place p
        // sits at start + 1 + p: place 1 is index 5 in two and 8 in three.
        for (PopupMenu* sub : {two, three}) {
            sub->AddItem(QStringLiteral("キャンセル"));
            sub->AddItem(QStringLiteral("-"));
            for (int p = 1; p <= 5; ++p)
                sub->AddItem(QStringLiteral("背番号%1").arg(p));
        }
        // The ranges overlap (5 exists in the top menu and in two), so an index alone wouldn't
        // tell which menu emitted the click.
        QObject::connect(&menu, &PopupMenu::Click, [this](int i) { clicks.push_back({"top", i}); });
        QObject::connect(two, &PopupMenu::Click, [this](int i) { clicks.push_back({"two", i}); });
        QObject::connect(three, &PopupMenu::Click, [this](int i) { clicks.push_back({"three", i}); });
    }

    QWidget host;
    PopupMenu menu;
    PopupMenu* two = nullptr;
    PopupMenu* three = nullptr;
    std::vector<std::pair<std::string, int>> clicks;
    // Takes effect only in tests that install it with a ScopedPopupMenuSeam; the real-menu test
    // leaves it idle.
    ScriptedPopupMenu seam;
};

TEST_F(PopupSubmenuTest, ItemArraysKeepTheirIndexesAndNames)
{
    EXPECT_EQ(menu.Indexes(), (QVector<int>{0, 1, 2, 5}));
    EXPECT_EQ(two->Indexes(), (QVector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(three->Indexes(), (QVector<int>{6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(menu.Submenu(2), two);
    EXPECT_EQ(menu.Submenu(5), three);
    EXPECT_EQ(menu.Submenu(0), nullptr);
    EXPECT_EQ(two->ParentMenu(), &menu);
    EXPECT_EQ(menu.Action(5)->objectName(), QStringLiteral("mnuPick_5"));
    EXPECT_EQ(menu.Action(5)->menu(), three->Menu());
    EXPECT_EQ(menu.Action(5)->text(), QStringLiteral("３ポイント"));
    EXPECT_EQ(two->Menu()->objectName(), QStringLiteral("mnuPickTwo"));
    EXPECT_EQ(two->Action(5)->objectName(), QStringLiteral("mnuPickTwo_5"));
    EXPECT_EQ(three->ItemCaption(12), QStringLiteral("背番号5"));
    // Index 3 falls in the gap between 2 and 5 and throws just like one past the end.
    EXPECT_THROW(menu.ItemCaption(3), KorvexError);
    EXPECT_THROW(two->ItemCaption(2), KorvexError);
    // Index 4 is free but lies below the existing 5, and adding there throws.
    EXPECT_THROW(menu.AddItemAt(4, QStringLiteral("x")), KorvexError);
    EXPECT_FALSE(menu.IsChoosable(2)); // a submenu item opens, it is not chosen

    // The argument is an index, not a position: 6 and 7 stay, and the next AddItem continues at 8.
    three->RemoveFrom(8);
    EXPECT_EQ(three->Indexes(), (QVector<int>{6, 7}));
    EXPECT_EQ(three->AddItem(QStringLiteral("背番号9")), 8);
    menu.RemoveFrom(2);
    EXPECT_EQ(menu.Indexes(), (QVector<int>{0, 1}));
    EXPECT_EQ(menu.Menu()->actions().size(), 2);
}

struct SubmenuAnswerCase
{
    const char* name;
    const char* submenu;
    int index;
    const char* clickedIn; // nullptr: nothing chosen
};

// Test names in ctest show the case, not its bytes.
void PrintTo(const SubmenuAnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class PopupSubmenuAnswerTest : public PopupSubmenuTest, public ::testing::WithParamInterface<SubmenuAnswerCase>
{
};

TEST_P(PopupSubmenuAnswerTest, TheChoiceReachesTheMenuThatHoldsIt)
{
    two->SetItemVisible(6, false);
    // Disables the item that opens three, which puts the whole submenu out of reach though its own
    // items stay enabled.
    menu.SetItemEnabled(5, false);
    ScopedPopupMenuSeam scope(&seam);
    const SubmenuAnswerCase& c = GetParam();
    seam.answers.push_back(ScriptedPopupMenu::Answer(QString::fromUtf8(c.submenu), c.index));
    menu.Popup({});
    // The branch is needed: building a std::string from a null clickedIn would be undefined
    // behaviour.
    if (c.clickedIn)
        EXPECT_EQ(clicks, (std::vector<std::pair<std::string, int>>{{c.clickedIn, c.index}}));
    else
        EXPECT_TRUE(clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PopupSubmenuAnswerTest,
    ::testing::Values(SubmenuAnswerCase{"TopCancel", "", 0, "top"},
                      SubmenuAnswerCase{"SubmenuItemItself", "", 2, nullptr},
                      SubmenuAnswerCase{"TwoCancel", "mnuPickTwo", 3, "two"},
                      SubmenuAnswerCase{"TwoPlace1", "mnuPickTwo", 5, "two"},
                      SubmenuAnswerCase{"TwoHiddenPlace", "mnuPickTwo", 6, nullptr},
                      SubmenuAnswerCase{"TwoSeparator", "mnuPickTwo", 4, nullptr},
                      SubmenuAnswerCase{"ThreeBehindDisabledItem", "mnuPickThree", 8, nullptr},
                      SubmenuAnswerCase{"UnknownSubmenu", "mnuNone", 5, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupSubmenuTest, SeamRecordsSubmenusAndTakesOneChoicePerPopup)
{
    three->SetItemVisible(9, false);
    ScopedPopupMenuSeam scope(&seam);
    bool chosenInside = false;
    seam.whileOpen = [&] {
        chosenInside = seam.ChooseNow({QStringLiteral("mnuPickThree"), 8});
        // Delivered at once; a second choice of the same popup counts for nothing.
        EXPECT_EQ(clicks.size(), 1u);
        EXPECT_FALSE(seam.ChooseNow({QStringLiteral("mnuPickTwo"), 5}));
    };
    // This queued answer would be a click on the top menu's cancel; it must be dropped because
    // whileOpen has already chosen.
    seam.answers.push_back(0);
    menu.Popup(QPoint(3, 4));
    EXPECT_TRUE(chosenInside);
    EXPECT_EQ(clicks, (std::vector<std::pair<std::string, int>>{{"three", 8}}));
    EXPECT_FALSE(seam.ChooseNow(0)); // nothing open any more

    ASSERT_EQ(seam.shown.size(), 1);
    const ScriptedPopupMenu::Shown& shown = seam.shown[0];
    ASSERT_EQ(shown.items.size(), 4);
    // The record is a dense list: position 3 holds index 5, with no entries for the missing 3 and
    // 4.
    EXPECT_EQ(shown.items[3].index, 5);
    EXPECT_EQ(shown.items[3].caption, QStringLiteral("３ポイント"));
    ASSERT_EQ(shown.submenus.size(), 2u);
    EXPECT_EQ(shown.submenus[1].name, QStringLiteral("mnuPickThree"));
    // Position 3 of a submenu starting at 6 is index 9, the hidden item: hidden items are recorded
    // too, marked as not visible.
    EXPECT_EQ(shown.submenus[1].items[3].index, 9);
    EXPECT_FALSE(shown.submenus[1].items[3].visible);
    EXPECT_EQ(shown.submenus[0].items[2].caption, QStringLiteral("背番号1"));
}

// The real two-level menu: into the second submenu by keyboard.
TEST_F(PopupSubmenuTest, RealMenuDeliversASubmenuChoice)
{
    QTimer::singleShot(0, [this] {
        QMenu* top = menu.Menu();
        // Cancel, then the two submenu items: the second one opens to the right.
        QTest::keyClick(top, Qt::Key_Down);
        QTest::keyClick(top, Qt::Key_Down);
        // The three Downs go to 0, 2 and 5, skipping the separator at 1.
        QTest::keyClick(top, Qt::Key_Down);
        QTest::keyClick(top, Qt::Key_Right);
        // A second timer gives the event loop a turn after the Right key before input goes to the
        // submenu.
        QTimer::singleShot(0, [this] {
            QMenu* sub = three->Menu();
            // Cancel is active on opening; down past the separator to place 1, then place 2.
            QTest::keyClick(sub, Qt::Key_Down);
            QTest::keyClick(sub, Qt::Key_Down);
            QTest::keyClick(sub, Qt::Key_Return);
        });
    });
    menu.Popup(QPoint(50, 50));
    // Place 2 of three: 6 + 1 + 2 = 9.
    EXPECT_EQ(clicks, (std::vector<std::pair<std::string, int>>{{"three", 9}}));
}

} // namespace
