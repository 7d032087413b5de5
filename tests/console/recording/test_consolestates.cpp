/*
 * Brings the console into each of six states and checks which of its controls are left usable.
 * Each row of the table pairs a function that reaches the state with the expected clock, caption
 * and enabled flags, and a single parameterised test compares them with the window. The reach
 * functions build on one another: the time-out, the break between periods and the end of the game
 * all start from the stopped clock. They work through static helpers of the test class, since the
 * fixture's own steps are protected.
 */
#include "console/support/consolefixture.h"

#include "console/recording/coachesgrid.h"
#include "console/recording/playersgrid.h"
#include "model/player.h"
#include "model/team.h"

#include <QComboBox>

namespace {

// What one console state leaves usable; t1 is team A's and team B's pair.
struct StateRow
{
    const char* name;
    // Takes the fixture from standby to the row's state; it runs inside the test body, on that
    // test's own window.
    void (*reach)(ConsoleFixture&);
    // Whether the timer runs, which is not the same as the game clock counting: it is also true in
    // a time-out, whose countdown uses it.
    bool timer;
    // The caption names what a press would do, so a running clock shows 時計停止 (stop) and a stopped
    // one 時計再開 (resume).
    const char* caption;
    bool spinners, start, pause, reset, entry, statistics, substitution;
    // Indexed by team. The time-out row takes team 0's, so its button is off and its spinner on,
    // with team 1 the other way round.
    bool timeOutButton[2];
    bool timeOutSpinner[2];
    bool coaches;
};

class ConsoleStateTest : public ConsoleFixture, public ::testing::WithParamInterface<StateRow>
{
public:
    // Gives the fixture's protected steps to the table's reach functions.
    static void Start(ConsoleFixture& f) { static_cast<ConsoleStateTest&>(f).StartGame(); }
    // The downcast is valid only because the test passes itself as the fixture; any other
    // ConsoleFixture handed in here would be undefined behaviour.
    static void Pause(ConsoleFixture& f) { static_cast<ConsoleStateTest&>(f).PauseButton(); }
    static void TimeOut(ConsoleFixture& f) { static_cast<ConsoleStateTest&>(f).Click(QStringLiteral("cmdTimeOut_0")); }
    static void RunOut(ConsoleFixture& f) { static_cast<ConsoleStateTest&>(f).RunOutPeriod(); }
    static Game& GameOf(ConsoleFixture& f) { return static_cast<ConsoleStateTest&>(f).game(); }
};

void Standby(ConsoleFixture&) {}
void Running(ConsoleFixture& f) { ConsoleStateTest::Start(f); }
void Stopped(ConsoleFixture& f)
{
    ConsoleStateTest::Start(f);
    ConsoleStateTest::Pause(f);
}
void TimeOut(ConsoleFixture& f)
{
    // A time-out button is enabled only while the clock is stopped, so the game has to be paused
    // first.
    Stopped(f);
    ConsoleStateTest::TimeOut(f);
}
void BetweenPeriods(ConsoleFixture& f)
{
    Stopped(f);
    ConsoleStateTest::RunOut(f);
}
void GameOver(ConsoleFixture& f)
{
    Stopped(f);
    Game& game = ConsoleStateTest::GameOf(f);
    // The fourth quarter alone would lead to overtime at 0:0; the basket gives team 0 the lead
    // that ends the game.
    game.SetQuarter(QuarterCode::Fourth);
    game.Team(0).GameMember(1).TwoPointShot();
    ConsoleStateTest::RunOut(f);
}

TEST_P(ConsoleStateTest, LeavesExactlyItsControlsUsable)
{
    const StateRow& row = GetParam();
    row.reach(*this);
    // An error on the way would leave the console in some other state and make the comparisons
    // below meaningless.
    ASSERT_TRUE(errors.texts.isEmpty());

    EXPECT_EQ(window->IsClockRunning(), row.timer);
    EXPECT_EQ(PauseCaption(), QString::fromUtf8(row.caption));
    EXPECT_EQ(Spinner(QStringLiteral("vsGameTime"))->isEnabled(), row.spinners);
    EXPECT_EQ(Spinner(QStringLiteral("vs24Second"))->isEnabled(), row.spinners);
    EXPECT_EQ(ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled(), row.start);
    EXPECT_EQ(ButtonNamed(QStringLiteral("cmdGamePause"))->isEnabled(), row.pause);
    EXPECT_EQ(ButtonNamed(QStringLiteral("cmd24Reset"))->isEnabled(), row.reset);
    for (const char* entry : {"CmbDeffenceStyle_0", "CmbDeffenceStyle_1", "CmdFFoul_0", "CmdFFoul_1", "cmdTOP1", "cmdTOP2"})
        EXPECT_EQ(Find<QWidget>(QLatin1String(entry))->isEnabled(), row.entry) << entry;
    for (int t = 0; t < 2; ++t) {
        // The two grid flags are separate: statistics can be entered while the clock runs, but
        // players change only when it is stopped.
        auto* grid = Find<PlayersGrid>(QStringLiteral("grdPlayers_%1").arg(t));
        EXPECT_EQ(grid->EnabledResult(), row.statistics) << t;
        EXPECT_EQ(grid->EnabledChange(), row.substitution) << t;
        EXPECT_EQ(ButtonNamed(QStringLiteral("cmdTimeOut_%1").arg(t))->isEnabled(), row.timeOutButton[t]) << t;
        EXPECT_EQ(Spinner(QStringLiteral("vsTimeOut_%1").arg(t))->isEnabled(), row.timeOutSpinner[t]) << t;
    }
    EXPECT_EQ(Find<CoachesGrid>(QStringLiteral("CoachesGrid1"))->EnabledResult(), row.coaches);
    // Never disabled, whatever the state.
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdUndo"))->isEnabled());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(SixStates, ConsoleStateTest, ::testing::Values(
    //         name        reach           timer  caption     spin   start  pause  reset  entry  stats  subst  TO buttons      TO spinners     coaches
    StateRow{"Standby",   Standby,        false, "時計停止", false, true,  false, false, false, true,  false, {false, false}, {false, false}, true},
    StateRow{"Running",   Running,        true,  "時計停止", false, false, true,  true,  true,  true,  false, {false, false}, {false, false}, true},
    StateRow{"Stopped",   Stopped,        false, "時計再開", true,  false, true,  true,  true,  true,  true,  {true,  true},  {false, false}, true},
    StateRow{"TimeOut",   TimeOut,        true,  "時計再開", true,  false, true,  true,  true,  true,  true,  {false, true},  {true,  false}, true},
    StateRow{"Between",   BetweenPeriods, false, "時計再開", true,  true,  false, true,  false, true,  true,  {true,  true},  {false, false}, true},
    StateRow{"GameOver",  GameOver,       false, "時計再開", false, false, false, false, false, false, false, {false, false}, {false, false}, false}),
    [](const ::testing::TestParamInfo<StateRow>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
