// The console's clocks and states with no window at all.
#include "console/recording/consoleclocks.h"
#include "console/support/drivenclock.h"
#include "model/game.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"
#include "util/soundcues.h"
#include "support/recordingsoundsink.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Drives the clocks through their own methods and reads the results from State() and the model, so
// the rules are checked apart from labels and buttons.
class ClocksAloneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = &StartMainGame();
        // The clocks need their game before they are put into standby.
        clocks.SetGame(game);
        clocks.SetStandbyState();
    }

    // The order of these members matters: the clocks hold on to the driven clock and the scope to
    // the sink, so each is declared after what it uses and destroyed before it.
    DrivenTickClock clock;
    RecordingSoundSink sounds;
    ScopedSoundSink soundScope{&sounds};
    ConsoleClocks clocks{clock};
    Game* game = nullptr;
};

TEST_F(ClocksAloneTest, RunsThePeriodAndMovesPlayingTimeOnTheDrivenClock)
{
    // Nothing else connects the ticks here; without this line the clock would count as running and
    // never move.
    QObject::connect(&clock, &TickClock::Tick, &clocks, &ConsoleClocks::Tick);
    clocks.StartQuarter();
    ASSERT_TRUE(clocks.IsClockRunning());
    EXPECT_TRUE(clocks.State().PauseRunning);
    clock.Seconds(3);
    EXPECT_EQ(clocks.State().GameTime.Seconds, 297);
    EXPECT_EQ(clocks.State().ShotClock.Seconds, 21);
    EXPECT_EQ(game->TimeOnQuarter(), QTime(0, 4, 57));
    EXPECT_EQ(game->Team(1).GameMember(5).PlayTime(), QStringLiteral("0:00:03"));

    clocks.pauseGame();
    EXPECT_FALSE(clocks.IsClockRunning());
    EXPECT_FALSE(clocks.State().PauseRunning);
    EXPECT_TRUE(clocks.State().GameTime.Enabled);
    clock.Seconds(2);
    EXPECT_EQ(clocks.State().GameTime.Seconds, 297);
}

TEST_F(ClocksAloneTest, PeriodEndWaitsFiveSecondsOfTheClockThenAdvances)
{
    QSignalSpy ended(&clocks, &ConsoleClocks::PeriodEnded);
    clocks.StartQuarter();
    clocks.pauseGame();
    // Set while paused; the second pauseGame() then resumes, as the call toggles.
    clocks.MoveGameTime(1);
    clocks.pauseGame();
    // Called directly, as no signal is connected. The call returns only after the wait and the
    // advance.
    clocks.Tick();
    EXPECT_GE(clock.waitRounds, 50);
    EXPECT_EQ(game->Quarter(), QuarterCode::Second);
    EXPECT_EQ(clocks.State().GameTime.Seconds, 300);
    EXPECT_FALSE(clocks.IsClockRunning());
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(ClocksAloneTest, TimeOutCountsDownOnItsOwnAndEndsAtZero)
{
    QObject::connect(&clock, &TickClock::Tick, &clocks, &ConsoleClocks::Tick);
    clocks.StartQuarter();
    clocks.pauseGame();
    clocks.RequestTimeOut(1);
    ASSERT_TRUE(clocks.TimeOutState().Active);
    // 60 - 50 leaves 10 on team 1's countdown, while the game clock stays at 300.
    clock.Seconds(50);
    EXPECT_EQ(clocks.State().TimeOut[1].Seconds, 10);
    EXPECT_EQ(clocks.State().GameTime.Seconds, 300);
    clock.Seconds(10);
    EXPECT_FALSE(clocks.TimeOutState().Active);
    EXPECT_EQ(clocks.State().TimeOut[1].Seconds, 60);
    EXPECT_FALSE(clocks.IsClockRunning());
    EXPECT_TRUE(sounds.names.contains(QStringLiteral("watch")));
}

} // namespace
