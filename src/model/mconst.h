#pragma once

#include <QString>

// The period of the game.
namespace QuarterCode {
constexpr int Practice = 0;
constexpr int First = 1;
constexpr int Second = 2;
constexpr int Third = 3;
constexpr int Fourth = 4;
constexpr int ExtraFirst = 5;
constexpr int ExtraSecond = 6;
constexpr int GameOver = 7;
constexpr int Count = 8;
} // namespace QuarterCode

// The kind of a journal entry.
namespace TopicTypeCode {
constexpr int TwoPointShotT = 1;
constexpr int TwoPointShot = 2;
constexpr int TreePointShotT = 3;
constexpr int TreePointShot = 4;
constexpr int FreeThrowT = 5;
constexpr int FreeThrow = 6;
constexpr int OffRebound = 7;
constexpr int DefRebound = 8;
constexpr int Assist = 9;
constexpr int Steel = 10;
constexpr int TurnOver = 11;
constexpr int BlockShot = 12;
constexpr int Foul = 13;
constexpr int PlayIn = 14;
constexpr int PlayOut = 15;
constexpr int TimeOut = 16;
constexpr int Deffence = 17;
constexpr int FFoulCoaches = 18;
constexpr int Max = 18;
} // namespace TopicTypeCode

// Whom a journal entry or a Player object stands for; 0 or more is a uniform number.
namespace PersonNumber {
constexpr int None = -1;           // an empty roster slot; in the journal, the team itself
constexpr int HeadCoach = -2;
constexpr int AssistantCoach = -3;
} // namespace PersonNumber

constexpr int RosterSize = 18;
constexpr int GameMemberCount = 5;
constexpr int TimeOutSlotCount = 7;
constexpr int FoulSlotCount = 5;
constexpr int DeffenceStyleCount = 14;

QString QuarterToString(int quarter);
int StringToQuarter(const QString& text);
QString TeamIndexToChar(int teamIndex);
int TeamCharToIndex(const QString& text);
QString TopicTypeToString(int topicType);
int StringToTopicType(const QString& text);

// The sample roster; meaningful for slots 1 to 12, empty text elsewhere.
QString SamplePlayerName(int teamIndex, int slot);
QString SamplePlayerPosition(int teamIndex, int slot);
QString SamplePlayTime(int teamIndex, int slot);
QString SampleLenovoStats(int teamIndex, int slot);

// Positions 1 to 14 of a defence selector; empty text for any other position.
QString DeffenceStyleName(int position);
