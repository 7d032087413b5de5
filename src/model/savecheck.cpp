#include "model/file_io.h"
#include "model/game.h"

// What the writer refuses: everything the reader would refuse or read back
// differently, found before a byte is written.

namespace fileformat {
namespace {

[[noreturn]] void Refuse(const QString& what)
{
    throw KorvexError(ErrorNumber::InvalidArgument, QStringLiteral("Game.WriteFile"),
                      what + QStringLiteral("保存できません。"));
}

void CheckRules(const GameSetting& setting)
{
    for (const RuleField& rule : RuleFields()) {
        const int value = (setting.*rule.get)();
        if (value < rule.range.low || value > rule.range.high)
            Refuse(QStringLiteral("%1 の値 %2 は範囲外（%3）のため、").arg(rule.key).arg(value).arg(RangeText(rule.range)));
    }
}

void CheckDate(const QDate& date)
{
    if (!date.isValid())
        Refuse(QStringLiteral("大会の日付が正しくないため、"));
    if (ParseDate(DateText(date)) != date)
        Refuse(QStringLiteral("大会の日付 %1 は読み直せない（0001/01/01 から 9999/12/31 まで）ため、").arg(DateText(date)));
}

QString EntryName(int quarter, int index, const JournalTopic& topic)
{
    return QStringLiteral("%1の %2 番目の記録（チーム %3・背番号 %4）")
        .arg(QuarterToString(quarter))
        .arg(index)
        .arg(topic.TeamChar())
        .arg(topic.PlayerUniformNumber());
}

int SlotOf(const Team& team, const Player* person)
{
    for (int slot = 1; slot <= RosterSize; ++slot) {
        if (&team.Player(slot) == person)
            return slot;
    }
    return 0;
}

// The reader credits an entry to the first slot holding its number; the entry
// must belong to that person now, or reopening would move it.
void CheckCredit(const Game& game, int quarter, int index, const JournalTopic& topic)
{
    if (topic.PlayerUniformNumber() == PersonNumber::None)
        return;
    const Team& team = game.Team(topic.TeamIndex());
    const Player* reread = FindTopicPerson(team, topic.PlayerUniformNumber());
    const Player* owner = topic.Person();
    if (reread == owner)
        return;
    const QString teamName = team.TeamWideChar() + QStringLiteral("チーム");
    const int number = topic.PlayerUniformNumber();
    if (owner && reread)
        Refuse(QStringLiteral("%1の背番号 %2 を %3 番目と %4 番目の選手が付けており、記録のある選手の背番号が重なったままでは開き直すと記録が別の選手のものになるため、")
                   .arg(teamName)
                   .arg(number)
                   .arg(SlotOf(team, reread))
                   .arg(SlotOf(team, owner)));
    if (reread)
        Refuse(QStringLiteral("%1の背番号 %2 には誰のものでもない記録がありますが、今は %3 番目の選手がこの背番号を付けており、開き直すとその記録がこの選手のものになるため、")
                   .arg(teamName)
                   .arg(number)
                   .arg(SlotOf(team, reread)));
    Refuse(EntryName(quarter, index, topic) + QStringLiteral("は開き直すと誰の記録でもなくなるため、"));
}

void CheckEntry(const Game& game, int quarter, int index, const JournalTopic& topic)
{
    if (!topic.TimeOnQuarter().isValid() || ParseClock(ClockText(topic.TimeOnQuarter())) != topic.TimeOnQuarter())
        Refuse(EntryName(quarter, index, topic) + QStringLiteral("の時計が正しくないため、"));
    if (TeamCharToIndex(OneLine(topic.TeamChar())) != topic.TeamIndex())
        Refuse(EntryName(quarter, index, topic) + QStringLiteral("のチームの記号%1は読み直せないため、").arg(Quote(topic.TeamChar())));
    // Fields are never quoted: a comma would shift every later column.
    for (const QVariant& param : {topic.TopicParam1(), topic.TopicParam2()}) {
        const QString text = TopicParamText(param);
        if (text.contains(u','))
            Refuse(EntryName(quarter, index, topic) + QStringLiteral("のパラメータ%1に「,」があるため、").arg(Quote(text)));
    }
    CheckCredit(game, quarter, index, topic);
}

} // namespace

void CheckSavable(const Game& game)
{
    CheckRules(game.Setting());
    CheckDate(game.TournamentDate());
    const Journal& journal = game.Journal();
    // Entries after the game are not written.
    for (int quarter = QuarterCode::Practice; quarter <= QuarterCode::ExtraSecond; ++quarter) {
        const int count = journal.TopicCount(quarter);
        for (int index = 1; index <= count; ++index)
            CheckEntry(game, quarter, index, journal.Topic(quarter, index));
    }
}

} // namespace fileformat
