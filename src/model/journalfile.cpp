#include "model/file_io.h"
#include "model/game.h"

#include "util/paths.h"

#include <algorithm>

namespace fileformat {
namespace {

const QString Comma = QStringLiteral(",");
const QString ClockFormatWritten = QStringLiteral("h:mm:ss");
constexpr int LastWrittenQuarter = QuarterCode::ExtraSecond;

const QString QuarterColumn = QStringLiteral("クオーター");
const QString ClockColumn = QStringLiteral("時計");
const QString TeamColumn = QStringLiteral("チーム");
const QString NumberColumn = QStringLiteral("背番号");
const QString NameColumn = QStringLiteral("選手名");
const QString TopicColumn = QStringLiteral("トピック");
const QString Param1Column = QStringLiteral("パラメータ１");
const QString Param2Column = QStringLiteral("パラメータ２");

QString Header()
{
    return QStringList{QuarterColumn, ClockColumn, TeamColumn, NumberColumn,
                       NameColumn, TopicColumn, Param1Column, Param2Column}
        .join(Comma);
}

QString EntryLine(int quarter, const JournalTopic& topic)
{
    // The name is never read back; a comma in it would shift every later column.
    QString name = OneLine(topic.PlayerName());
    name.replace(Comma, QStringLiteral("，"));
    return QStringList{
        QuarterToString(quarter),
        topic.TimeOnQuarter().toString(ClockFormatWritten),
        OneLine(topic.TeamChar()),
        QString::number(topic.PlayerUniformNumber()),
        name,
        TopicTypeToString(topic.TopicType()),
        OneLine(TopicParamText(topic.TopicParam1())),
        OneLine(TopicParamText(topic.TopicParam2())),
    }
        .join(Comma);
}

// h:mm:ss with the hour unpadded, as written; each part one or two digits.
QTime ReadClock(const QString& field, const Location& where)
{
    const QStringList parts = field.trimmed().split(QLatin1Char(':'));
    int values[3] = {-1, -1, -1};
    if (parts.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            const QString& part = parts[i];
            const bool digits = !part.isEmpty() && part.size() <= 2
                                && std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
            values[i] = digits ? part.toInt() : -1;
        }
    }
    const QTime time(values[0], values[1], values[2]);
    if (!time.isValid())
        RaiseAt(ErrorNumber::TypeMismatch, where, QStringLiteral("時刻として読めません:「%1」").arg(field));
    return time;
}

// The game clock stamps the entries that the team's recorders make.
void SetClock(Game& game, int quarter, const QTime& time)
{
    // The clock ignores readings during practice and after the game.
    game.SetQuarter(QuarterCode::First);
    game.SetTimeOnQuarter(time);
    game.SetQuarter(quarter);
}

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
    if (out.type != TopicTypeCode::PlayOut || in.type != TopicTypeCode::PlayIn || out.teamIndex != in.teamIndex
        || out.quarter != in.quarter || out.time != in.time || !out.param1.isEmpty() || !out.param2.isEmpty()
        || !in.param1.isEmpty() || !in.param2.isEmpty())
        return false;
    ::Team& team = game.Team(out.teamIndex);
    if (out.number < 0 || in.number < 0 || !IsOnCourt(team, out.number) || !team.FindPlayer(in.number))
        return false;
    SetClock(game, out.quarter, out.time);
    team.MemberChange(out.number, in.number);
    return true;
}

void AddLine(Game& game, const JournalLine& line)
{
    game.Journal().AddTopic(line.quarter, line.time, line.teamIndex, TeamIndexToChar(line.teamIndex), line.number,
                            line.type, line.param1, line.param2);
}

} // namespace

QString JournalPathFor(const QString& directory, const QString& fileName)
{
    return directory + ExtractBaseName(fileName) + QStringLiteral(".Journal") + ExtractExtension(fileName);
}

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

std::vector<JournalLine> ParseJournalFile(const QStringList& lines, const QString& path)
{
    if (lines.isEmpty())
        RaiseAt(ErrorNumber::InputPastEnd, Location{path, 1}, QStringLiteral("ジャーナルファイルが空です"));
    const QStringList columns = lines.first().split(Comma);

    std::vector<JournalLine> entries;
    entries.reserve(lines.size() - 1);
    // The values carry over from line to line, so a short line takes the
    // missing columns from the line before.
    JournalLine values;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        values.where = Location{path, i + 1};
        const QStringList fields = lines[i].split(Comma);
        if (fields.size() > columns.size())
            RaiseAt(ErrorNumber::OutOfRange, values.where,
                    QStringLiteral("項目が見出しより多くあります（%1 個）").arg(fields.size()));
        for (int f = 0; f < fields.size(); ++f) {
            const QString& column = columns[f];
            const QString& field = fields[f];
            if (column == QuarterColumn)
                values.quarter = StringToQuarter(field);
            else if (column == ClockColumn)
                values.time = ReadClock(field, values.where);
            else if (column == TeamColumn)
                values.teamIndex = TeamCharToIndex(field);
            else if (column == NumberColumn)
                values.number = ReadInt32(field, values.where);
            else if (column == TopicColumn)
                values.type = StringToTopicType(field);
            else if (column == Param1Column)
                values.param1 = field;
            else if (column == Param2Column)
                values.param2 = field;
        }
        entries.push_back(values);
    }
    return entries;
}

void ApplyJournal(Game& game, const std::vector<JournalLine>& lines)
{
    const int quarter = game.Quarter();
    const QTime time = game.TimeOnQuarter();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const JournalLine& line = lines[i];
        try {
            if (i + 1 < lines.size() && ReplaySubstitution(game, line, lines[i + 1]))
                ++i;
            else
                AddLine(game, line);
        } catch (const KorvexError& error) {
            ReRaiseAt(error, line.where);
        }
    }
    SetClock(game, quarter, time);
}

} // namespace fileformat
