/*
 * Checks how a game's journal is written beside the game file and read back from it. Each test
 * first saves a game in the fixture's folder; the reading tests may then swap in hand-made journal
 * bytes before opening the game path again. What they compare is the entries, the scores, the
 * players on court and the errors. Two table-driven suites supply journals, one of texts that open
 * and one of texts that raise.
 */
#include "model/files/filefixture.h"

#include "util/errors.h"

#include <functional>

namespace {

using namespace filetest;

// The eight columns in the order they are written. On reading they are found by name, so a file
// may order them differently or carry an extra one.
const QString Header = QStringLiteral("クオーター,時計,チーム,背番号,選手名,トピック,パラメータ１,パラメータ２");

class JournalFileTest : public FileTest
{
protected:
    QString GamePath() const { return PathOf(QStringLiteral("g.txt")); }
    // The journal's name follows from the game file's, g.txt giving g.Journal.txt, because
    // WriteFile and ReadFile are handed the game path alone.
    QString JournalPath() const { return PathOf(QStringLiteral("g.Journal.txt")); }

    QStringList SavedJournal()
    {
        game.WriteFile(GamePath());
        return CrLfLines(Bytes(JournalPath()));
    }

    // Saves the game, then opens it again with this journal text in place of its own.
    void OpenWithJournal(const QByteArray& journal)
    {
        // Saving first puts a readable g.txt in place, so the outcome depends on the journal that
        // replaces the saved one.
        game.WriteFile(GamePath());
        Put(JournalPath(), journal);
        game.Clear();
        game.ReadFile(GamePath());
    }

    static QByteArray Journal(const QStringList& lines) { return EncodeCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

    // Clears the demonstration results and records a short game of our own,
    // with the starters on court.
    void RecordShortGame()
    {
        game.ClearResult();
        // The calls below pick players by court place or by number, so the starters must be in
        // place first; place 1 then holds number 4.
        for (int t = 0; t < 2; ++t)
            game.Team(t).ApplyStartingMember();
        game.SetQuarter(QuarterCode::First);
        game.SetTimeOnQuarter(QTime(0, 6, 10));
        game.Team(0).GameMember(1).TwoPointShot();
        game.Team(1).GameMember(2).Foul(QStringLiteral("P"));
        game.SetTimeOnQuarter(QTime(0, 4, 0));
        // A change adds two entries, one for each player. The first quarter therefore holds shot,
        // foul, two for this change and the defence entry, five together.
        game.Team(0).MemberChange(9, 12);
        game.Team(1).Deffence(0);
        game.SetQuarter(QuarterCode::Second);
        game.SetTimeOnQuarter(QTime(0, 2, 30));
        // Place 1 passes from 4 to 13 and then to 5, so the three-point shot below belongs to
        // number 5. The second quarter gets 2 + 2 + 1 + 1 = 6 entries.
        game.Team(0).MemberChange(4, 13);
        game.Team(0).MemberChange(13, 5);
        game.Team(0).GameMember(1).TreePointShot();
        game.Team(1).Coach().Foul(QStringLiteral("C"));
        // An opened game reports practice as its quarter, so ending here lets this state be
        // compared with one read from file.
        game.SetQuarter(QuarterCode::Practice);
    }
};

TEST_F(JournalFileTest, DemonstrationJournalWritesHeaderAndOneHundredFiftyEntries)
{
    const QStringList lines = SavedJournal();
    ASSERT_EQ(lines.size(), 151);
    // Compares raw bytes, so a byte order mark ahead of the header would fail here.
    EXPECT_TRUE(Bytes(JournalPath()).startsWith(EncodeCp932(Header + QStringLiteral("\r\n"))));
    EXPECT_EQ(lines[0], Header);
    EXPECT_EQ(lines[1], QStringLiteral("1st,0:00:05,A,5,Ａ山二郎,プレイ・イン,,"));
    EXPECT_EQ(lines[8], QStringLiteral("1st,0:00:40,A,4,Ａ山一郎,ファウル,P2,  1回目"));
    EXPECT_EQ(lines[16], QStringLiteral("1st,0:00:05,B,6,Ｂ川三吾,フリースロー成功,,"));
    EXPECT_EQ(lines[17], QStringLiteral("1st,0:00:06,B,9,Ｂ川六吾,２Ｐショット成功,,"));
    // Coaches are written with -2 for Coach() and -3 for ACoach() in the number column.
    EXPECT_EQ(lines[49], QStringLiteral("2nd,0:01:45,A,-2,東,ファウル,C2,  1回目"));
    EXPECT_EQ(lines[50], QStringLiteral("2nd,0:01:55,A,-3,西,ファウル,B2,  1回目"));
    EXPECT_TRUE(lines.contains(QStringLiteral("2OT,0:00:30,A,13,Ａ山十郎,ファウル,P,  ファウルアウト")));
    EXPECT_EQ(lines[150], QStringLiteral("2OT,0:00:39,B,4,Ｂ川一吾,フリースロー成功,,"));
}

TEST_F(JournalFileTest, TeamEntriesHaveNoNameAndEntriesAfterTheGameAreNotWritten)
{
    RecordShortGame();
    game.SetQuarter(QuarterCode::GameOver);
    game.Team(0).GameMember(1).FreeThrow();
    const QStringList lines = SavedJournal();
    EXPECT_EQ(lines.size(), 1 + 11);
    EXPECT_TRUE(lines.contains(QStringLiteral("1st,0:04:00,B,-1,,※,0,ディフェンスを開始")));
    EXPECT_TRUE(lines.contains(QStringLiteral("1st,0:06:10,A,4,Ａ山一郎,２Ｐショット成功,,")));
    EXPECT_FALSE(lines.last().startsWith(QStringLiteral("終了")));
}

TEST_F(JournalFileTest, ShortGameSurvivesSaveClearOpenWithTheSubstitutesOnCourt)
{
    RecordShortGame();
    const QStringList before = Snapshot(game);
    // Number 12 took place four from 9, and 5 reached place one by way of 13. The list after "in"
    // holds the same five by ascending number.
    ASSERT_TRUE(before.contains(QStringLiteral("court 5 6 7 12 11 in 5 6 7 11 12 ")));
    game.WriteFile(GamePath());
    game.Clear();
    game.ReadFile(GamePath());
    EXPECT_FALSE(game.IsDirty());
    EXPECT_EQ(Snapshot(game), before);
    EXPECT_EQ(game.Journal().Topic(1, 1).TimeOnQuarter(), QTime(0, 6, 10));
    EXPECT_TRUE(game.Journal().Topic(1, 1).ClipText().startsWith(QStringLiteral("06:10\t")));
    // Clock and quarter are not taken from the last entry, which was made at 0:02:30 in the second
    // quarter.
    EXPECT_EQ(game.TimeOnQuarter(), QTime(0, 0, 0));
    EXPECT_EQ(game.Quarter(), QuarterCode::Practice);
}

TEST_F(JournalFileTest, OpeningOverAGameInPlayReplacesItWhole)
{
    RecordShortGame();
    game.WriteFile(GamePath());
    const QStringList saved = Snapshot(game);
    // More play, not saved: opening without clearing first must not add to it.
    game.SetQuarter(QuarterCode::Third);
    game.Team(0).MemberChange(5, 14);
    game.Team(1).GameMember(1).TreePointShot();
    game.SetTeamATurnOverPoint(3);
    // Guards the test itself: if the extra play left no trace in the snapshot, the comparison
    // after opening would prove nothing.
    ASSERT_NE(Snapshot(game), saved);
    game.ReadFile(GamePath());
    EXPECT_FALSE(game.IsDirty());
    EXPECT_EQ(Snapshot(game), saved);
}

TEST_F(JournalFileTest, OpeningRaisesOneInsertEventPerEntryInFileOrder)
{
    RecordShortGame();
    game.WriteFile(GamePath());
    game.Clear();
    QStringList events;
    // Connected after Clear and before ReadFile, so the list holds just the inserts made by
    // opening. The index starts again at 1 in each quarter.
    QObject::connect(&game, &Game::JournalAfterInsert,
                     [&](int quarter, int index) { events << QStringLiteral("%1/%2").arg(quarter).arg(index); });
    game.ReadFile(GamePath());
    EXPECT_EQ(events, (QStringList{"1/1", "1/2", "1/3", "1/4", "1/5", "2/1", "2/2", "2/3", "2/4", "2/5", "2/6"}));
}

// --- Reading rules on hand-written journals -------------------------------

struct ReadCase
{
    const char* label;
    QStringList lines;
    std::function<void(Game&)> check;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside ReadCase.
// Failures then show the label instead of raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.label; }

class JournalReading : public JournalFileTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(JournalReading, AddsTheEntries)
{
    OpenWithJournal(Journal(GetParam().lines));
    GetParam().check(game);
}

int Count(Game& g, int quarter) { return g.Journal().TopicCount(quarter); }

void ExpectOneMadeShotByFourOfA(Game& g)
{
    // ASSERT leaves this helper on a wrong count, so Topic(2, 1) is not asked for an entry that is
    // not there.
    ASSERT_EQ(Count(g, 2), 1);
    EXPECT_EQ(g.Journal().Topic(2, 1).TimeOnQuarter(), QTime(0, 1, 2));
    EXPECT_EQ(g.Team(0).QuarterScore(2), 2);
    EXPECT_EQ(g.Team(0).Player(1).TwoPointShotCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalReading,
    ::testing::Values(
        ReadCase{"header only gives an empty journal", {Header},
                 [](Game& g) {
                     for (int q = 0; q < QuarterCode::Count; ++q)
                         EXPECT_EQ(Count(g, q), 0);
                     EXPECT_EQ(g.Team(0).TotalScore(), 0);
                 }},
        ReadCase{"the written form", {Header, "2nd,0:01:02,A,4,,２Ｐショット成功,,"}, ExpectOneMadeShotByFourOfA},
        ReadCase{"columns in another order with an extra column",
                 {"メモ,トピック,背番号,チーム,時計,クオーター", "速攻,２Ｐショット成功,4,A,0:01:02,2nd"},
                 ExpectOneMadeShotByFourOfA},
        ReadCase{"empty lines are skipped", {Header, "", "2nd,0:01:02,A,4,,２Ｐショット成功,,", ""},
                 ExpectOneMadeShotByFourOfA},
        ReadCase{"lower-case and full-width team letters", {Header, "2nd,0:01:02,a,4,,２Ｐショット成功,,"},
                 ExpectOneMadeShotByFourOfA},
        ReadCase{"a short line takes the missing columns from the line before",
                 {Header, "2nd,0:01:02,A,4,,２Ｐショット投,,", "2nd,0:01:03"},
                 [](Game& g) {
                     // The second line stops after the clock. Team A, number 4 and the topic come
                     // from the line above, so the same player has two attempts.
                     ASSERT_EQ(Count(g, 2), 2);
                     EXPECT_EQ(g.Journal().Topic(2, 2).TimeOnQuarter(), QTime(0, 1, 3));
                     EXPECT_EQ(g.Team(0).Player(1).TwoPointShotTCount(), 2);
                 }},
        ReadCase{"an unknown topic adds an entry of topic 0 and counts nothing",
                 {Header, "1st,0:01:00,B,4,,ダンク,,"},
                 [](Game& g) {
                     ASSERT_EQ(Count(g, 1), 1);
                     EXPECT_EQ(g.Journal().Topic(1, 1).TopicType(), 0);
                     EXPECT_EQ(g.Team(1).TotalScore(), 0);
                 }},
        ReadCase{"parameters come back as text",
                 {Header, "OT,0:00:09,B,-2,,ファウル,C,  1回目"},
                 [](Game& g) {
                     // OT is quarter code 5, and -2 sends the foul to the coach of team B.
                     ASSERT_EQ(Count(g, 5), 1);
                     EXPECT_EQ(g.Team(1).Coach().FoulType(1), QStringLiteral("C"));
                     EXPECT_EQ(TopicParamText(g.Journal().Topic(5, 1).TopicParam2()), QStringLiteral("  1回目"));
                 }},
        ReadCase{"a play-in without its play-out only changes the flag",
                 {Header, "1st,0:01:00,A,5,,プレイ・イン,,"},
                 [](Game& g) {
                     // Number 5 gets the on-court flag, but 4 still holds place one, since no
                     // play-out freed a place.
                     EXPECT_TRUE(g.Team(0).Player(2).IsPlayIn());
                     EXPECT_EQ(g.Team(0).GameMember(1).UniformNumber(), 4);
                 }}));

struct FailCase
{
    const char* label;
    QByteArray journal;
    int line;
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.label; }

class JournalFailure : public JournalFileTest, public ::testing::WithParamInterface<FailCase>
{
};

TEST_P(JournalFailure, RaisesNamingTheLineAndChangesNothing)
{
    game.WriteFile(GamePath());
    // This name is in no file. Had the failed reading replaced part of the game, the saved name
    // would be back and the snapshots would differ.
    game.Team(1).SetName(QStringLiteral("変更"));
    const QStringList before = Snapshot(game);
    Put(PathOf(QStringLiteral("bad.txt")), Bytes(GamePath()));
    Put(PathOf(QStringLiteral("bad.Journal.txt")), GetParam().journal);
    try {
        game.ReadFile(PathOf(QStringLiteral("bad.txt")));
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_TRUE(error.Description().contains(QStringLiteral("bad.Journal.txt の %1 行目").arg(GetParam().line)))
            << error.Description().toStdString();
    }
    EXPECT_EQ(Snapshot(game), before);
    EXPECT_EQ(game.FileName(), QStringLiteral("g.txt"));
}

TEST_F(JournalFileTest, AnEntryTheModelRefusesKeepsItsErrorAndGainsThePlace)
{
    game.WriteFile(GamePath());
    Put(JournalPath(), Journal({Header, "1st,0:00:05,C,4,,x,,"}));
    try {
        game.ReadFile(GamePath());
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        // Number and source stay those of the model's own error; the reader just adds file and
        // line to the end of the description.
        EXPECT_EQ(error.Number(), ErrorNumber::OutOfRange);
        EXPECT_EQ(error.Source(), QStringLiteral("Game.Team"));
        EXPECT_TRUE(error.Description().endsWith(QStringLiteral("g.Journal.txt の 2 行目）"))) << error.Description().toStdString();
    }
}

const QByteArray ValidLine = EncodeCp932(QStringLiteral("1st,0:00:05,A,4,,２Ｐショット成功,,\r\n"));
// Globals in one file are built in the order they stand, so this must come after Header.
const QByteArray HeaderLine = EncodeCp932(Header + QStringLiteral("\r\n"));

QByteArray FoulsOfFour(int count)
{
    QByteArray text = HeaderLine;
    for (int i = 0; i < count; ++i)
        text += EncodeCp932(QStringLiteral("1st,0:00:05,A,4,,ファウル,P,\r\n"));
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalFailure,
    ::testing::Values(
        FailCase{"an empty file", QByteArray(), 1},
        FailCase{"more fields than the header", HeaderLine + ValidLine + EncodeCp932(QStringLiteral("1st,0:00:05,A,4,,x,,,\r\n")), 3},
        FailCase{"a clock that cannot be read", HeaderLine + EncodeCp932(QStringLiteral("1st,6分,A,4,,x,,\r\n")), 2},
        FailCase{"a number that cannot be read", HeaderLine + ValidLine + EncodeCp932(QStringLiteral("1st,0:00:05,A,四,,x,,\r\n")), 3},
        FailCase{"an unknown team letter", HeaderLine + EncodeCp932(QStringLiteral("1st,0:00:05,C,4,,x,,\r\n")), 2},
        FailCase{"a sixth foul of one player", FoulsOfFour(6), 7}));

} // namespace
