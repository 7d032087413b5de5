#pragma once

// The two halves of a saved game, as text and back. Reading is split from
// applying, so that a file is checked whole before the game is touched.

#include "model/file_format.h"

#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <vector>

class Game;

namespace fileformat {

// One value read from the game file, to be stored into a game.
struct GameFileChange
{
    Location where;
    std::function<void(Game&)> apply;
};

QString GameFileText(const Game& game);
// Raises when no section heading is found: the file is no game file.
std::vector<GameFileChange> ParseGameFile(const QString& text, const QString& path);

// One journal line, its values already read.
struct JournalLine
{
    Location where;
    int quarter = 0;
    QTime time{0, 0, 0};
    int teamIndex = 0;
    QString teamText = QStringLiteral("A"); // as the file spells it, for messages
    int number = 0;
    int type = 0;
    QString param1;
    QString param2;
};

// The journal file's name beside the game file: base name, ".Journal", extension.
QString JournalPathFor(const QString& directory, const QString& fileName);
QString JournalFileText(const Game& game);
// Raises when the first line lacks a column the entries need, and for more
// entries than any game could have.
std::vector<JournalLine> ParseJournalFile(const QString& text, const QString& path);
constexpr int MaxJournalEntries = 100000;
// Replays the lines through the journal, putting incoming players into the
// outgoing players' places on court.
void ApplyJournal(Game& game, const std::vector<JournalLine>& lines);

// Raises, before anything is written, for a game that would not open again
// as it is: a value the reader refuses, or entries that the reader would
// credit to somebody else. Names the value.
void CheckSavable(const Game& game);
// Raises for a full path that names no file (it ends in the separator).
void CheckSavableName(const QString& fileName);
// Raises for a file's text that the reader would not take back: a zero
// character, or more bytes than a file is read up to. fileKind names it.
void CheckSavableFile(const QString& fileKind, const QString& text, const QByteArray& bytes);

} // namespace fileformat
