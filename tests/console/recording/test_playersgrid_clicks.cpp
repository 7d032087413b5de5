// Clicks on the players grid: what each cell records, what it refuses, and
// the assist, foul and substitution popups.
#include "console/recording/playersgridfixture.h"

#include <QSignalSpy>

#include <functional>

namespace {

// One result row, the counter a click on it must raise, and the side effects expected. A score and
// an assist question are separate flags because a made free throw scores but asks for no assist.
struct RecordCase
{
    int row;
    Counter counter;
    bool scores;
    bool asksAssist;
};

class PlayersGridRecordTest : public PlayersGridTest, public ::testing::WithParamInterface<RecordCase>
{
};

TEST_P(PlayersGridRecordTest, ClickRecordsTheRowsStatisticForTheColumnsPlayer)
{
    const RecordCase& p = GetParam();
    QSignalSpy score(grid.get(), &PlayersGrid::ChangeScore);
    // The parentheses are required: a call through a pointer to member binds less tightly than the
    // call operator.
    const int before = (Member(3).*p.counter)();
    // Column 2's player is read as well, to show that the click counts only for the player in its
    // own column.
    const int otherBefore = (Member(2).*p.counter)();
    const int totalBefore = Member(3).TotalScore();
    Click(p.row, 3);
    EXPECT_EQ((Member(3).*p.counter)(), before + 1);
    EXPECT_EQ((Member(2).*p.counter)(), otherBefore);
    EXPECT_EQ(Text(p.row, 3), QString::number(before + 1));
    // Compares the whole list, so a second sound would fail as well as a missing one.
    EXPECT_EQ(sounds.names, QStringList{"swit001"});
    EXPECT_EQ(score.count(), p.scores ? 1 : 0);
    EXPECT_EQ(Text(7, 3), QString::number(Member(3).TotalScore()));
    EXPECT_EQ(Member(3).TotalScore() > totalBefore, p.scores);
    // Stops the test on a wrong count, so LastMenu is read only when a menu was shown.
    ASSERT_EQ(menus.shown.size(), p.asksAssist ? 1 : 0);
    if (p.asksAssist) {
        EXPECT_EQ(LastMenu().name, QStringLiteral("mnuAssistTitle"));
    }
    EXPECT_TRUE(errors.texts.isEmpty());
}

// Rows 7, 14 and 15 are absent because a click there does not simply record: the total is refused,
// and fouls and substitutions go through a menu.
INSTANTIATE_TEST_SUITE_P(Rows, PlayersGridRecordTest,
                         ::testing::Values(RecordCase{1, &Player::TwoPointShotTCount, false, false},
                                           RecordCase{2, &Player::TwoPointShotCount, true, true},
                                           RecordCase{3, &Player::TreePointShotTCount, false, false},
                                           RecordCase{4, &Player::TreePointShotCount, true, true},
                                           RecordCase{5, &Player::FreeThrowTCount, false, false},
                                           RecordCase{6, &Player::FreeThrowCount, true, false},
                                           RecordCase{8, &Player::OffReboundCount, false, false},
                                           RecordCase{9, &Player::DefReboundCount, false, false},
                                           RecordCase{10, &Player::AssistCount, false, false},
                                           RecordCase{11, &Player::SteelCount, false, false},
                                           RecordCase{12, &Player::TurnOverCount, false, false},
                                           RecordCase{13, &Player::BlockShotCount, false, false}),
                         [](const auto& info) { return "Row" + std::to_string(info.param.row); });

struct RefusedClickCase
{
    const char* name;
    // Takes the base fixture because the derived one is declared after this struct and needs it as
    // its parameter type.
    std::function<void(PlayersGridTest&)> setUp;
    int row;
    int col;
};

// Public members give the set-up lambdas, which are written outside the class, a way to the
// fixture's protected members.
class PlayersGridRefusedClickTest : public PlayersGridTest,
                                    public ::testing::WithParamInterface<RefusedClickCase>
{
public:
    void DisqualifyThree() { Disqualify(3); }
    PlayersGrid& Grid() { return *grid; }
    Game& TheGame() { return game; }
};

TEST_P(PlayersGridRefusedClickTest, RecordsNothingAndPlaysNothing)
{
    GetParam().setUp(*this);
    // Brings the cells in line with the model after the set-up, so the text saved below can change
    // only through the click.
    grid->ShowResult();
    const int journal = JournalSize();
    const QString text = Text(GetParam().row, GetParam().col);
    sounds.names.clear();
    MoveTo(GetParam().row, GetParam().col);
    // Confirms that the pointer counts as being over the cell. Otherwise the click might be
    // ignored for that reason, and the refusal under test would never be reached.
    ASSERT_TRUE(grid->PointerOverCell());
    Click(GetParam().row, GetParam().col);
    // An unchanged journal shows that nothing was recorded for any player, not just the one in
    // this column.
    EXPECT_EQ(JournalSize(), journal);
    EXPECT_EQ(Text(GetParam().row, GetParam().col), text);
    EXPECT_TRUE(sounds.names.isEmpty());
    EXPECT_TRUE(menus.shown.isEmpty());
    EXPECT_TRUE(errors.texts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PlayersGridRefusedClickTest,
    ::testing::Values(
        RefusedClickCase{"TotalRow", [](PlayersGridTest&) {}, 7, 2},
        RefusedClickCase{"DisqualifiedColumn",
                         [](PlayersGridTest& t) {
                             // The cast is valid because the parameterised test's object is
                             // derived from this class.
                             auto& self = static_cast<PlayersGridRefusedClickTest&>(t);
                             self.DisqualifyThree();
                             // Set again after the disqualification so that the grid takes the
                             // changed model into account; disqualifying alone repaints nothing.
                             self.Grid().SetEnabledResult(true);
                         },
                         2, 3},
        RefusedClickCase{"ThreePointRowUnder30Seconds",
                         [](PlayersGridTest& t) {
                             auto& self = static_cast<PlayersGridRefusedClickTest&>(t);
                             self.TheGame().Setting().SetShotClockSecond(30);
                             self.Grid().SetEnabledResult(true);
                         },
                         4, 1},
        RefusedClickCase{"ResultsDisabled",
                         [](PlayersGridTest& t) {
                             static_cast<PlayersGridRefusedClickTest&>(t).Grid().SetEnabledResult(false);
                         },
                         9, 5},
        RefusedClickCase{"SubstitutionWhileClosed", [](PlayersGridTest&) {}, 15, 2},
        RefusedClickCase{"LitSubstitutionCellWhileClosed",
                         [](PlayersGridTest& t) {
                             // The disqualified player's cell is lit even while substitutions are
                             // closed, but the light is only a notice: the click must still be
                             // refused.
                             auto& self = static_cast<PlayersGridRefusedClickTest&>(t);
                             self.DisqualifyThree();
                             self.Grid().SetEnabledChange(false);
                         },
                         15, 3},
        RefusedClickCase{"NothingEnabled",
                         [](PlayersGridTest& t) {
                             auto& self = static_cast<PlayersGridRefusedClickTest&>(t);
                             self.Grid().SetEnabledResult(false);
                             self.Grid().SetEnabledChange(false);
                         },
                         15, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayersGridTest, ClickAfterThePointerLeftForAHeaderRecordsNothing)
{
    const int journal = JournalSize();
    MoveTo(9, 2);
    // The last move leaves the pointer on a header, so the press that follows at cell (9, 2) must
    // not be taken as a click on that cell.
    MoveTo(0, 2);
    QTest::mouseClick(Flex().viewport(), Qt::LeftButton, {}, Flex().CellCenter(9, 2));
    EXPECT_EQ(JournalSize(), journal);
    EXPECT_TRUE(sounds.names.isEmpty());
}

TEST_F(PlayersGridTest, MadeTwoPointerOffersAnAssistToTheOthers)
{
    // Puts the player in column 5 out, so the menu has two players to refuse: him and the shooter.
    Disqualify(5);
    grid->SetEnabledResult(true);
    QSignalSpy score(grid.get(), &PlayersGrid::ChangeScore);
    const int made = Member(3).TwoPointShotCount();
    const int assists = Member(1).AssistCount();
    const QString otherAssists = Text(10, 2);
    bool scoredBeforeMenu = false;
    // Evaluated while the menu is open, to show that the score signal and the new total do not
    // wait for the assist answer.
    menus.whileOpen = [&] { scoredBeforeMenu = score.count() == 1 && Text(7, 3) == QString::number(Member(3).TotalScore()); };
    // Item 2 is the player in column 1, as column c sits at item c + 1. The shooter in column 3 is
    // therefore item 4, and the disqualified player item 6.
    menus.answers.push_back(2);
    Click(2, 3);

    EXPECT_EQ(Member(3).TwoPointShotCount(), made + 1);
    EXPECT_TRUE(scoredBeforeMenu);
    ASSERT_EQ(menus.shown.size(), 1);
    const auto& items = LastMenu().items;
    EXPECT_TRUE(items[0].enabled);
    EXPECT_TRUE(items[2].enabled);
    EXPECT_TRUE(items[3].enabled);
    EXPECT_FALSE(items[4].enabled); // the shooter
    EXPECT_TRUE(items[5].enabled);
    EXPECT_FALSE(items[6].enabled); // out of the game
    EXPECT_EQ(Member(1).AssistCount(), assists + 1);
    EXPECT_EQ(Text(10, 1), QString::number(assists + 1));
    EXPECT_EQ(Text(10, 2), otherAssists);
    // One sound for the shot and a second for the assist.
    EXPECT_EQ(sounds.names, (QStringList{"swit001", "swit001"}));
}

TEST_F(PlayersGridTest, NoAssistAndCancelRecordNothing)
{
    // One answer for each of the three menus opened below, in order: assist, foul, substitution.
    // Item 0 is the "no assist" or cancel item in each.
    menus.answers = {0, 0, 0};
    grid->SetEnabledChange(true);
    // Leaves out column 3, whose player takes the shot and so cannot be credited with the assist.
    const int assists = Member(1).AssistCount() + Member(2).AssistCount() + Member(4).AssistCount() +
                        Member(5).AssistCount();
    QSignalSpy foul(grid.get(), &PlayersGrid::ChangeFoul);
    Click(4, 3);
    // Taken after the shot, which is recorded even without an assist; only the two cancelled menus
    // must leave the journal alone.
    const int journal = JournalSize();
    const int fouls = Member(3).FoulCount();
    Click(14, 3);
    // Keeps the address, so the check below shows that column 3 still holds the very same player.
    Player* const onCourt = &Member(3);
    Click(15, 3);
    EXPECT_EQ(&Member(3), onCourt);
    EXPECT_EQ(Member(1).AssistCount() + Member(2).AssistCount() + Member(4).AssistCount() +
                  Member(5).AssistCount(),
              assists);
    EXPECT_EQ(Member(3).FoulCount(), fouls);
    EXPECT_EQ(JournalSize(), journal);
    EXPECT_EQ(foul.count(), 0);
    // The single sound belongs to the shot; neither declining the assist nor cancelling adds one.
    EXPECT_EQ(sounds.names, QStringList{"swit001"});
    ASSERT_EQ(menus.shown.size(), 3);
    EXPECT_EQ(menus.shown[1].name, QStringLiteral("mnuFoulTitle"));
    EXPECT_EQ(menus.shown[2].name, QStringLiteral("mnuChangeTitle"));
}

TEST_F(PlayersGridTest, FoulFromThePopupRecordsTheChosenCode)
{
    QSignalSpy foul(grid.get(), &PlayersGrid::ChangeFoul);
    const int fouls = Member(2).FoulCount();
    menus.answers.push_back(FoulItem(QStringLiteral("P2")));
    Click(14, 2);
    ASSERT_EQ(Member(2).FoulCount(), fouls + 1);
    // Fouls are numbered from 1, so the new one has the number fouls + 1.
    EXPECT_EQ(Member(2).FoulType(fouls + 1), QStringLiteral("P2"));
    EXPECT_EQ(Text(14, 2), QString::number(fouls + 1));
    EXPECT_EQ(foul.count(), 1);
    EXPECT_EQ(sounds.names, QStringList{"swit001"});
    for (const auto& item : LastMenu().items)
        EXPECT_TRUE(item.enabled || item.separator);
}

TEST_F(PlayersGridTest, FifthFoulGreysTheColumnAndLightsItsSubstitutionCell)
{
    Player& p = Member(4);
    // Stops one short of the limit, so that the foul chosen from the popup is the one that puts
    // the player out. With a limit of 5, he has four when the loop ends.
    while (p.FoulCount() < game.Setting().PlayerFoulMax() - 1)
        p.Foul(QStringLiteral("P"));
    // The fouls above went straight to the model, so the grid has to be brought up to date before
    // the click.
    grid->ShowResult();
    menus.answers.push_back(FoulItem(QStringLiteral("P1")));
    Click(14, 4);
    ASSERT_TRUE(p.IsThownOut());
    for (int row = 1; row <= 14; ++row)
        EXPECT_TRUE(Grey(row, 4)) << row;
    EXPECT_FALSE(Grey(2, 3));
    EXPECT_EQ(Back(15, 4), normalBack);
    // Substitutions are still closed, so the cells of players who are not out stay grey.
    EXPECT_TRUE(Grey(15, 3));

    // Substitutions open: his cell offers every registered slot off court and not out.
    TeamA().Player(9).Foul(QStringLiteral("F"));
    grid->SetEnabledChange(true);
    Click(15, 4);
    ASSERT_EQ(menus.shown.size(), 2);
    const auto& items = LastMenu().items;
    EXPECT_EQ(LastMenu().name, QStringLiteral("mnuChangeTitle"));
    for (int s = 1; s <= 18; ++s) {
        Player& slot = TeamA().Player(s);
        EXPECT_EQ(items[s + 1].enabled, !slot.IsPlayIn() && !slot.IsThownOut()) << s;
        EXPECT_EQ(items[s + 1].visible, slot.IsRegisted()) << s;
    }
    // Slot 9 was put out by a single foul just above. Checking it by name makes sure the loop met
    // at least one player refused for that reason.
    EXPECT_FALSE(items[9 + 1].enabled);
}

TEST_F(PlayersGridTest, SubstitutionPutsTheIncomingPlayerInTheColumn)
{
    grid->SetEnabledChange(true);
    int slot = 0;
    // Stops at the first registered player off court; the second condition ends the loop as soon
    // as a slot is found.
    for (int s = 1; s <= 18 && !slot; ++s) {
        if (TeamA().Player(s).IsRegisted() && !TeamA().Player(s).IsPlayIn())
            slot = s;
    }
    ASSERT_NE(slot, 0);
    Player& incoming = TeamA().Player(slot);
    // Gives the incoming player at least one rebound, so row 9 has to show his own figure and not
    // a zero.
    incoming.DefRebound();
    // Remembered by number because column 2 will refer to the incoming player afterwards.
    const int outgoing = Member(2).UniformNumber();
    menus.answers.push_back(slot + 1);
    Click(15, 2);
    ASSERT_EQ(&Member(2), &incoming);
    EXPECT_EQ(Text(0, 2), incoming.UniformNumberString());
    EXPECT_EQ(Text(9, 2), QString::number(incoming.DefReboundCount()));
    // Column 2 is item 3 of the assist menu, which must follow the substitution as well.
    EXPECT_EQ(grid->AssistMenu()->ItemCaption(3), QStringLiteral("背番号 ") + incoming.UniformNumberString());
    Player* out = TeamA().FindPlayer(outgoing);
    ASSERT_NE(out, nullptr);
    EXPECT_FALSE(out->IsPlayIn());
    // He is on court now, so he can no longer be chosen to come on.
    EXPECT_TRUE(grid->ChangeMenu()->ItemEnabled(slot + 1) == false);
    EXPECT_EQ(sounds.names, QStringList{"swit001"});
}

TEST_F(PlayersGridTest, WithOnlySubstitutionsOpenOnlyRow15Answers)
{
    grid->SetEnabledResult(false);
    grid->SetEnabledChange(true);
    const int journal = JournalSize();
    // Row 2 normally records a shot and opens the assist menu; with results disabled it must do
    // neither.
    Click(2, 1);
    EXPECT_EQ(JournalSize(), journal);
    EXPECT_TRUE(menus.shown.isEmpty());
    Click(15, 1);
    ASSERT_EQ(menus.shown.size(), 1);
    EXPECT_EQ(LastMenu().name, QStringLiteral("mnuChangeTitle"));
    // Opening the menu makes no sound by itself.
    EXPECT_TRUE(sounds.names.isEmpty());
}

TEST_F(PlayersGridTest, ModelFailureInAClickShowsTheErrorBox)
{
    // A grid with no team cannot record; the box says so and nothing escapes.
    PlayersGrid orphan(&host);
    // Sized and shown so that its cells have positions that a real mouse event can hit.
    orphan.setGeometry(0, 0, 265, 409);
    orphan.show();
    FlexGrid& flex = *orphan.Grid();
    // The pointer has to reach the cell first, because a click counts only for the cell the
    // pointer was last seen over.
    QTest::mouseMove(flex.viewport(), flex.CellCenter(2, 2));
    QTest::mouseClick(flex.viewport(), Qt::LeftButton, {}, flex.CellCenter(2, 2));
    // Exactly one message is expected. The error must be caught inside the click handling, since
    // Qt does not support exceptions passing through its event delivery.
    EXPECT_EQ(errors.texts.size(), 1);
    EXPECT_TRUE(sounds.names.isEmpty());
}

} // namespace
