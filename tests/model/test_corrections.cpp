// Corrections a scorer makes on the registration page after entries were
// recorded: each game saved must open again with every statistic on the same
// player.

#include "model/files/filefixture.h"

#include "util/errors.h"

#include <QDir>

#include <functional>
#include <random>

namespace {

using namespace filetest;

class Corrections : public FileTest
{
protected:
    // A short game of the starters: points, fouls (five for one player), a
    // substitution and entries in three periods.
    void Record()
    {
        game.ClearResult();
        for (int t = 0; t < 2; ++t)
            game.Team(t).ApplyStartingMember();
        Team& a = game.Team(0);
        game.SetQuarter(QuarterCode::First);
        game.SetTimeOnQuarter(QTime(0, 6, 10));
        a.Player(1).TwoPointShot();
        a.Player(2).TreePointShot();
        a.Player(2).Foul(QStringLiteral("P"));
        game.SetTimeOnQuarter(QTime(0, 4, 0));
        a.MemberChange(9, 12);
        game.SetQuarter(QuarterCode::Second);
        for (int i = 0; i < 5; ++i)
            a.Player(1).Foul(i == 0 ? QStringLiteral("U") : QStringLiteral("P"));
        a.Player(9).FreeThrow(); // number 12, on court now
        game.Team(1).Player(1).Steel();
        game.SetQuarter(QuarterCode::Third);
        a.Player(2).Assist();
        a.Coach().Foul(QStringLiteral("C"));
        game.SetQuarter(QuarterCode::Practice);
    }

    // Saves, clears and opens the game again.
    void Reopen()
    {
        const QString path = PathOf(QStringLiteral("試合.txt"));
        game.WriteFile(path);
        game.Clear();
        game.ReadFile(path);
    }

    QStringList SavedJournal() const { return CrLfLines(Bytes(PathOf(QStringLiteral("試合.Journal.txt")))); }

    Team& A() { return game.Team(0); }
};

struct Correction
{
    const char* label;
    std::function<void(Game&)> apply;
};

void PrintTo(const Correction& c, std::ostream* os) { *os << c.label; }

class CorrectionRoundTrip : public Corrections, public ::testing::WithParamInterface<Correction>
{
};

// Counters, foul codes, on-court five and every journal row, slot by slot.
TEST_P(CorrectionRoundTrip, ReopensWithTheSameStatisticsForTheSamePlayers)
{
    Record();
    GetParam().apply(game);
    const QStringList before = Snapshot(game);
    Reopen();
    EXPECT_FALSE(game.IsDirty());
    const QStringList after = Snapshot(game);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << "item " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectionRoundTrip,
    ::testing::Values(
        Correction{"nothing changed", [](Game&) {}},
        Correction{"renumber after recording",
                   [](Game& g) { g.Team(0).Player(1).SetUniformNumber(44); }},
        Correction{"renumber the player with five fouls onto a bench player's old number",
                   [](Game& g) {
                       g.Team(0).Player(12).Clear(); // number 15, no entries
                       g.Team(0).Player(1).SetUniformNumber(15);
                   }},
        Correction{"swap two players' numbers",
                   [](Game& g) {
                       g.Team(0).Player(1).SetUniformNumber(5);
                       g.Team(0).Player(2).SetUniformNumber(4);
                   }},
        Correction{"swap through a spare number",
                   [](Game& g) {
                       g.Team(0).Player(1).SetUniformNumber(99);
                       g.Team(0).Player(2).SetUniformNumber(4);
                       g.Team(0).Player(1).SetUniformNumber(5);
                   }},
        Correction{"renumber into a number freed earlier",
                   [](Game& g) {
                       g.Team(0).Player(1).SetUniformNumber(40);
                       g.Team(0).Player(2).SetUniformNumber(4);
                   }},
        Correction{"a refused clearing keeps the number",
                   [](Game& g) {
                       EXPECT_THROW(g.Team(0).Player(2).SetUniformNumber(PersonNumber::None), KorvexError);
                       EXPECT_THROW(g.Team(0).Player(2).Clear(), KorvexError);
                   }},
        Correction{"a substitution, then both players renumbered",
                   [](Game& g) {
                       g.Team(0).Player(6).SetUniformNumber(19); // out: was 9
                       g.Team(0).Player(9).SetUniformNumber(21); // in: was 12
                   }},
        Correction{"a player without entries cleared and his number given to a scorer",
                   [](Game& g) {
                       g.Team(1).Player(12).SetUniformNumber(PersonNumber::None);
                       g.Team(1).Player(1).SetUniformNumber(15);
                   }},
        Correction{"renumbered in the other team only",
                   [](Game& g) { g.Team(1).Player(1).SetUniformNumber(77); }}));

TEST_F(Corrections, TheSavedJournalNamesTheNewNumberInEveryPeriod)
{
    Record();
    A().Player(1).SetUniformNumber(44);
    game.WriteFile(PathOf(QStringLiteral("試合.txt")));
    const QStringList journal = SavedJournal();
    EXPECT_EQ(journal.filter(QStringLiteral(",A,44,")).size(), 6);
    EXPECT_TRUE(journal.filter(QStringLiteral(",A,4,")).isEmpty());
    EXPECT_TRUE(journal.contains(QStringLiteral("2nd,0:04:00,A,44,Ａ山一郎,ファウル,P,  ファウルアウト")));
}

TEST_F(Corrections, RenumberingMovesNoCounterAndMarksTheJournalChanged)
{
    Record();
    Player& scorer = A().Player(2);
    const int points = scorer.TotalScore();
    game.ClearDirty();
    scorer.SetUniformNumber(55);
    EXPECT_EQ(scorer.TotalScore(), points);
    EXPECT_EQ(A().TotalScore(), 2 + 3 + 1);
    EXPECT_TRUE(game.Journal().IsDirty());
    // Removing his entry still takes it off him, under his new number.
    game.Journal().RemoveTopic(1, 2);
    EXPECT_EQ(scorer.TreePointShotCount(), 0);
    EXPECT_EQ(A().QuarterScore(1), 2);
}

struct Refusal
{
    const char* label;
    std::function<void(Team&)> attempt;
    const char* source;
    const char* description;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.label; }

class NumberRefusal : public Corrections, public ::testing::WithParamInterface<Refusal>
{
};

// The registration panel shows the description and puts the old number back.
TEST_P(NumberRefusal, RaisesInvalidArgumentAndChangesNothing)
{
    Record();
    const QStringList before = Snapshot(game);
    game.ClearDirty();
    try {
        GetParam().attempt(A());
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::InvalidArgument);
        EXPECT_EQ(error.Source(), QString::fromLatin1(GetParam().source));
        EXPECT_EQ(error.Description(), QString::fromUtf8(GetParam().description));
    }
    EXPECT_EQ(Snapshot(game), before);
    EXPECT_FALSE(game.Journal().IsDirty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberRefusal,
    ::testing::Values(
        Refusal{"clearing the number", [](Team& t) { t.Player(2).SetUniformNumber(-1); }, "Player.UniformNumber",
                "背番号 5 の選手には記録があるため、背番号を空欄にできません。"},
        Refusal{"clearing the whole slot", [](Team& t) { t.Player(1).Clear(); }, "Player.Clear",
                "背番号 4 の選手には記録があるため、背番号を空欄にできません。"},
        Refusal{"a coach's number for a player", [](Team& t) { t.Player(1).SetUniformNumber(-2); },
                "Player.UniformNumber", "背番号 4 の選手には記録があるため、番号を -2 にできません。"},
        Refusal{"another number for a coach", [](Team& t) { t.Coach().SetUniformNumber(7); }, "Player.UniformNumber",
                "コーチには記録があるため、番号を 7 にできません。"},
        Refusal{"a number a player with entries wears", [](Team& t) { t.Player(12).CheckMayShareNumber(4); },
                "Player.UniformNumber",
                "背番号 4 は 1 番目の選手（Ａ山一郎）が付けており、記録のある選手とは背番号を重ねられないため、番号を 4 にできません。"}));

TEST_F(Corrections, APlayerWithoutEntriesMayBeClearedAndTheSameNumberSetAgain)
{
    Record();
    Player& bench = A().Player(10); // number 13, never recorded
    bench.SetUniformNumber(PersonNumber::None);
    EXPECT_FALSE(bench.IsRegisted());
    Player& scorer = A().Player(1);
    scorer.SetUniformNumber(scorer.UniformNumber()); // the panel writes every commit
    EXPECT_EQ(game.Journal().Topic(1, 1).PlayerUniformNumber(), 4);
}

// Halfway through a swap two players wear one number: the reader would credit
// both players' entries to the first. Saving then is refused, nothing written.
TEST_F(Corrections, SavingWhileTwoPlayersWithEntriesShareANumberIsRefused)
{
    Record();
    A().Player(2).SetUniformNumber(4);
    const QString path = PathOf(QStringLiteral("試合.txt"));
    try {
        game.WriteFile(path);
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::InvalidArgument);
        EXPECT_EQ(error.Description(),
                  QStringLiteral("Ａチームの背番号 4 を 1 番目と 2 番目の選手が付けており、記録のある選手の背番号が重なった"
                                 "ままでは開き直すと記録が別の選手のものになるため、保存できません。"));
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(game.Path().isEmpty());
    EXPECT_TRUE(game.IsDirty());

    A().Player(1).SetUniformNumber(5);
    EXPECT_NO_THROW(game.WriteFile(path));
}

// Entries of a number nobody wore (a hand-edited journal) would become the
// entries of whoever wears it now.
TEST_F(Corrections, SavingWhenANumberWithoutOwnerIsTakenIsRefused)
{
    Record();
    game.Journal().AddTopic(1, QTime(0, 1), 0, QStringLiteral("A"), 30, TopicTypeCode::Steel, {}, {});
    ASSERT_NO_THROW(game.WriteFile(PathOf(QStringLiteral("前.txt"))));
    A().Player(11).SetUniformNumber(30);
    EXPECT_THROW(game.WriteFile(PathOf(QStringLiteral("後.txt"))), KorvexError);
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("後.txt"))));
}

// Random mixes of recording, substitutions, undo, clearing and renumbering
// onto free numbers, saved and opened again after every few actions: every
// save opens with the same statistics for the same players.
TEST_F(Corrections, AnyMixOfScorersActionsThatSavesOpensTheSame)
{
    std::mt19937 random(20261219);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    Record();
    for (int round = 0; round < 40; ++round) {
        for (int step = 0; step < 12; ++step) {
            Team& team = game.Team(pick(2));
            Player& someone = team.Player(1 + pick(RosterSize));
            // The players grid records only for registered players.
            Player& onCourt = team.GameMember(1 + pick(GameMemberCount));
            if (!onCourt.IsRegisted())
                continue;
            try {
                switch (pick(9)) {
                case 0:
                    onCourt.TwoPointShot();
                    break;
                case 1:
                    onCourt.FreeThrow();
                    break;
                case 2:
                    onCourt.Foul(pick(4) == 0 ? QStringLiteral("U") : QStringLiteral("P"));
                    break;
                case 3: {
                    bool playing = false;
                    for (int place = 1; place <= GameMemberCount; ++place)
                        playing = playing || &team.GameMember(place) == &someone;
                    if (!playing && someone.IsRegisted() && team.FindPlayer(someone.UniformNumber()) == &someone)
                        team.MemberChange(onCourt.UniformNumber(), someone.UniformNumber());
                    break;
                }
                case 4:
                case 5: {
                    // A number another player wears is the roster check's business: the
                    // scorer picks a free one, or clears the number.
                    const int number = pick(3) == 0 ? PersonNumber::None : pick(30);
                    if (number == PersonNumber::None || !team.FindPlayer(number))
                        someone.SetUniformNumber(number);
                    break;
                }
                case 6: {
                    // Undo, but not of a substitution: a removed play-in leaves the court as it is.
                    const int quarter = game.Quarter();
                    const int count = game.Journal().TopicCount(quarter);
                    const int type = count > 0 ? game.Journal().Topic(quarter, count).TopicType() : 0;
                    if (type != TopicTypeCode::PlayIn && type != TopicTypeCode::PlayOut)
                        game.Journal().RemoveLastTopic();
                    break;
                }
                case 7:
                    // The journal file lists the periods in order, so play goes forwards.
                    game.SetQuarter(std::max(game.Quarter(), std::min(int(QuarterCode::ExtraSecond), game.Quarter() + pick(2))));
                    game.SetTimeOnQuarter(QTime(0, pick(10), pick(60)));
                    break;
                default:
                    someone.Assist();
                    break;
                }
            } catch (const KorvexError& error) {
                ASSERT_EQ(error.Number(), ErrorNumber::InvalidArgument) << error.Description().toStdString();
            }
        }
        const QStringList before = Snapshot(game);
        const QString path = PathOf(QStringLiteral("試合.txt"));
        // With no number worn twice, nothing here is refused.
        ASSERT_NO_THROW(game.WriteFile(path)) << "round " << round;
        game.Clear();
        ASSERT_NO_THROW(game.ReadFile(path)) << "round " << round;
        const QStringList after = Snapshot(game);
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            ASSERT_EQ(after[i], before[i]) << "round " << round << " item " << i;
    }
    EXPECT_GT(game.Journal().TopicCount(QuarterCode::First), 0);
}

} // namespace
