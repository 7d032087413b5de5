// The recording buttons and their popups on the console page's controls,
// with no window: a host that writes down what they ask of it.
#include "console/recording/coachesgrid.h"
#include "console/recording/consolepage.h"
#include "console/recording/playersgrid.h"
#include "console/recording/recordingcommands.h"
#include "model/game.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "util/soundcues.h"
#include "support/recordingerrorbox.h"
#include "support/scriptedpopupmenu.h"
#include "support/recordingsoundsink.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct NotedHost final : RecordingCommandsHost
{
    void RefreshTeamScore(int t) override { calls << QStringLiteral("score %1").arg(t); }
    void RefreshTeamFoul(int t) override { calls << QStringLiteral("foul %1").arg(t); }
    QStringList calls;
};

class RecordingCommandsAloneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = &StartMainGame();
        game->ClearResult();
        game->SetQuarter(QuarterCode::First);
        controls = ConsolePage::Build(&pageWidget, *game);
        for (int t = 0; t < 2; ++t)
            controls.grdPlayers[t]->SetTeam(&game->Team(t));
        commands = std::make_unique<RecordingCommands>(controls, host, &pageWidget);
        commands->SetGame(game);
        pageWidget.show();
    }

    // The roster slot of the player on court at a place.
    int SlotOf(int t, int place) const
    {
        for (int k = 1; k <= RosterSize; ++k) {
            if (&game->Team(t).Player(k) == &game->Team(t).GameMember(place))
                return k;
        }
        return 0;
    }
    static void Press(QPushButton* button)
    {
        button->setEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    RecordingSoundSink sounds;
    ScopedSoundSink soundScope{&sounds};
    RecordingErrorBox errors;
    ScopedErrorBoxSeam errorScope{&errors};
    ScriptedPopupMenu menus;
    ScopedPopupMenuSeam menuScope{&menus};
    Game* game = nullptr;
    NotedHost host;
    QWidget pageWidget;
    ConsolePage controls;
    std::unique_ptr<RecordingCommands> commands;
};

// The team goes from the button pressed to the player, his grid and the
// bench that pays for it; nothing program-wide carries it.
TEST_F(RecordingCommandsAloneTest, FightingFoulTeamFlowsFromTheButtonToTheBench)
{
    EXPECT_EQ(commands->FightingFoulTeam(), 0);
    const int slot = SlotOf(1, 3);
    menus.answers.push_back(slot + 1);
    Press(controls.CmdFFoul[1]);
    EXPECT_EQ(commands->FightingFoulTeam(), 1);
    EXPECT_TRUE(game->Team(1).Player(slot).IsThownOut());
    EXPECT_EQ(game->Team(1).Coach().FoulType(1), QStringLiteral("B2"));
    EXPECT_EQ(game->Team(0).Coach().FoulCount(), 0);
    EXPECT_EQ(host.calls, QStringList{"foul 1"});
    EXPECT_EQ(sounds.names, QStringList{"swit001"});

    // Recorded for team A while B's button was the last pressed.
    const int slotA = SlotOf(0, 2);
    commands->RecordFightingFoul(0, slotA);
    EXPECT_TRUE(game->Team(0).Player(slotA).IsThownOut());
    EXPECT_EQ(controls.grdPlayers[0]->Grid()->TextMatrix(PlayersGrid::RowFoul, 2), QStringLiteral("1"));
    EXPECT_EQ(commands->FightingFoulTeam(), 1);
    EXPECT_TRUE(errors.texts.isEmpty());
}

TEST_F(RecordingCommandsAloneTest, TurnOverPointShotRecordsForItsTeamAndAsksForThatScore)
{
    menus.answers.push_back(ScriptedPopupMenu::Answer(QStringLiteral("mnuTOP2Two"), 6));
    Press(controls.cmdTOP2);
    EXPECT_EQ(game->Team(1).GameMember(2).TwoPointShotCount(), 1);
    EXPECT_EQ(game->TeamBTurnOverPoint(), 2);
    EXPECT_EQ(host.calls, QStringList{"score 1"});
    EXPECT_EQ(sounds.names, QStringList{"swit001"});
    EXPECT_TRUE(errors.texts.isEmpty());
}

} // namespace
