// A recording popup held open while the clock ticks across the buzzer: a
// choice made inside the end-of-period wait counts in the period that ended,
// and a choice made after the game's last wait records nothing.
#include "console/recording/coachesgrid.h"
#include "console/recording/playersgrid.h"
#include "console/support/consolefixture.h"
#include "model/journal.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "support/scriptedpopupmenu.h"

#include <QTest>

#include <functional>

namespace {

using Answer = ScriptedPopupMenu::Answer;

class PopupAcrossTheWaitTest : public ConsoleFixture
{
public:
    // From the running clock, a click that opens one of the recording popups.
    void ClickCell(FlexGrid& flex, int row, int col)
    {
        ClickTrackedCell(window.get(), QPoint(1, 1), &flex, row, col);
    }
    PlayersGrid& Players(int t) { return *Find<PlayersGrid>(QStringLiteral("grdPlayers_%1").arg(t)); }
    CoachesGrid& Coaches() { return *Find<CoachesGrid>(QStringLiteral("CoachesGrid1")); }
    int FoulItem(const QString& code)
    {
        PopupMenu& menu = *Players(0).FoulMenu();
        for (int i = 0; i < menu.Count(); ++i) {
            if (menu.ItemCaption(i) == code)
                return i;
        }
        return -1;
    }
    int SlotOf(int t, int place) const
    {
        for (int k = 1; k <= RosterSize; ++k) {
            if (&game().Team(t).Player(k) == &game().Team(t).GameMember(place))
                return k;
        }
        return 0;
    }
    void Button(const char* name) { Click(QLatin1String(name)); }
    int AllEntries() const
    {
        int total = 0;
        for (int q = 0; q < QuarterCode::Count; ++q)
            total += game().Journal().TopicCount(q);
        return total;
    }

protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        ShowConsolePage();
        StartGame();
    }
    // Stopped, one second left, running again: the next tick ends the period.
    void OneSecondLeft(int quarter)
    {
        game().SetQuarter(quarter);
        PauseButton();
        Spinner(QStringLiteral("vsGameTime"))->SetValue(1);
        PauseButton();
        ASSERT_EQ(PauseCaption(), QStringLiteral("時計停止"));
        sounds.names.clear();
    }

    ScriptedPopupMenu menus;
    ScopedPopupMenuSeam menuScope{&menus};
};

struct PopupCase
{
    const char* name;
    std::function<void(PopupAcrossTheWaitTest&)> open;
    std::function<Answer(PopupAcrossTheWaitTest&)> choice;
    int entries;      // recorded by the choice
    bool teamFoul;    // holds the period at "00:01"
};

// Test names in ctest show the case, not its bytes.
void PrintTo(const PopupCase& c, std::ostream* os)
{
    *os << c.name;
}

const PopupCase popupCases[] = {
    {"PlayersFoul", [](PopupAcrossTheWaitTest& f) { f.ClickCell(*f.Players(0).Grid(), PlayersGrid::RowFoul, 2); },
     [](PopupAcrossTheWaitTest& f) { return Answer(f.FoulItem(QStringLiteral("P"))); }, 1, true},
    {"PlayersAssist",
     [](PopupAcrossTheWaitTest& f) { f.ClickCell(*f.Players(1).Grid(), PlayersGrid::RowTwoPointShot, 2); },
     [](PopupAcrossTheWaitTest&) { return Answer(2); }, 1, false},
    {"CoachFoul",
     [](PopupAcrossTheWaitTest& f) {
         f.ClickCell(*f.Coaches().Grid(), CoachesGrid::RowHeadCoachB, 1);
     },
     [](PopupAcrossTheWaitTest&) { return Answer(4); }, 1, true},
    {"TurnOverPoint", [](PopupAcrossTheWaitTest& f) { f.Button("cmdTOP1"); },
     [](PopupAcrossTheWaitTest&) { return Answer(QStringLiteral("mnuTOP1Three"), 9); }, 2, false},
    {"FightingFoul", [](PopupAcrossTheWaitTest& f) { f.Button("CmdFFoul_1"); },
     [](PopupAcrossTheWaitTest& f) { return Answer(f.SlotOf(1, 3) + 1); }, 2, false},
};

class PopupChoiceTest : public PopupAcrossTheWaitTest, public ::testing::WithParamInterface<PopupCase>
{
};

// The buzzer sounds while the popup is open; the scorer chooses inside the wait.
TEST_P(PopupChoiceTest, ChoiceInsideTheWaitCountsInTheEndedPeriod)
{
    const PopupCase& c = GetParam();
    OneSecondLeft(QuarterCode::First);
    bool recordedAtOnce = false;
    menus.whileOpen = [&] {
        const int before = game().Journal().TopicCount(QuarterCode::First);
        clock.duringWait = [&, before] {
            ASSERT_TRUE(menus.ChooseNow(c.choice(*this)));
            recordedAtOnce = game().Journal().TopicCount(QuarterCode::First) == before + c.entries;
        };
        clock.Seconds(1);
    };
    c.open(*this);

    ASSERT_EQ(menus.shown.size(), 1);
    EXPECT_GT(clock.waitRounds, 0);
    EXPECT_TRUE(recordedAtOnce);
    EXPECT_EQ(game().Journal().TopicCount(QuarterCode::Second), 0);
    if (c.teamFoul) {
        EXPECT_EQ(game().Quarter(), QuarterCode::First);
        EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("00:01"));
    } else {
        EXPECT_EQ(game().Quarter(), QuarterCode::Second);
    }
    EXPECT_EQ(PauseCaption(), QStringLiteral("時計再開"));
    EXPECT_TRUE(errors.texts.isEmpty());
}

// The game ends while the popup is open; a choice made afterwards is lost
// with period 7, so it records nothing.
TEST_P(PopupChoiceTest, ChoiceAfterTheGameEndedRecordsNothing)
{
    const PopupCase& c = GetParam();
    game().Team(0).GameMember(1).TreePointShot(); // a lead: the fourth quarter ends the game
    OneSecondLeft(QuarterCode::Fourth);
    int entriesBefore = 0;
    menus.whileOpen = [&] {
        entriesBefore = AllEntries();
        clock.Seconds(1);
        menus.answers.push_back(c.choice(*this));
    };
    c.open(*this);

    ASSERT_EQ(game().Quarter(), QuarterCode::GameOver);
    EXPECT_EQ(AllEntries(), entriesBefore);
    EXPECT_EQ(game().Journal().TopicCount(QuarterCode::GameOver), 0);
    // Only the end of the game sounded, not a recording.
    EXPECT_EQ(sounds.names.count(QStringLiteral("swit001")), c.name == std::string("PlayersAssist") ? 2 : 1);
    EXPECT_TRUE(errors.texts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupChoiceTest, ::testing::ValuesIn(popupCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
