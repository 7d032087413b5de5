/*
 * Turns a game's journal into comma-separated text and turns such text back into journal entries.
 * Writing puts one heading line before the entries, ordered by period and then by position.
 * Reading has two stages: ParseJournalFile builds a list of JournalLine values, each with its
 * place in the file, and touches no game; ApplyJournal then replays that list on a game. Columns
 * are found by their headings, so their order in a file may differ from the written one. Replay
 * goes through the journal or, for a substitution, through the team, so counters and court places
 * follow from the entries.
 */
#include "model/file_io.h"
#include "model/game.h"

#include "util/paths.h"

#include <algorithm>
#include <array>

namespace fileformat {
namespace {

const QString Comma = QStringLiteral(",");
// This is period 6, so entries held in the list of period 7 stay out of the file.
constexpr int LastWrittenQuarter = QuarterCode::ExtraSecond;

const QString QuarterColumn = QStringLiteral("クオーター");
const QString ClockColumn = QStringLiteral("時計");
const QString TeamColumn = QStringLiteral("チーム");
const QString NumberColumn = QStringLiteral("背番号");
const QString NameColumn = QStringLiteral("選手名");
const QString TopicColumn = QStringLiteral("トピック");
const QString Param1Column = QStringLiteral("パラメータ１");
const QString Param2Column = QStringLiteral("パラメータ２");

// The headings stand in the same order as the fields of EntryLine. Change both together, because
// the reader assigns values by heading position.
QString Header()
{
    return QStringList{QuarterColumn, ClockColumn, TeamColumn, NumberColumn,
                       NameColumn, TopicColumn, Param1Column, Param2Column}
        .join(Comma);
}

// Parameters are written as text, so a number and its decimal text look the same in the file and
// both come back as text.
QString EntryLine(int quarter, const JournalTopic& topic)
{
    // The name is never read back; a comma in it would shift every later column.
    QString name = OneLine(topic.PlayerName());
    name.replace(Comma, QStringLiteral("，"));
    return QStringList{
        QuarterToString(quarter),
        ClockText(topic.TimeOnQuarter()),
        OneLine(topic.TeamChar()),
        QString::number(topic.PlayerUniformNumber()),
        name,
        TopicTypeToString(topic.TopicType()),
        OneLine(TopicParamText(topic.TopicParam1())),
        OneLine(TopicParamText(topic.TopicParam2())),
    }
        .join(Comma);
}

enum class Column { Quarter, Clock, Team, Number, Topic, Param1, Param2 };

// The columns of the first line that the reader knows, by their position.
struct ColumnLayout
{
    // Counts unknown headings too; it is the most fields a later line may have.
    qsizetype columnCount = 0;
    // Positions count from 0 and rise, since ReadHeader appends from left to right.
    // ParseJournalFile needs that order to walk the list once per line.
    std::vector<std::pair<qsizetype, Column>> known;
};

// The name heading has no entry here, so the reader counts that column but passes over its values,
// as it does with an unknown heading.
const std::array<std::pair<QString, Column>, 7>& ColumnNames()
{
    static const std::array<std::pair<QString, Column>, 7> names{{
        {QuarterColumn, Column::Quarter},
        {ClockColumn, Column::Clock},
        {TeamColumn, Column::Team},
        {NumberColumn, Column::Number},
        {TopicColumn, Column::Topic},
        {Param1Column, Column::Param1},
        {Param2Column, Column::Param2},
    }};
    return names;
}

// A journal without these is no journal; the parameters may be missing.
constexpr Column RequiredColumns[] = {Column::Quarter, Column::Clock, Column::Team, Column::Number, Column::Topic};

// Matches headings by their exact text. With the written heading line, columnCount becomes 8 and
// the topic column gets position 5, while position 4, the name, is counted but not listed as
// known.
ColumnLayout ReadHeader(QStringView line, const Location& where)
{
    ColumnLayout header;
    for (const QStringView name : line.tokenize(Comma)) {
        for (const auto& [text, column] : ColumnNames()) {
            if (name == text)
                header.known.emplace_back(header.columnCount, column);
        }
        ++header.columnCount;
    }
    // Collects the absent headings first, so that one message names them together.
    QStringList missing;
    for (const Column required : RequiredColumns) {
        const bool found = std::any_of(header.known.begin(), header.known.end(),
                                       [required](const auto& known) { return known.second == required; });
        if (!found) {
            for (const auto& [text, column] : ColumnNames()) {
                if (column == required)
                    missing << text;
            }
        }
    }
    if (!missing.isEmpty())
        RaiseAt(ErrorNumber::BadFileFormat, where,
                QStringLiteral("ジャーナルファイルではありません: 1 行目に見出し（%1）がありません:").arg(missing.join(QStringLiteral("、")))
                    + Quote(line));
    return header;
}

// Overwrites one value of the carried line and leaves the others alone. The caller must set
// values.where first, because the errors for clock and number report it. A team text other than A
// or B gives index -1 without an error at this point.
void ReadField(JournalLine& values, Column column, QStringView field)
{
    switch (column) {
    case Column::Quarter: values.quarter = StringToQuarter(field.toString()); break;
    case Column::Clock:
        values.time = ParseClock(field);
        if (!values.time.isValid())
            RaiseAt(ErrorNumber::TypeMismatch, values.where, QStringLiteral("時計が読めません（h:mm:ss）:") + Quote(field));
        break;
    case Column::Team:
        // The message text keeps at most eight characters, while the index is taken from the whole
        // field.
        values.teamText = field.left(8).toString();
        values.teamIndex = TeamCharToIndex(field.toString());
        break;
    case Column::Number: values.number = ReadInt32(field.toString(), values.where, QStringLiteral("背番号")); break;
    case Column::Topic: values.type = StringToTopicType(field.toString()); break;
    case Column::Param1: values.param1 = field.toString(); break;
    case Column::Param2: values.param2 = field.toString(); break;
    }
}

// The game clock stamps the entries that the team's recorders make.
void SetClock(Game& game, int quarter, const QTime& time)
{
    // The clock ignores readings during practice and after the game.
    game.SetQuarter(QuarterCode::First);
    game.SetTimeOnQuarter(time);
    // The wanted period goes in last, after the reading was taken under the first period.
    game.SetQuarter(quarter);
}

// Court places count from 1. The caller rules out negative numbers beforehand, since they stand
// for coaches, the team or an empty slot.
bool IsOnCourt(const ::Team& team, int number)
{
    for (int place = 1; place <= GameMemberCount; ++place) {
        if (team.GameMember(place).UniformNumber() == number)
            return true;
    }
    return false;
}

// A play-out followed by the play-in of the same substitution is replayed as
// the substitution itself, so the incoming player takes the outgoing player's
// place on court.
bool ReplaySubstitution(Game& game, const JournalLine& out, const JournalLine& in)
{
    // Both lines must agree in team, period and clock. Parameters must be empty because
    // MemberChange takes just the two numbers and would lose them. On false, the caller adds the
    // line as an ordinary entry.
    if (out.type != TopicTypeCode::PlayOut || in.type != TopicTypeCode::PlayIn || out.teamIndex != in.teamIndex
        || out.quarter != in.quarter || out.time != in.time || !out.param1.isEmpty() || !out.param2.isEmpty()
        || !in.param1.isEmpty() || !in.param2.isEmpty())
        return false;
    ::Team& team = game.Team(out.teamIndex);
    // These checks come before the clock is moved, so a false result leaves the game as it was.
    if (out.number < 0 || in.number < 0 || !IsOnCourt(team, out.number) || !team.FindPlayer(in.number))
        return false;
    // The clock has to be set before MemberChange, because the entries made there take their time
    // from it.
    SetClock(game, out.quarter, out.time);
    team.MemberChange(out.number, in.number);
    return true;
}

// What a journal line records, for the message when it is refused.
QString EntryText(const JournalLine& line)
{
    // An unknown type has no text; the message then uses a general word for a record.
    const QString topic = TopicTypeToString(line.type);
    return QStringLiteral("チーム%1・背番号 %2 の%3")
        .arg(Quote(line.teamText), QString::number(line.number),
             topic.isEmpty() ? QStringLiteral("記録") : QStringLiteral("「%1」").arg(topic));
}

// The team letter is rebuilt from the index, so a file with a lower-case or full-width letter
// still gives entries with plain A or B.
void AddLine(Game& game, const JournalLine& line)
{
    game.Journal().AddTopic(line.quarter, line.time, line.teamIndex, TeamIndexToChar(line.teamIndex), line.number,
                            line.type, line.param1, line.param2);
}

} // namespace

// No separator is added after the directory, so it must already end with one.
QString JournalPathFor(const QString& directory, const QString& fileName)
{
    return directory + ExtractBaseName(fileName) + QStringLiteral(".Journal") + ExtractExtension(fileName);
}

// An empty journal gives the heading line alone. The last line also ends with a line break.
QString JournalFileText(const Game& game)
{
    QString text = Header() + CrLf;
    const ::Journal& journal = game.Journal();
    for (int quarter = QuarterCode::Practice; quarter <= LastWrittenQuarter; ++quarter) {
        const int count = journal.TopicCount(quarter);
        for (int index = 1; index <= count; ++index)
            text += EntryLine(quarter, journal.Topic(quarter, index)) + CrLf;
    }
    return text;
}

// A bad line raises an error and no list is returned, so a caller gets either the whole file or
// nothing.
std::vector<JournalLine> ParseJournalFile(const QString& text, const QString& path)
{
    LineReader lines(text);
    QStringView first;
    if (!lines.Next(first))
        RaiseAt(ErrorNumber::InputPastEnd, Location{path, 1}, QStringLiteral("ジャーナルファイルが空です"));
    const ColumnLayout header = ReadHeader(first, Location{path, 1});

    std::vector<JournalLine> entries;
    // The values carry over from line to line, so a short line takes the
    // missing columns from the line before.
    JournalLine values;
    int number = 1;
    for (QStringView line; lines.Next(line);) {
        ++number;
        if (line.isEmpty())
            continue;
        // Must come before the fields are read, as ReadField reports errors at this place.
        values.where = Location{path, number};
        // Two commas make three fields. Fewer fields than headings are accepted, more are refused
        // because the surplus has no column.
        const qsizetype fieldCount = line.count(Comma) + 1;
        if (fieldCount > header.columnCount)
            RaiseAt(ErrorNumber::OutOfRange, values.where,
                    QStringLiteral("項目が見出しより多くあります（%1 個、見出しは %2 個）").arg(fieldCount).arg(header.columnCount));
        if (entries.size() >= std::size_t(MaxJournalEntries))
            RaiseAt(ErrorNumber::BadFileFormat, values.where,
                    QStringLiteral("記録が多すぎます（%1 件まで）").arg(MaxJournalEntries));
        // The iterator waits at the next known column while position moves over the fields. A line
        // with two fields under the written heading changes period and clock and keeps team,
        // number, topic and parameters from the line before. An empty field is different: it is
        // read, so an empty parameter clears the carried one.
        auto known = header.known.begin();
        qsizetype position = 0;
        for (const QStringView field : line.tokenize(Comma)) {
            for (; known != header.known.end() && known->first == position; ++known)
                ReadField(values, known->second, field);
            ++position;
        }
        // Stores a copy, so values stays available for the next line.
        entries.push_back(values);
    }
    return entries;
}

// Replay moves the game clock, so period and time are saved here and put back after the last line.
// Lines ahead of a refused one have already been applied when the error leaves.
void ApplyJournal(Game& game, const std::vector<JournalLine>& lines)
{
    const int quarter = game.Quarter();
    const QTime time = game.TimeOnQuarter();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const JournalLine& line = lines[i];
        try {
            // A replayed substitution uses up two lines: this step skips the play-in, and the
            // loop's own step moves on to the line after it.
            if (i + 1 < lines.size() && ReplaySubstitution(game, line, lines[i + 1]))
                ++i;
            else
                AddLine(game, line);
        } catch (const KorvexError& error) {
            ReRaiseAt(error, line.where, EntryText(line));
        }
    }
    SetClock(game, quarter, time);
}

} // namespace fileformat
