/*
 * Exercises the registration page inside the whole main window: what is typed or clicked there
 * must reach the game, the score board and the shot clock controls. Edits travel from a field or
 * roster cell into the game when the focus leaves, or when a menu action commits them first.
 * Leaving for the record page then runs a check that can send the user back with a message box.
 * Message boxes, sounds and file dialogs are recorded, and a test queues its answers before the
 * action that asks.
 */
#include "console/support/consolefixture.h"
#include "support/typing.h"

#include "console/registration/panelregist.h"
#include "gridkit/flexgridhelper.h"
#include "model/journal.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/filedialogs.h"
#include "platform/flexgrid.h"
#include "platform/tabs.h"
#include "support/recordingfiledialog.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Widgets are looked up by object name, so renaming one in the window breaks these tests at run
// time, not when compiling.
class RegistPage : public ConsoleFixture
{
protected:
    PanelRegist* panel() const { return Find<PanelRegist>(QStringLiteral("PanelRegist")); }
    FlexGrid* roster(int t) const { return Find<FlexGrid>(QStringLiteral("grdPlayers%1").arg(t)); }
    int Tab() const { return Find<TabView>(QStringLiteral("tabView"))->Tab(); }
    // Triggering the action directly moves no focus, so a field being edited is still uncommitted
    // when the window's handler starts.
    void ShowPage(const char* action) { window->findChild<QAction*>(QLatin1String(action))->trigger(); }
};

TEST_F(RegistPage, IsThePanelOnPageZeroShowingTheGame)
{
    EXPECT_EQ(Tab(), 0);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(panel()->BackColor(), 0x8000000Fu);
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("txtTeamName_0"))->text(), game().Team(0).Name());
    EXPECT_EQ(roster(1)->TextMatrix(1, 3), game().Team(1).Player(1).Name());
}

TEST_F(RegistPage, HidingTheShotClockHidesTheWindowsShotClockAndTwentyFourShowsIt)
{
    // Option 1 sets 30 seconds first. Option 2 then only hides the clock, and 30 can be told apart
    // from the 24 that option 0 stores.
    ClickOption(QStringLiteral("optShotClockSecond_1"));
    ClickOption(QStringLiteral("optShotClockSecond_2"));
    for (const char* name : {"lbl24Second", "cmd24Reset", "lblShotClock", "vs24Second", "Shape8"})
        EXPECT_TRUE(Find<QWidget>(QLatin1String(name))->isHidden()) << name;
    EXPECT_EQ(game().Setting().ShotClockSecond(), 30);
    window->RefreshAll();
    EXPECT_TRUE(Find<QWidget>(QStringLiteral("vs24Second"))->isHidden()) << "a refresh keeps it hidden";

    ClickOption(QStringLiteral("optShotClockSecond_0"));
    for (const char* name : {"lbl24Second", "cmd24Reset", "lblShotClock", "vs24Second", "Shape8"})
        EXPECT_FALSE(Find<QWidget>(QLatin1String(name))->isHidden()) << name;
    EXPECT_EQ(game().Setting().ShotClockSecond(), 24);
}

TEST_F(RegistPage, ATeamNameReachesTheScoreBoardWhenTheFieldIsLeft)
{
    TypeInto(QStringLiteral("txtTeamName_1"), QStringLiteral("北高"));
    // Moving the focus is the whole trigger here: no Enter and no button.
    Find<QLineEdit>(QStringLiteral("txtCoach_1"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Text(QStringLiteral("lblTeamName_1")), QStringLiteral("北高"));
}

TEST_F(RegistPage, ChangingPagesCommitsTheFocusedFieldBeforeTheCheck)
{
    TypeInto(QStringLiteral("txtTeamName_0"), QStringLiteral("南中"));
    ShowPage("mnuViewGameRecord");
    // The name has to be in the game before the check runs, and on the score board as well,
    // although the field never lost the focus by hand.
    EXPECT_EQ(game().Team(0).Name(), QStringLiteral("南中"));
    EXPECT_EQ(Text(QStringLiteral("lblTeamName_0")), QStringLiteral("南中"));
    EXPECT_EQ(Tab(), 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(RegistPage, AnOpenRosterEditorCountsInTheCheckOfThePage)
{
    // Rows 11 and 12 wear 14 and 15 and have no entries; typing 14 in row 12
    // without Enter would give two players number 14.
    ClickGridCell(roster(0), 12, 1);
    TypeText(QStringLiteral("14"));
    // Guards the premise: if the editor had already closed, the test would no longer show that
    // changing pages commits it.
    ASSERT_TRUE(panel()->GetPlayersHelper(0)->IsEditOpen());
    ShowPage("mnuViewGameRecord");
    // The duplicate is stored, since neither row has entries, and only the page check then
    // objects. Two starts matter: the commit comes first, the check second, so the tab returns to
    // 0.
    EXPECT_EQ(game().Team(0).Player(12).UniformNumber(), 14);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("背番号に重複があります。")));
    EXPECT_EQ(Tab(), 0) << "back to registration";
}

TEST_F(RegistPage, ClearingResultsThroughTheWindowKeepsTheRostersAndGoesToStandby)
{
    boxes.answers = {MessageResult::Yes};
    Click(QStringLiteral("cmdClearResult"));
    EXPECT_EQ(game().Journal().TopicCount(1), 0);
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("0"));
    EXPECT_EQ(game().Team(0).Player(1).Name(), roster(0)->TextMatrix(1, 3));
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("練習"));
    // Only the first sound is compared, which leaves room for others played on the way to standby.
    EXPECT_EQ(sounds.names.first(), QStringLiteral("swit006"));
}

TEST_F(RegistPage, SavingCommitsTheFieldBeingTypedAndNewShowsTheEmptyGame)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.txt"));
    RecordingFileDialog files;
    files.answers = {path};
    ScopedFileDialogSeam fileScope(&files);
    // The field keeps the focus while the save action runs, so the save must commit it before
    // writing and clear the dirty mark only afterwards.
    TypeInto(QStringLiteral("txtTournamentPlace"), QStringLiteral("第二体育館"));
    window->findChild<QAction*>(QStringLiteral("mnuFileSaveAs"))->trigger();
    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(game().TournamentPlace(), QStringLiteral("第二体育館"));
    EXPECT_FALSE(game().IsDirty());

    boxes.answers = {MessageResult::No};
    window->findChild<QAction*>(QStringLiteral("mnuFileNew"))->trigger();
    // Both the starters' click order and the fields must follow the new game, or marks of the
    // previous one would linger in the panel.
    EXPECT_EQ(panel()->nPiSMClickOrder(0).Count(), 0);
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("txtTournamentPlace"))->text(), QString()) << "the panel shows the new game";
}

// The scorer's whole registration of a new game, through the window alone.
TEST_F(RegistPage, ANewGameIsRegisteredFromNothing)
{
    // This empties only the model; without the refresh the widgets would still show the previous
    // game while the test types.
    game().Clear();
    window->RefreshAll();
    TypeInto(QStringLiteral("txtTournamentTitle"), QStringLiteral("市民大会"));
    TypeInto(QStringLiteral("txtTournamentNo"), QStringLiteral("7"));
    for (int t = 0; t < 2; ++t) {
        TypeInto(QStringLiteral("txtTeamName_%1").arg(t), t == 0 ? QStringLiteral("赤組") : QStringLiteral("白組"));
        TypeInto(QStringLiteral("txtCoach_%1").arg(t), QStringLiteral("監督"));
        for (int row = 1; row <= 6; ++row) {
            // Rows 1 to 6 get numbers 4 to 9. Column 1 is the number, 3 the name, 4 the captain
            // mark and 5 the starter mark.
            TypeIntoGridCell(roster(t), row, 1, QString::number(row + 3));
            TypeIntoGridCell(roster(t), row, 3, QStringLiteral("選手%1").arg(row));
            if (row <= 5)
                ClickGridCell(roster(t), row, 5);
        }
        // One click on the captain cell of row 1; a second would take the captaincy away again.
        ClickGridCell(roster(t), 1, 4);
    }
    ClickOption(QStringLiteral("optQuarterMinutes_5"));

    ShowPage("mnuViewGameRecord");
    EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown[0].text.toStdString());
    EXPECT_EQ(Tab(), 1);
    EXPECT_EQ(game().TournamentTitle(), QStringLiteral("市民大会"));
    EXPECT_EQ(game().Setting().QuarterMinutes(), 10);
    EXPECT_EQ(Text(QStringLiteral("lblTeamName_0")), QStringLiteral("赤組"));
    for (int t = 0; t < 2; ++t) {
        const Team& team = game().Team(t);
        EXPECT_EQ(team.CaptainIndex(), 1);
        // Row 6 was typed as 6 + 3 = 9, and it is the one row left without a starter mark.
        EXPECT_EQ(team.Player(6).UniformNumber(), 9);
        EXPECT_EQ(team.Player(6).Name(), QStringLiteral("選手6"));
        EXPECT_FALSE(team.Player(6).IsStartingMember());
        EXPECT_TRUE(team.Player(5).IsStartingMember());
        EXPECT_EQ(team.Coach().Name(), QStringLiteral("監督"));
    }
}

} // namespace
