/*
 * Pins the conversions between codes and texts, and the sample data looked up by team and slot.
 * Table-driven suites send codes to text and back, or team letters to an index, while plain tests
 * probe the values just outside the tables. The functions need no game or other set-up. Unknown
 * input gives an empty text, 0 or -1 instead of an error.
 */
#include "model/mconst.h"

#include <gtest/gtest.h>

namespace {

struct CodeText {
    int code;
    const char16_t* text;
};

class QuarterTable : public ::testing::TestWithParam<CodeText> {};

// Both directions use the same row, so a text shared by two codes would fail on the way back for
// one of them.
TEST_P(QuarterTable, ConvertsBothWays)
{
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(QuarterToString(GetParam().code), text);
    EXPECT_EQ(StringToQuarter(text), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(AllCodes, QuarterTable,
                         ::testing::Values(CodeText{0, u"練習"}, CodeText{1, u"1st"}, CodeText{2, u"2nd"},
                                           CodeText{3, u"3rd"}, CodeText{4, u"4th"}, CodeText{5, u"OT"},
                                           CodeText{6, u"2OT"}, CodeText{7, u"終了"}));

class TopicTable : public ::testing::TestWithParam<CodeText> {};

TEST_P(TopicTable, ConvertsBothWays)
{
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(TopicTypeToString(GetParam().code), text);
    EXPECT_EQ(StringToTopicType(text), GetParam().code);
}

// Journal files hold these same texts, full-width digits included. After a change of wording,
// entries saved with the old text would be read as topic 0.
INSTANTIATE_TEST_SUITE_P(
    AllCodes, TopicTable,
    ::testing::Values(CodeText{1, u"２Ｐショット投"}, CodeText{2, u"２Ｐショット成功"},
                      CodeText{3, u"３Ｐショット投"}, CodeText{4, u"３Ｐショット成功"},
                      CodeText{5, u"フリースロー投"}, CodeText{6, u"フリースロー成功"},
                      CodeText{7, u"ＯＦＦリバウンド獲得"}, CodeText{8, u"ＤＥＦリバウンド獲得"},
                      CodeText{9, u"アシスト成功"}, CodeText{10, u"スティール成功"}, CodeText{11, u"ターンオーバー"},
                      CodeText{12, u"ブロック・ショット成功"}, CodeText{13, u"ファウル"},
                      CodeText{14, u"プレイ・イン"}, CodeText{15, u"プレイ・アウト"},
                      CodeText{16, u"チャージドタイムアウト"}, CodeText{17, u"※"},
                      CodeText{18, u"B2(Fファウルによるテクニカルファウル)"}));

TEST(CodeTables, UnknownCodesAndTextsGiveEmptyOrZero)
{
    // 8 is one past the last quarter code and 19, below, one past the last topic; adding a code
    // moves these limits.
    EXPECT_EQ(QuarterToString(8), QString());
    EXPECT_EQ(QuarterToString(-1), QString());
    // Case matters here. The 0 returned is also the code of practice, so a caller cannot tell an
    // unknown quarter text from 練習.
    EXPECT_EQ(StringToQuarter(QStringLiteral("1ST")), 0);
    EXPECT_EQ(StringToQuarter(QString()), 0);
    EXPECT_EQ(TopicTypeToString(0), QString());
    EXPECT_EQ(TopicTypeToString(19), QString());
    EXPECT_EQ(StringToTopicType(QStringLiteral("2Pショット成功")), 0); // half-width 2P
    EXPECT_EQ(TeamIndexToChar(0), QStringLiteral("A"));
    EXPECT_EQ(TeamIndexToChar(1), QStringLiteral("B"));
    EXPECT_EQ(TeamIndexToChar(2), QString());
}

struct LetterCase {
    const char16_t* text;
    int index;
};

class TeamLetter : public ::testing::TestWithParam<LetterCase> {};

// The whole text has to be one letter after narrowing and uppercasing: full-width ａ becomes A and
// gives 0, while AB gives -1.
TEST_P(TeamLetter, NarrowsAndUppercasesFirst)
{
    EXPECT_EQ(TeamCharToIndex(QString::fromUtf16(GetParam().text)), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Letters, TeamLetter,
                         ::testing::Values(LetterCase{u"A", 0}, LetterCase{u"a", 0}, LetterCase{u"Ａ", 0},
                                           LetterCase{u"ａ", 0}, LetterCase{u"B", 1}, LetterCase{u"Ｂ", 1},
                                           LetterCase{u"C", -1}, LetterCase{u"", -1}, LetterCase{u"AB", -1}));

TEST(SampleRoster, LookupsFollowTheTeamColumn)
{
    // The team index comes first and the slot, counted from 1, second. Names end at slot 12, so 13
    // gives an empty text.
    EXPECT_EQ(SamplePlayerName(0, 1), QStringLiteral("Ａ山一郎"));
    EXPECT_EQ(SamplePlayerName(1, 1), QStringLiteral("Ｂ川一吾"));
    EXPECT_EQ(SamplePlayerName(1, 12), QStringLiteral("Ｂ川十二吾"));
    EXPECT_EQ(SamplePlayerPosition(1, 6), QStringLiteral("C-F"));
    EXPECT_EQ(SamplePlayTime(0, 11), QStringLiteral("DNP"));
    EXPECT_EQ(SamplePlayTime(1, 11), QStringLiteral("00:00:30"));
    EXPECT_EQ(SamplePlayTime(5, 11), QStringLiteral("00:00:30")); // any index but 0 is column B
    EXPECT_EQ(SamplePlayTime(0, 4), QStringLiteral("00:36:30"));
    EXPECT_EQ(SampleLenovoStats(1, 9), QStringLiteral("-5"));
    EXPECT_EQ(SampleLenovoStats(0, 9), QStringLiteral("5"));
    EXPECT_EQ(SamplePlayerName(0, 13), QString());
}

TEST(DeffenceStyles, NamesPositionsOneToFourteen)
{
    EXPECT_EQ(DeffenceStyleName(1), QStringLiteral("マンツーマン"));
    EXPECT_EQ(DeffenceStyleName(5), QStringLiteral("2-3ゾーン"));
    EXPECT_EQ(DeffenceStyleName(14), QStringLiteral("オールコートプレス"));
    // Qt treats a null and an empty QString as equal, so either result passes.
    EXPECT_EQ(DeffenceStyleName(0), QString());
    EXPECT_EQ(DeffenceStyleName(15), QString());
}

} // namespace
