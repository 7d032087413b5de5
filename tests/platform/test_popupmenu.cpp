#include "platform/popupmenu.h"
#include "util/errors.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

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
        QObject::connect(&menu, &PopupMenu::Click, [this](int index) { clicks.push_back(index); });
    }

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

    EXPECT_THROW(menu.ItemCaption(5), KorvexError);
    EXPECT_THROW(menu.SetItemEnabled(-1, true), KorvexError);

    menu.RemoveFrom(2);
    EXPECT_EQ(menu.Count(), 2);
    EXPECT_EQ(menu.Menu()->actions().size(), 2);
}

struct SeamCase
{
    const char* name;
    int answer;
    bool clicked;
};

class PopupMenuSeamTest : public PopupMenuTest, public ::testing::WithParamInterface<SeamCase>
{
};

TEST_P(PopupMenuSeamTest, OnlyAnOfferedItemIsChosen)
{
    menu.SetItemEnabled(3, false);
    menu.SetItemVisible(4, false);
    ScriptedPopupMenu seam;
    ScopedPopupMenuSeam scope(&seam);
    seam.answers.push_back(GetParam().answer);
    menu.Popup(QPoint(10, 20));
    ASSERT_EQ(seam.shown.size(), 1);
    EXPECT_EQ(seam.shown[0].name, QStringLiteral("mnuTestTitle"));
    EXPECT_EQ(seam.shown[0].position, QPoint(10, 20));
    EXPECT_EQ(clicks, GetParam().clicked ? std::vector<int>{GetParam().answer} : std::vector<int>{});
}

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
    seam.whileOpen = [this] { EXPECT_TRUE(clicks.empty()); };
    menu.Popup({});
    menu.SetItemEnabled(2, true);
    ASSERT_EQ(seam.shown.size(), 1);
    const auto& items = seam.shown[0].items;
    ASSERT_EQ(items.size(), 5);
    EXPECT_TRUE(items[1].separator);
    EXPECT_FALSE(items[2].enabled);
    EXPECT_EQ(items[2].tag, QStringLiteral("4"));
    EXPECT_EQ(items[4].caption, QStringLiteral("背番号 6"));
    EXPECT_TRUE(clicks.empty());
}

// The real menu loop: the choice is handled before Popup returns.
TEST_F(PopupMenuTest, RealMenuDeliversTheChosenItemBeforeReturning)
{
    menu.SetItemEnabled(2, false);
    QTimer::singleShot(0, [this] {
        QMenu* shown = menu.Menu();
        // Down skips the separator and the disabled item.
        QTest::keyClick(shown, Qt::Key_Down);
        QTest::keyClick(shown, Qt::Key_Down);
        QTest::keyClick(shown, Qt::Key_Return);
    });
    menu.Popup(QPoint(50, 50));
    EXPECT_EQ(clicks, std::vector<int>{3});

    QTimer::singleShot(0, [this] { QTest::keyClick(menu.Menu(), Qt::Key_Escape); });
    menu.Popup(QPoint(50, 50));
    EXPECT_EQ(clicks, std::vector<int>{3});
}

} // namespace
