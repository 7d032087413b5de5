// Recording from the console page's own buttons: points after turnovers,
// fighting fouls with the bench foul they bring, and undo.
#include "console/recording/coachesgrid.h"
#include "console/recording/foulgauge.h"
#include "console/recording/playersgrid.h"
#include "console/support/consolefixture.h"
#include "renderdir.h"
#include "model/journal.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "support/scriptedpopupmenu.h"

#include <QDir>
#include <QMenu>
#include <QTest>

namespace {

using Answer = ScriptedPopupMenu::Answer;

// Queues popup answers, clicks the page's buttons, then checks that journal, model, grids, labels,
// gauges and sounds tell the same story. SetUp starts a game and empties the sound list, so a test
// hears only its own clicks. Entries and LastEntry read the journal of the current period, while
// LastMenu gives the popup shown most recently. Tests that change the model directly leave the
// displays behind until RefreshAll or a recording click updates them.
class RecordingTest : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        ShowConsolePage();
        StartGame();
        sounds.names.clear();
    }

    Team& TeamOf(int t) const { return game().Team(t); }
    int Entries() const { return game().Journal().TopicCount(game().Quarter()); }
    // Entries are numbered from 1, so the newest has the number Entries(). With two entries,
    // LastEntry() reads number 2 and LastEntry(1) number 1. The period must hold more than back
    // entries.
    const JournalTopic& LastEntry(int back = 0) const
    {
        return game().Journal().Topic(game().Quarter(), Entries() - back);
    }
    FlexGrid& PlayersFlex(int t) const { return *Find<PlayersGrid>(QStringLiteral("grdPlayers_%1").arg(t))->Grid(); }
    FlexGrid& CoachesFlex() const { return *Find<CoachesGrid>(QStringLiteral("CoachesGrid1"))->Grid(); }
    const ScriptedPopupMenu::Shown& LastMenu() const { return menus.shown.last(); }
    // The roster slot of the player on court at a place.
    int SlotOf(int t, int place) const
    {
        // Compares addresses, not uniform numbers: a place on court and a roster slot refer to the
        // same Player object. Slots start at 1, which leaves 0 free to mean that no slot matched.
        for (int k = 1; k <= RosterSize; ++k) {
            if (&TeamOf(t).Player(k) == &TeamOf(t).GameMember(place))
                return k;
        }
        return 0;
    }

    ScriptedPopupMenu menus;
    ScopedPopupMenuSeam menuScope{&menus};
};

// ---------------------------------------------------------------- turnover points

struct TurnOverCase
{
    const char* name;
    int team;
    // Needed along with the item, because the two submenus share item numbers: 8 is place 4 among
    // the two-pointers but place 1 among the three-pointers.
    const char* submenu;
    // Place plus 4 in the two-point submenu, place plus 7 in the three-point one. Place 5 for two
    // points is 9, and so is place 2 for three.
    int item;
    int place;
    // Must be 2 or 3; it also selects the expected journal types and the grid row.
    int points;
};

// Test names in ctest show the case, not its bytes.
void PrintTo(const TurnOverCase& c, std::ostream* os)
{
    *os << c.name;
}

class TurnOverPointTest : public RecordingTest, public ::testing::WithParamInterface<TurnOverCase>
{
};

// One choice in the popup has to write two entries, first the attempt and then the made shot, yet
// count the points and play the sound once.
TEST_P(TurnOverPointTest, RecordsAnAttemptAndAMadeShotAndCountsThePoints)
{
    const TurnOverCase& c = GetParam();
    Player& shooter = TeamOf(c.team).GameMember(c.place);
    const int score = TeamOf(c.team).TotalScore();
    const int entries = Entries();
    // Read before the click, so the check below measures only what this choice adds to the team's
    // turnover points.
    const qint16 before = c.team == 0 ? game().TeamATurnOverPoint() : game().TeamBTurnOverPoint();
    menus.answers.push_back(Answer(QString::fromUtf8(c.submenu), c.item));
    Click(c.team == 0 ? QStringLiteral("cmdTOP1") : QStringLiteral("cmdTOP2"));

    ASSERT_EQ(Entries(), entries + 2);
    const bool three = c.points == 3;
    // The older of the two new entries is the attempt. Swapping the order would break this check
    // and the next one.
    EXPECT_EQ(LastEntry(1).TopicType(), three ? TopicTypeCode::TreePointShotT : TopicTypeCode::TwoPointShotT);
    EXPECT_EQ(LastEntry().TopicType(), three ? TopicTypeCode::TreePointShot : TopicTypeCode::TwoPointShot);
    EXPECT_EQ(LastEntry().PlayerUniformNumber(), shooter.UniformNumber());
    EXPECT_EQ(TeamOf(c.team).TotalScore(), score + c.points);
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_%1").arg(c.team)), QString::number(score + c.points));
    EXPECT_EQ(c.team == 0 ? game().TeamATurnOverPoint() : game().TeamBTurnOverPoint(), before + c.points);
    // Expected to be exactly 0, since a new game has given the other team no turnover points.
    EXPECT_EQ(c.team == 0 ? game().TeamBTurnOverPoint() : game().TeamATurnOverPoint(), 0);
    const int madeRow = three ? PlayersGrid::RowTreePointShot : PlayersGrid::RowTwoPointShot;
    EXPECT_EQ(PlayersFlex(c.team).TextMatrix(madeRow, c.place),
              QString::number(three ? shooter.TreePointShotCount() : shooter.TwoPointShotCount()));
    EXPECT_EQ(PlayersFlex(c.team).TextMatrix(PlayersGrid::RowTotalScore, c.place), QString::number(shooter.TotalScore()));
    EXPECT_EQ(sounds.names, QStringList{"swit001"});
    ASSERT_EQ(menus.shown.size(), 1);
    EXPECT_EQ(LastMenu().name, c.team == 0 ? QStringLiteral("mnuTOP1Title") : QStringLiteral("mnuTOP2Title"));
}

INSTANTIATE_TEST_SUITE_P(Shots, TurnOverPointTest,
                         ::testing::Values(TurnOverCase{"ThreeTeamBPlace2", 1, "mnuTOP2Three", 9, 2, 3},
                                           TurnOverCase{"TwoTeamAPlace5", 0, "mnuTOP1Two", 9, 5, 2},
                                           TurnOverCase{"ThreeTeamAPlace1", 0, "mnuTOP1Three", 8, 1, 3},
                                           TurnOverCase{"TwoTeamBPlace3", 1, "mnuTOP2Two", 7, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordingTest, TurnOverPointPopupOffersEveryNumberedPlaceAndCancelsSilently)
{
    // Place 3 has no number, place 4 is number 0, place 5 is out of the game.
    TeamOf(0).GameMember(3).SetUniformNumber(PersonNumber::None);
    // Zero is a real uniform number and must not be treated like PersonNumber::None: this player
    // stays on offer, while the one at place 3 is hidden.
    TeamOf(0).GameMember(4).SetUniformNumber(0);
    TeamOf(0).GameMember(5).Foul(QStringLiteral("F"));
    // Counted after the foul above, which writes a journal entry of its own.
    const int entries = Entries();
    // Four answers that must record nothing: item 0 of the popup itself, the cancel items 3 and 6
    // of the two submenus, and finally -1.
    menus.answers = {Answer(0), Answer(QStringLiteral("mnuTOP1Two"), 3), Answer(QStringLiteral("mnuTOP1Three"), 6)};
    menus.answers.push_back(Answer(-1));
    for (int i = 0; i < 4; ++i)
        Click(QStringLiteral("cmdTOP1"));
    EXPECT_EQ(Entries(), entries);
    EXPECT_TRUE(sounds.names.isEmpty());
    EXPECT_EQ(game().TeamATurnOverPoint(), 0);

    ASSERT_EQ(menus.shown.size(), 4);
    const ScriptedPopupMenu::Shown& shown = LastMenu();
    ASSERT_EQ(shown.items.size(), 4);
    EXPECT_EQ(shown.items[2].caption, QStringLiteral("２ポイント"));
    EXPECT_EQ(shown.items[3].caption, QStringLiteral("３ポイント"));
    // An item's index is not its position: the fourth entry of the popup has index 5.
    EXPECT_EQ(shown.items[3].index, 5);
    ASSERT_EQ(shown.submenus.size(), 2u);
    for (int s = 0; s < 2; ++s) {
        const auto& items = shown.submenus[s].items;
        ASSERT_EQ(items.size(), 7);
        EXPECT_EQ(items[0].index, s == 0 ? 3 : 6);
        EXPECT_EQ(items[0].caption, QStringLiteral("キャンセル"));
        EXPECT_TRUE(items[1].separator);
        for (int place = 1; place <= 5; ++place) {
            // The cancel item and the separator come first, so place 1 is at position 2 and place
            // 5 at position 6.
            const auto& item = items[place + 1];
            EXPECT_EQ(item.index, place + (s == 0 ? 4 : 7));
            EXPECT_EQ(item.caption, QStringLiteral("背番号") + TeamOf(0).GameMember(place).UniformNumberString());
            // Only the player without a number is hidden. The one at place 5, though out of the
            // game, stays visible and enabled here, unlike in the fighting foul popup.
            EXPECT_EQ(item.visible, place != 3) << place;
            EXPECT_TRUE(item.enabled) << place;
        }
    }
    EXPECT_EQ(shown.submenus[1].items[5].caption, QStringLiteral("背番号0"));

    // Number 0 scores.
    menus.answers.push_back(Answer(QStringLiteral("mnuTOP1Two"), 8));
    Click(QStringLiteral("cmdTOP1"));
    EXPECT_EQ(Entries(), entries + 2);
    EXPECT_EQ(game().TeamATurnOverPoint(), 2);
}

// The turnover counter is kept apart from the journal. Undo takes the three points off the score,
// but the counter still reads 3.
TEST_F(RecordingTest, TurnOverPointsStayWhenTheirShotsAreUndone)
{
    menus.answers.push_back(Answer(QStringLiteral("mnuTOP1Three"), 8));
    Click(QStringLiteral("cmdTOP1"));
    const int score = TeamOf(0).TotalScore();
    // Two clicks, because the choice wrote two entries and each undo removes one: first the made
    // shot, then the attempt.
    Click(QStringLiteral("cmdUndo"));
    Click(QStringLiteral("cmdUndo"));
    EXPECT_EQ(TeamOf(0).TotalScore(), score - 3);
    EXPECT_EQ(game().TeamATurnOverPoint(), 3);
}

// ---------------------------------------------------------------- fighting fouls

TEST_F(RecordingTest, FightingFoulPopupListsTheWholeRosterWithTheOutGreyed)
{
    // Finds a registered player who is not on court, to show that the popup also covers the bench.
    // The result 0 means there is none and stops the test at the next check.
    const int benchSlot = [&] {
        for (int k = 1; k <= RosterSize; ++k) {
            if (TeamOf(1).Player(k).IsRegisted() && !TeamOf(1).Player(k).IsPlayIn())
                return k;
        }
        return 0;
    }();
    ASSERT_NE(benchSlot, 0);
    TeamOf(1).Player(benchSlot).Foul(QStringLiteral("F"));
    Click(QStringLiteral("CmdFFoul_1"));
    ASSERT_EQ(menus.shown.size(), 1);
    EXPECT_EQ(LastMenu().name, QStringLiteral("mnuFoulF2Title"));
    const auto& items = LastMenu().items;
    ASSERT_EQ(items.size(), 20);
    EXPECT_EQ(items[0].caption, QStringLiteral("キャンセル"));
    EXPECT_TRUE(items[1].separator);
    for (int k = 1; k <= RosterSize; ++k) {
        const Player& player = TeamOf(1).Player(k);
        // Slot k is at position k + 1, after the cancel item and the separator, so slot 1 is at
        // position 2.
        EXPECT_EQ(items[k + 1].caption, QStringLiteral("背番号") + player.UniformNumberString()) << k;
        // Unregistered slots are hidden rather than left out, which keeps the link between slot
        // and position fixed.
        EXPECT_EQ(items[k + 1].visible, player.IsRegisted()) << k;
        EXPECT_EQ(items[k + 1].enabled, !player.IsThownOut()) << k;
    }
    EXPECT_FALSE(items[benchSlot + 1].enabled);
    EXPECT_TRUE(sounds.names.isEmpty());

    // Once the entry that put him out is gone, he is offered again.
    const int q = game().Quarter();
    // The count is also the number of the last entry. That is still the foul given above, because
    // opening the popup without a choice recorded nothing.
    game().Journal().RemoveTopic(q, game().Journal().TopicCount(q));
    Click(QStringLiteral("CmdFFoul_1"));
    EXPECT_TRUE(LastMenu().items[benchSlot + 1].enabled);
}

struct FightingFoulCase
{
    const char* name;
    int team;
    // When set, the bench foul must go to the assistant coach instead of the head coach.
    bool headCoachOut;
};

// Test names in ctest show the case, not its bytes.
void PrintTo(const FightingFoulCase& c, std::ostream* os)
{
    *os << c.name;
}

class FightingFoulTest : public RecordingTest, public ::testing::WithParamInterface<FightingFoulCase>
{
};

TEST_P(FightingFoulTest, PutsThePlayerOutAndChargesTheBench)
{
    const FightingFoulCase& c = GetParam();
    Team& team = TeamOf(c.team);
    // Two "C2" fouls put the head coach out before the click. They are journal entries too, so the
    // counts below are taken afterwards.
    if (c.headCoachOut) {
        team.Coach().Foul(QStringLiteral("C2"));
        team.Coach().Foul(QStringLiteral("C2"));
    }
    const int slot = SlotOf(c.team, 2);
    Player& player = team.Player(slot);
    const int fouls = player.FoulCount();
    const int entries = Entries();
    // The popup's item index for a roster slot is the slot plus one; slot 2 is chosen with 3.
    menus.answers.push_back(slot + 1);
    Click(c.team == 0 ? QStringLiteral("CmdFFoul_0") : QStringLiteral("CmdFFoul_1"));

    ASSERT_EQ(player.FoulCount(), fouls + 1);
    EXPECT_EQ(player.FoulType(fouls + 1), QStringLiteral("F"));
    EXPECT_TRUE(player.IsThownOut());
    // One entry for the player's foul and one for the bench foul it brings.
    EXPECT_EQ(Entries(), entries + 2);
    Player& charged = c.headCoachOut ? team.ACoach() : team.Coach();
    EXPECT_EQ(charged.FoulType(charged.FoulCount()), QStringLiteral("B2"));
    // The second argument picks the assistant's row. The column is the coach's foul count, so a
    // first foul is looked for in column 1.
    const int row = CoachesGrid::CoachRow(c.team, c.headCoachOut);
    EXPECT_EQ(CoachesFlex().TextMatrix(row, charged.FoulCount()), QStringLiteral("B2"));
    // His column greys and his foul cell counts at once; no team foul counts.
    EXPECT_EQ(PlayersFlex(c.team).CellBackColorAt(PlayersGrid::RowTwoPointShot, 2), ColourCode::ButtonFace);
    EXPECT_EQ(PlayersFlex(c.team).TextMatrix(PlayersGrid::RowFoul, 2), QString::number(fouls + 1));
    EXPECT_EQ(sounds.names, QStringList{"swit001"});
    // Checked without opening the popup again: the item must already be disabled when the click
    // has been handled. Team A's menu name has no digit, while team B's carries a 2.
    EXPECT_FALSE(window->findChild<PopupMenu*>(c.team == 0 ? QStringLiteral("mnuFoulFTitle")
                                                           : QStringLiteral("mnuFoulF2Title"))
                     ->ItemEnabled(slot + 1));
}

INSTANTIATE_TEST_SUITE_P(Benches, FightingFoulTest,
                         ::testing::Values(FightingFoulCase{"TeamAHeadCoach", 0, false},
                                           FightingFoulCase{"TeamBHeadCoach", 1, false},
                                           FightingFoulCase{"TeamAHeadOutToAssistant", 0, true},
                                           FightingFoulCase{"TeamBHeadOutToAssistant", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordingTest, FightingFoulAfterFourFoulsIsTheFifthAndCancelRecordsNothing)
{
    const int slot = SlotOf(0, 4);
    Player& player = TeamOf(0).Player(slot);
    // Tops the player up to four fouls whatever he already has, so the next one is his fifth.
    while (player.FoulCount() < 4)
        player.Foul(QStringLiteral("P"));
    // The fouls went straight into the model, so the grid shows 4 only after a refresh.
    window->RefreshAll();
    ASSERT_EQ(PlayersFlex(0).TextMatrix(PlayersGrid::RowFoul, 4), QStringLiteral("4"));
    const int entries = Entries();
    // Item 0 cancels. Assigning the list, rather than appending, also drops any answer left over.
    menus.answers = {0};
    Click(QStringLiteral("CmdFFoul_0"));
    EXPECT_EQ(Entries(), entries);
    EXPECT_TRUE(sounds.names.isEmpty());

    menus.answers = {slot + 1};
    Click(QStringLiteral("CmdFFoul_0"));
    ASSERT_EQ(player.FoulCount(), 5);
    EXPECT_EQ(player.FoulType(5), QStringLiteral("F"));
    EXPECT_EQ(PlayersFlex(0).TextMatrix(PlayersGrid::RowFoul, 4), QStringLiteral("5"));
    EXPECT_EQ(TeamOf(0).Coach().FoulType(TeamOf(0).Coach().FoulCount()), QStringLiteral("B2"));
}

// ---------------------------------------------------------------- coach and bench fouls reach the gauge

struct BenchFoulCase
{
    const char* name;
    int team;
    int coachRow; // 0: a fighting foul, which charges the bench
    int item;     // of the coaches grid's popup: 2 "B2", 4 "C2"
    int teamFouls; // the period's team fouls it adds
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay in the
// same namespace as the struct.
void PrintTo(const BenchFoulCase& c, std::ostream* os)
{
    *os << c.name;
}

class BenchFoulGaugeTest : public RecordingTest, public ::testing::WithParamInterface<BenchFoulCase>
{
protected:
    void ChooseOnCoachRow(int row, int item)
    {
        // Queued first, because the popup opens and takes its answer during the click.
        menus.answers.push_back(item);
        ClickTrackedCell(window.get(), QPoint(1, 1), &CoachesFlex(), row, 1);
    }
};

// The gauge must take the model's total rather than add to its own value. It starts at 0 while the
// model already has 1, so a "C2" has to show 2, and a "B2", which adds no team foul, still has to
// move it to 1.
TEST_P(BenchFoulGaugeTest, GaugeShowsTheModelsTeamFoulsAtOnce)
{
    const BenchFoulCase& c = GetParam();
    // A foul the gauge has not been told of yet.
    TeamOf(c.team).GameMember(3).Foul(QStringLiteral("P"));
    auto* gauge = Find<FoulGauge>(QStringLiteral("gauFoul_%1").arg(c.team));
    // Proves that the gauge is behind the model; without this gap the final check could pass on a
    // gauge that merely counts up.
    ASSERT_EQ(gauge->Value(), 0);

    if (c.coachRow == 0) {
        menus.answers.push_back(SlotOf(c.team, 2) + 1);
        Click(c.team == 0 ? QStringLiteral("CmdFFoul_0") : QStringLiteral("CmdFFoul_1"));
    } else {
        ChooseOnCoachRow(c.coachRow, c.item);
    }
    ASSERT_EQ(TeamOf(c.team).CurrentQuarterFoulCount(), 1 + c.teamFouls);
    EXPECT_EQ(gauge->Value(), 1 + c.teamFouls);
    // Keeps a picture for each case under its own name, so the cases do not overwrite each other.
    window->grab().save(QDir(RenderDir()).filePath(QStringLiteral("console-bench-foul-%1.png").arg(c.name)));
    EXPECT_EQ(Find<FoulGauge>(QStringLiteral("gauFoul_%1").arg(1 - c.team))->Value(), 0);
    EXPECT_TRUE(errors.texts.isEmpty());
}

// The coach rows used are 1 for team A's head coach, 4 for team B's head coach and 5 for team B's
// assistant.
INSTANTIATE_TEST_SUITE_P(Benches, BenchFoulGaugeTest,
                         ::testing::Values(BenchFoulCase{"TeamAHeadCoachC2", 0, 1, 4, 1},
                                           BenchFoulCase{"TeamBAssistantC2", 1, 5, 4, 1},
                                           BenchFoulCase{"TeamBHeadCoachB2", 1, 4, 2, 0},
                                           BenchFoulCase{"TeamAFightingFoul", 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- undo

TEST_F(RecordingTest, UndoRemovesTheLastEntryOfThePeriodAndTheDisplaysFollow)
{
    // A shot made directly on the model writes a single entry without an attempt, so one undo
    // takes back all three points.
    TeamOf(1).GameMember(3).TreePointShot();
    window->RefreshAll();
    const int score = TeamOf(1).TotalScore();
    const int entries = Entries();
    Click(QStringLiteral("cmdUndo"));
    EXPECT_EQ(Entries(), entries - 1);
    EXPECT_EQ(TeamOf(1).TotalScore(), score - 3);
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_1")), QString::number(score - 3));
    EXPECT_EQ(PlayersFlex(1).TextMatrix(PlayersGrid::RowTreePointShot, 3),
              QString::number(TeamOf(1).GameMember(3).TreePointShotCount()));
    // Undo has its own sound, different from the "swit001" of a recording.
    EXPECT_EQ(sounds.names, QStringList{"swit006"});
}

TEST_F(RecordingTest, UndoOnAnEmptyPeriodOnlySounds)
{
    ASSERT_EQ(Entries(), 0);
    // Adds up periods 0 and 1, so the test would notice an undo that found its own period empty
    // and removed an entry from the other.
    const int total = game().Journal().TopicCount(1) + game().Journal().TopicCount(0);
    Click(QStringLiteral("cmdUndo"));
    EXPECT_EQ(game().Journal().TopicCount(1) + game().Journal().TopicCount(0), total);
    EXPECT_EQ(sounds.names, QStringList{"swit006"});
    EXPECT_TRUE(errors.texts.isEmpty());
}

} // namespace
