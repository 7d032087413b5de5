// The players grids and foul gauges as the main window carries them.
#include "console/recording/foulgauge.h"
#include "console/recording/playersgrid.h"
#include "console/support/consolefixture.h"
#include "model/gamesetting.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "support/scriptedpopupmenu.h"

#include <QTest>

namespace {

// Starts a game in the shown main window, clicks cells of the two teams' players grids and checks
// that the score labels and foul gauges follow the model. Grid and Gauge find their widgets by
// object name, with the team number 0 or 1 as suffix. Popups go to the scripted menu, so an answer
// has to be queued before the click that opens one.
class PlayersGridInWindowTest : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        ShowConsolePage();
        StartGame();
        sounds.names.clear();
    }

    PlayersGrid* Grid(int t) const { return Find<PlayersGrid>(QStringLiteral("grdPlayers_%1").arg(t)); }
    FoulGauge* Gauge(int t) const { return Find<FoulGauge>(QStringLiteral("gauFoul_%1").arg(t)); }
    void ClickCell(int t, int row, int col)
    {
        ClickTrackedCell(window.get(), QPoint(1, 1), Grid(t)->Grid(), row, col);
    }

    // Must stay declared above menuScope, which takes its address: members are destroyed in
    // reverse order, so the scope ends while the scripted menu still exists.
    ScriptedPopupMenu menus;
    ScopedPopupMenuSeam menuScope{&menus};
};

TEST_F(PlayersGridInWindowTest, MadeShotMovesThatTeamsScoreLabel)
{
    for (const int t : {0, 1}) {
        const int score = game().Team(t).TotalScore();
        ClickCell(t, PlayersGrid::RowTwoPointShot, 2);
        EXPECT_EQ(game().Team(t).TotalScore(), score + 2);
        EXPECT_EQ(Text(QStringLiteral("lblTeamScore_%1").arg(t)), QString::number(score + 2));
        // Compared with the model, not a constant: in the second pass team 0 already has its two
        // points from the first.
        EXPECT_EQ(Text(QStringLiteral("lblTeamScore_%1").arg(1 - t)),
                  QString::number(game().Team(1 - t).TotalScore()));
    }
    // One popup for each made shot. No answer was queued, yet both shots counted.
    EXPECT_EQ(menus.shown.size(), 2);
}

TEST_F(PlayersGridInWindowTest, FoulFromThePopupFillsThatTeamsGauge)
{
    // Looked up by caption, so the test does not depend on the order of the foul menu.
    int item = -1;
    for (int i = 0; i < Grid(1)->FoulMenu()->Count(); ++i) {
        if (Grid(1)->FoulMenu()->ItemCaption(i) == QStringLiteral("P"))
            item = i;
    }
    const int before = game().Team(1).CurrentQuarterFoulCount();
    menus.answers.push_back(item);
    ClickCell(1, PlayersGrid::RowFoul, 4);
    EXPECT_EQ(game().Team(1).CurrentQuarterFoulCount(), before + 1);
    EXPECT_EQ(Gauge(1)->Value(), before + 1);
    EXPECT_EQ(Gauge(1)->Max(), game().Setting().TeamFoulMax());
    EXPECT_EQ(Gauge(0)->Value(), game().Team(0).CurrentQuarterFoulCount());
    EXPECT_EQ(sounds.names, QStringList{"swit001"});

    if (const QString dir = qEnvironmentVariable("KORVEX_SCREENSHOT_DIR"); !dir.isEmpty())
        window->grab().save(dir + QStringLiteral("/console-grids.png"));
}

} // namespace
