/*
 * Stops a save whose result could not be opened again as it was. CheckSavable walks the rule
 * settings, the tournament date and the journal entries of a game, CheckSavableFile looks at a
 * finished text with its bytes, and CheckSavableName at the target name. A finding ends in Refuse,
 * which throws, so the first problem ends the check and a normal return means that none was found.
 * The game is only read. Several checks turn a value into its file text, parse that text and
 * compare the result with the value.
 */
#include "model/file_io.h"
#include "model/game.h"
#include "util/paths.h"

// What the writer refuses: everything the reader would refuse or read back
// differently, found before a byte is written.

namespace fileformat {
namespace {

[[noreturn]] void Refuse(const QString& what)
{
    // what is the first half of a sentence and must end in its reason; the common ending is
    // appended here.
    throw KorvexError(ErrorNumber::InvalidArgument, QStringLiteral("Game.WriteFile"),
                      what + QStringLiteral("保存できません。"));
}

void CheckRules(const GameSetting& setting)
{
    // get points to a member function of GameSetting, so a rule added to RuleFields is checked
    // without new code here. Both ends of a range are allowed: for 1 to 10, the values 1 and 10
    // pass, 0 and 11 are refused.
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
    // QDate also holds years that do not fit four digits, so being valid is not enough: the date
    // must come back equal from its own text.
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
    // Compares addresses, not numbers, because two players can wear the same number. The result 0
    // means no roster slot, as for a coach.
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
    // Two nulls are equal too: an entry that belongs to nobody, under a number nobody holds, stays
    // that way after reopening.
    if (reread == owner)
        return;
    const QString teamName = team.TeamWideChar() + QStringLiteral("チーム");
    const int number = topic.PlayerUniformNumber();
    // Two different people hold the number. If slots 3 and 7 both wear 12 and the entry belongs to
    // slot 7, the lookup finds slot 3 and the save is refused.
    if (owner && reread)
        Refuse(QStringLiteral("%1の背番号 %2 を %3 番目と %4 番目の選手が付けており、記録のある選手の背番号が重なったままでは開き直すと記録が別の選手のものになるため、")
                   .arg(teamName)
                   .arg(number)
                   .arg(SlotOf(team, reread))
                   .arg(SlotOf(team, owner)));
    // owner is null from here on if reread is set, so an ownerless entry would gain an owner.
    if (reread)
        Refuse(QStringLiteral("%1の背番号 %2 には誰のものでもない記録がありますが、今は %3 番目の選手がこの背番号を付けており、開き直すとその記録がこの選手のものになるため、")
                   .arg(teamName)
                   .arg(number)
                   .arg(SlotOf(team, reread)));
    // What remains is an owner whom the entry's number no longer finds.
    Refuse(EntryName(quarter, index, topic) + QStringLiteral("は開き直すと誰の記録でもなくなるため、"));
}

void CheckEntry(const Game& game, int quarter, int index, const JournalTopic& topic)
{
    // Validity is tested first, since an invalid clock could compare equal to the result of a
    // failed parse.
    if (!topic.TimeOnQuarter().isValid() || ParseClock(ClockText(topic.TimeOnQuarter())) != topic.TimeOnQuarter())
        Refuse(EntryName(quarter, index, topic) + QStringLiteral("の時計が正しくないため、"));
    if (TeamCharToIndex(OneLine(topic.TeamChar())) != topic.TeamIndex())
        Refuse(EntryName(quarter, index, topic) + QStringLiteral("のチームの記号%1は読み直せないため、").arg(Quote(topic.TeamChar())));
    // Fields are never quoted: a comma would shift every later column.
    for (const QVariant& param : {topic.TopicParam1(), topic.TopicParam2()}) {
        // The comma is looked for in the text form of the parameter, as that is what lands in the
        // column.
        const QString text = TopicParamText(param);
        if (text.contains(u','))
            Refuse(EntryName(quarter, index, topic) + QStringLiteral("のパラメータ%1に「,」があるため、").arg(Quote(text)));
    }
    // Runs last because it picks the team by TeamIndex, which the check above has matched with the
    // team letter.
    CheckCredit(game, quarter, index, topic);
}

void CheckEntryCount(const Journal& journal)
{
    // Covers the same periods as the loop in CheckSavable. Exactly MaxJournalEntries entries still
    // pass.
    qint64 count = 0;
    for (int quarter = QuarterCode::Practice; quarter <= QuarterCode::ExtraSecond; ++quarter)
        count += journal.TopicCount(quarter);
    if (count > MaxJournalEntries)
        Refuse(QStringLiteral("記録が %1 件あり、開ける件数（%2 件まで）を超えるため、").arg(count).arg(MaxJournalEntries));
}

} // namespace

void CheckSavableFile(const QString& fileKind, const QString& text, const QByteArray& bytes)
{
    // The reader takes a zero byte for a file in another encoding.
    if (const qsizetype zero = text.indexOf(QChar(0)); zero >= 0) {
        // Finds the line around the zero character. In "a\r\nb0c\r\n", with 0 as the zero
        // character at index 4, start is 3, one line feed lies before it, so line is 2, and shown
        // holds the three characters from index 3 to 5. Without an earlier line feed, lastIndexOf
        // gives -1 and start becomes 0.
        const qsizetype start = text.lastIndexOf(u'\n', zero) + 1;
        const int line = int(text.first(start).count(u'\n')) + 1;
        const qsizetype end = text.indexOf(u'\r', zero);
        QString shown = text.mid(start, (end < 0 ? text.size() : end) - start);
        // U+2400 is the visible symbol for a null character, so the message shows where it stands.
        shown.replace(QChar(0), QChar(0x2400));
        Refuse(QStringLiteral("%1の %2 行目%3に文字コード 0 の文字があるため、").arg(fileKind).arg(line).arg(Quote(shown)));
    }
    // The size shown is rounded up, so a file one byte over a limit of 10 MB is reported as 11 MB
    // and not as 10.
    if (bytes.size() > MaxReadFileBytes)
        Refuse(QStringLiteral("%1が %2 MB になり、開ける大きさ（%3 MB まで）を超えるため、")
                   .arg(fileKind)
                   .arg((bytes.size() + 1024 * 1024 - 1) / (1024 * 1024))
                   .arg(MaxReadFileBytes / (1024 * 1024)));
}

void CheckSavableName(const QString& fileName)
{
    // The pair would be the default name and a bare ".Journal", which no
    // dialog opens again.
    if (ExtractFileName(fileName).isEmpty())
        Refuse(QStringLiteral("%1 にはファイル名がないため、").arg(Quote(fileName)));
}

void CheckSavable(const Game& game)
{
    CheckRules(game.Setting());
    CheckDate(game.TournamentDate());
    const Journal& journal = game.Journal();
    // Counted before the loop below, so an oversized journal is refused without visiting its
    // entries.
    CheckEntryCount(journal);
    // Entries after the game are not written.
    for (int quarter = QuarterCode::Practice; quarter <= QuarterCode::ExtraSecond; ++quarter) {
        const int count = journal.TopicCount(quarter);
        for (int index = 1; index <= count; ++index)
            CheckEntry(game, quarter, index, journal.Topic(quarter, index));
    }
}

} // namespace fileformat
