/*
 * Checks teams, players and coaches on a game that the fixture builds anew for each test: the
 * first roster, index limits, LenovoStats, display texts, validation, clearing and change marks.
 * Reading is not neutral here, because IsPlayIn recomputes LenovoStats in both teams and marks
 * them as changed. The order of the checks therefore matters, and a test for a clean team has to
 * come before such a read. Validate has an effect of its own as well: during practice it puts the
 * starters on court.
 */
#include "model/game.h"
#include "model/support/modelfixture.h"
#include "util/errors.h"

#include <gtest/gtest.h>

namespace {

using TeamRecord = ModelTest;

TEST_F(TeamRecord, NewTeamHasFiveNumberedStartersAndCleanCoaches)
{
    // This loop must finish for both teams before the next begins. IsPlayIn on a player of A marks
    // B too, so with the loops merged B would already be dirty.
    for (Team* team : {&A(), &B()}) {
        EXPECT_FALSE(team->IsDirty());
        EXPECT_FALSE(team->Coach().IsDirty());
        EXPECT_FALSE(team->ACoach().IsDirty());
    }
    for (Team* team : {&A(), &B()}) {
        for (int slot = 1; slot <= 18; ++slot) {
            Player& p = team->Player(slot);
            EXPECT_EQ(p.Parent(), team);
            EXPECT_EQ(p.IsCaptain(), slot == 1);
            if (slot <= 5) {
                EXPECT_EQ(p.UniformNumber(), slot);
                EXPECT_TRUE(p.IsStartingMember());
                EXPECT_TRUE(p.IsPlayIn());
                EXPECT_EQ(p.Name(), SamplePlayerName(team->TeamIndex(), slot));
                EXPECT_EQ(&team->GameMember(slot), &p);
            } else {
                // -1 is the number of an empty slot.
                EXPECT_EQ(p.UniformNumber(), -1);
                EXPECT_EQ(p.Name(), QString());
                EXPECT_EQ(p.PlayTime(), QString());
            }
        }
        EXPECT_EQ(team->Coach().UniformNumber(), -2);
        EXPECT_EQ(team->ACoach().UniformNumber(), -3);
    }
    EXPECT_TRUE(A().IsDirty()); // the reads of IsPlayIn above rewrote LenovoStats
    EXPECT_EQ(A().Player(4).PlayTime(), QStringLiteral("00:36:30"));
    EXPECT_EQ(B().Player(4).PlayTime(), QStringLiteral("00:35:00"));
    EXPECT_EQ(B().TeamWideChar(), QStringLiteral("Ｂ"));
}

TEST_F(TeamRecord, IndexesOutsideTheirRangesRaise)
{
    // The refused values lie just outside the ranges: 18 players, 5 places on court, 7 time-outs,
    // quarter codes up to 7 and 5 fouls.
    EXPECT_THROW(A().Player(0), KorvexError);
    EXPECT_THROW(A().Player(19), KorvexError);
    EXPECT_THROW(A().GameMember(6), KorvexError);
    EXPECT_THROW(A().TimeOutted(8), KorvexError);
    EXPECT_THROW(A().SetAnElapsedTime(0, 1), KorvexError);
    EXPECT_THROW(A().QuarterScore(8), KorvexError);
    EXPECT_THROW(A().SetQuarterFoulCount(-1, 1), KorvexError);
    EXPECT_THROW(A().Player(1).FoulType(6), KorvexError);
    // The refused setters must raise before they mark the team as changed.
    EXPECT_FALSE(A().IsDirty());
}

class LenovoStats : public ModelTest
{
protected:
    LenovoStats()
    {
        // A leads 50 to 45, a lead of 5. The shots given to players below do not alter it, because
        // SetTopicCount leaves the quarter scores alone.
        A().SetQuarterScore(1, 50);
        B().SetQuarterScore(2, 45);
        scorerA().SetPlayTime(QStringLiteral("0:05:00"));
        scorerA().SetTopicCount(2, 5); // 10 points
        scorerB().SetPlayTime(QStringLiteral("0:05:00"));
        scorerB().SetTopicCount(6, 8); // 8 points
        A().Player(3).SetPlayTime(QStringLiteral("0:00:00"));
    }
    Player& scorerA() { return A().Player(2); }
    Player& scorerB() { return B().Player(2); }
    Player& bench() { return A().Player(6); }
};

TEST_F(LenovoStats, ReadingAnOnCourtPlayerAddsTheLead)
{
    game.ClearDirty();
    // This call fills in the values read below. As the player read is on court, each team's lead
    // is added to its players' points: 10 + 5 = 15 for scorerA and 8 - 5 = 3 for scorerB. A play
    // time of zero gives 0 whatever the lead.
    EXPECT_TRUE(A().Player(1).IsPlayIn());
    EXPECT_EQ(scorerA().LenovoStats(), QStringLiteral("15"));
    EXPECT_EQ(scorerB().LenovoStats(), QStringLiteral("3"));
    EXPECT_EQ(A().Player(3).LenovoStats(), QStringLiteral("0")); // played 00:00
    EXPECT_EQ(A().Player(18).LenovoStats(), QStringLiteral("5")); // empty slot too
    EXPECT_EQ(A().Coach().LenovoStats(), QString());
    EXPECT_TRUE(A().IsDirty());
    EXPECT_TRUE(B().IsDirty());
}

TEST_F(LenovoStats, ReadingABenchPlayerSubtractsIt)
{
    // The player read is on the bench, which turns the sign for both teams: 10 - 5 = 5, 8 - (-5) =
    // 13, and 0 - 5 = -5 for the empty slot.
    EXPECT_FALSE(bench().IsPlayIn());
    EXPECT_EQ(scorerA().LenovoStats(), QStringLiteral("5"));
    EXPECT_EQ(scorerB().LenovoStats(), QStringLiteral("13"));
    EXPECT_EQ(A().Player(18).LenovoStats(), QStringLiteral("-5"));
}

TEST_F(LenovoStats, DidNotPlayAfterTheGameCountsZero)
{
    scorerA().SetPlayTime(QStringLiteral("0:00:00"));
    EXPECT_EQ(scorerA().PlayTimeString(), QStringLiteral("00:00"));
    // Quarter 7 is the end of the game. From then on a zero play time is shown as DNP instead of
    // 00:00.
    game.SetQuarter(7);
    EXPECT_EQ(scorerA().PlayTimeString(), QStringLiteral("DNP"));
    // Called for its side effect, since LenovoStats() returns the value stored by the last
    // recalculation.
    A().Player(1).IsPlayIn();
    EXPECT_EQ(scorerA().LenovoStats(), QStringLiteral("0"));
}

TEST_F(TeamRecord, DisplayTextsOfRegisteredAndEmptySlots)
{
    Player& p = A().Player(1);
    p.SetPlayTime(QStringLiteral("0:12:34"));
    EXPECT_EQ(p.PlayTimeString(), QStringLiteral("12:34"));
    EXPECT_EQ(p.UniformNumberString(), QStringLiteral("1"));
    EXPECT_EQ(p.NumberNameString(), QStringLiteral("1") + p.Name());
    Player& empty = A().Player(7);
    // The setters accept values for an empty slot, but its display texts stay empty while the
    // number is -1.
    empty.SetPlayTime(QStringLiteral("0:12:34"));
    empty.SetPosition(QStringLiteral("C"));
    EXPECT_EQ(empty.PlayTimeString(), QString());
    EXPECT_EQ(empty.UniformNumberString(), QString());
    EXPECT_EQ(empty.PositionString(), QString());
    EXPECT_EQ(empty.NumberNameString(), QString());
    EXPECT_FALSE(empty.IsRegisted());
    EXPECT_TRUE(A().Coach().IsRegisted());
}

TEST_F(TeamRecord, FindPlayerSearchesTheRosterOnly)
{
    // Empty slots carry -1, so searching for it gives the first of them, slot 6 in a new team. The
    // coaches' -2 and -3 are not among the slots searched.
    EXPECT_EQ(A().FindPlayer(-1), &A().Player(6));
    EXPECT_EQ(A().FindPlayer(-2), nullptr);
    EXPECT_EQ(A().FindPlayer(-3), nullptr);
    A().Player(9).SetUniformNumber(3);
    EXPECT_EQ(A().FindPlayer(3), &A().Player(3)); // the first slot wins
}

TEST_F(TeamRecord, CaptainIndexKeepsOneCaptainAtMost)
{
    A().SetCaptainIndex(3);
    EXPECT_EQ(A().CaptainIndex(), 3);
    EXPECT_FALSE(A().Player(1).IsCaptain());
    // 0 takes the captaincy away. 19, past the last slot, raises nothing and also leaves the team
    // without a captain.
    A().SetCaptainIndex(0);
    EXPECT_EQ(A().CaptainIndex(), 0);
    A().SetCaptainIndex(19);
    EXPECT_EQ(A().CaptainIndex(), 0);
}

struct ValidateCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work on
    // the team passed in.
    void (*arrange)(Team&);
    const char16_t* expected;
};

class TeamValidate : public ModelTest, public ::testing::WithParamInterface<ValidateCase> {};

TEST_P(TeamValidate, Text)
{
    GetParam().arrange(A());
    EXPECT_EQ(A().Validate(), QString::fromUtf16(GetParam().expected));
}

// The texts come in a fixed order: captain, starters, duplicate numbers, missing number or name.
// In these cases the last appears just beside another problem: a nameless player alone gives an
// empty text, but with no captain as well both lines are reported.
INSTANTIATE_TEST_SUITE_P(
    Rosters, TeamValidate,
    ::testing::Values(
        ValidateCase{"Sound", [](Team&) {}, u""},
        ValidateCase{"FourStarters", [](Team& t) { t.Player(5).SetIsStartingMember(false); },
                     u"Ａチーム\r\n・スターティングメンバーが 5 人に達していません。\r\n\r\n"},
        ValidateCase{"SixStarters",
                     [](Team& t) {
                         t.Player(6).SetUniformNumber(6);
                         t.Player(6).SetName(QStringLiteral("六"));
                         t.Player(6).SetIsStartingMember(true);
                     },
                     u"Ａチーム\r\n・スターティングメンバーが 5 人より多いです。\r\n\r\n"},
        ValidateCase{"NamelessPlayerAlone",
                     [](Team& t) { t.Player(2).SetName(QString()); }, u""},
        ValidateCase{"NamelessPlayerAndNoCaptain",
                     [](Team& t) {
                         t.Player(2).SetName(QString());
                         t.SetCaptainIndex(0);
                     },
                     u"Ａチーム\r\n・キャプテンが指定されていません。\r\n"
                     u"・選手の設定に不整合があります（背番号／名前の未入力）。\r\n\r\n"},
        ValidateCase{"DuplicateNumber",
                     [](Team& t) {
                         t.Player(7).SetUniformNumber(7);
                         t.Player(7).SetName(QStringLiteral("七"));
                         t.Player(8).SetUniformNumber(7);
                         t.Player(8).SetName(QStringLiteral("八"));
                     },
                     u"Ａチーム\r\n・背番号に重複があります。\r\n\r\n"},
        ValidateCase{"EverythingWrong",
                     [](Team& t) {
                         t.SetCaptainIndex(0);
                         t.Player(1).SetIsStartingMember(false);
                         t.Player(2).SetUniformNumber(3);
                         t.Player(9).SetName(QStringLiteral("九"));
                     },
                     u"Ａチーム\r\n・キャプテンが指定されていません。\r\n"
                     u"・スターティングメンバーが 5 人に達していません。\r\n・背番号に重複があります。\r\n"
                     u"・選手の設定に不整合があります（背番号／名前の未入力）。\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeamRecord, PlayerValidateNamesTheSlot)
{
    // The argument supplies the slot named in the message. This check reports a missing name even
    // when the team's Validate gives an empty text for it.
    A().Player(2).SetName(QString());
    EXPECT_EQ(A().Player(2).Validate(2), QStringLiteral("・2 番目の選手の名前が入っていません。\r\n"));
    A().Player(12).SetName(QStringLiteral("名無し"));
    EXPECT_EQ(A().Player(12).Validate(12), QStringLiteral("・12 番目の背番号が入っていません。\r\n"));
    EXPECT_EQ(A().Player(1).Validate(1), QString());
}

TEST_F(TeamRecord, ValidateDuringPracticePutsTheStartersOnCourt)
{
    // Both players start with an on-court flag opposite to their starter mark, so the checks after
    // Validate show that it moved them.
    A().Player(2).SetIsStartingMember(false);
    A().Player(2).SetIsPlayIn(true);
    A().Player(7).SetUniformNumber(7);
    A().Player(7).SetName(QStringLiteral("七"));
    A().Player(7).SetIsStartingMember(true);
    A().Player(7).SetIsPlayIn(false);
    EXPECT_EQ(A().Validate(), QString());
    EXPECT_FALSE(A().Player(2).IsPlayIn());
    EXPECT_TRUE(A().Player(7).IsPlayIn());
    // Places are filled in roster order, so slot 7 comes last although it replaces slot 2.
    const std::vector<int> onCourt = {1, 3, 4, 5, 7};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(A().GameMember(i).UniformNumber(), onCourt[i - 1]);

    // With four starters the fifth place keeps whom it held.
    A().Player(7).SetIsStartingMember(false);
    // Slots 1, 3, 4 and 5 fill the first four places, and slot 7 stays in the fifth although it is
    // no longer a starter.
    Player& fifth = A().GameMember(5);
    A().Validate();
    EXPECT_EQ(&A().GameMember(5), &fifth);

    // Outside practice nobody is moved.
    game.SetQuarter(2);
    // Slot 1 is still marked as a starter, so during practice Validate would put it back on court.
    A().Player(1).SetIsPlayIn(false);
    A().Validate();
    EXPECT_FALSE(A().Player(1).IsPlayIn());
}

TEST_F(TeamRecord, ClearRenumbersCoachesAndKeepsTheCourt)
{
    Player& member = A().GameMember(2);
    A().Coach().SetName(QStringLiteral("東"));
    A().SetName(QStringLiteral("東西"));
    A().Clear();
    // Tested before IsPlayIn is read below, because that read marks the team again.
    EXPECT_FALSE(A().IsDirty());
    EXPECT_EQ(A().Name(), QString());
    EXPECT_EQ(A().Coach().Name(), QString());
    EXPECT_EQ(A().Coach().UniformNumber(), -2);
    EXPECT_EQ(A().ACoach().UniformNumber(), -3);
    // Clear empties the player objects but does not replace them, so the reference taken above
    // still names place 2.
    EXPECT_EQ(&A().GameMember(2), &member);
    EXPECT_TRUE(member.IsPlayIn()); // Player.Clear keeps the on-court flag
    EXPECT_FALSE(member.IsStartingMember());
    EXPECT_EQ(member.PlayTime(), QStringLiteral("0:00:00"));
    EXPECT_EQ(member.LenovoStats(), QStringLiteral("0"));
}

TEST_F(TeamRecord, CoachChangesAloneMakeTheTeamDirty)
{
    A().Coach().SetName(QStringLiteral("東"));
    EXPECT_TRUE(A().IsDirty());
    EXPECT_TRUE(game.IsDirty());
    // Clearing the game's mark reaches down to the coaches; B().ClearDirty() below does the same
    // for its own.
    game.ClearDirty();
    EXPECT_FALSE(A().Coach().IsDirty());
    B().ACoach().SetName(QStringLiteral("北"));
    EXPECT_TRUE(game.IsDirty());
    B().ClearDirty();
    EXPECT_FALSE(game.IsDirty());
}

TEST_F(TeamRecord, SettersMarkWithoutTestingForAChange)
{
    // Writes back the value already held. A mark therefore means that a setter ran, not that the
    // data differ.
    A().Player(1).SetPosition(A().Player(1).Position());
    EXPECT_TRUE(A().IsDirty());
    game.ClearDirty();
    A().SetTimeOutted(1, 0);
    EXPECT_TRUE(A().IsDirty());
    game.ClearDirty();
    A().SetName(QStringLiteral("新"));
    EXPECT_TRUE(A().IsDirty());
}

TEST_F(TeamRecord, ElapsedTimeReadsAsSixteenBits)
{
    // The sign has to survive: -2 must not come back as 65534, the same sixteen bits read without
    // a sign.
    A().SetAnElapsedTime(3, -2);
    EXPECT_EQ(A().AnElapsedTime(3), -2);
    A().SetTimeOutted(7, 6);
    EXPECT_EQ(A().TimeOutted(7), 6);
}

} // namespace
