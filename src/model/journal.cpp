/*
 * Keeps the entries of each period in order and carries their effect over to the counts of persons
 * and teams. AddTopic raises the counts for play-by-play entries and RemoveTopic lowers the same
 * ones; both work out the new values first, then change the list and the counts, and signal
 * through the game last. Positions count from 1 throughout. The clearing methods drop entries
 * without touching those counts, which the teams have to reset themselves.
 */
#include "model/journal.h"

#include "model/game.h"
#include "model/modelerror.h"

Player* FindTopicPerson(const Team& team, int number)
{
    switch (number) {
    case PersonNumber::AssistantCoach: return &team.ACoach();
    case PersonNumber::HeadCoach: return &team.Coach();
    case PersonNumber::None: return nullptr;
    // Negative numbers other than the codes above stand for nobody and are not looked up.
    default: return number >= 0 ? team.FindPlayer(number) : nullptr;
    }
}

namespace {

// 0 also tells the callers that the type is no shot, and they then leave the team's score alone.
int ScoreOf(int type)
{
    switch (type) {
    case TopicTypeCode::TwoPointShot: return 2;
    case TopicTypeCode::TreePointShot: return 3;
    case TopicTypeCode::FreeThrow: return 1;
    default: return 0;
    }
}

// "F" (fighting foul) and "B2" (bench technical) are no team fouls.
bool IsTeamFoul(const QVariant& kind)
{
    const QString text = TopicParamText(kind);
    return text != QLatin1String("F") && text != QLatin1String("B2");
}

[[noreturn]] void RaiseFoulWithoutSlot(int number, int count)
{
    const QString what = count > FoulSlotCount
                             ? QStringLiteral("背番号 %1 のファウルが %2 回目になります（ファウルは 1 人 %3 回までです）。")
                                   .arg(number)
                                   .arg(count)
                                   .arg(FoulSlotCount)
                             : QStringLiteral("背番号 %1 のファウルの数が正しくありません（%2 回目）。").arg(number).arg(count);
    throw KorvexError(ErrorNumber::OutOfRange, QStringLiteral("Journal.AddTopic"), what);
}

// Guards the plain indexing of lists_ in both List methods; Count itself is already out of range.
void CheckQuarter(int quarter, const char* source)
{
    if (quarter < 0 || quarter >= QuarterCode::Count)
        RaiseOutOfRange(QString::fromLatin1(source));
}

} // namespace

Journal::Journal() = default;
Journal::~Journal() = default;

void Journal::Init(Game* parent) { parent_ = parent; }

void Journal::Term()
{
    // Unlinks the entries but leaves them in their lists, so references to them stay valid.
    TermAllTopics();
    parent_ = nullptr;
}

const Journal::TopicList& Journal::List(int quarter) const
{
    CheckQuarter(quarter, "Journal");
    return lists_[quarter];
}

Journal::TopicList& Journal::List(int quarter)
{
    CheckQuarter(quarter, "Journal");
    return lists_[quarter];
}

int Journal::TopicCount(int quarter) const { return static_cast<int>(List(quarter).size()); }

JournalTopic& Journal::Topic(int quarter, int index) const
{
    const TopicList& list = List(quarter);
    if (index < 1 || index > static_cast<int>(list.size()))
        RaiseOutOfRange(QStringLiteral("Journal.Topic"));
    // Index 1 is the first entry, which the vector holds at 0.
    return *list[index - 1];
}

JournalTopic& Journal::CurrentQuarterTopic(int index) const
{
    return Topic(Required(parent_, "Journal.CurrentQuarterTopic").Quarter(), index);
}

void Journal::AddTopic(int quarter, const QTime& time, int teamIndex, const QString& teamChar,
                       int number, int type, const QVariant& param1, const QVariant& param2)
{
    const char* source = "Journal.AddTopic";
    TopicList& list = List(quarter);
    Game& game = Required(parent_, source);
    Team& team = game.Team(teamIndex);

    // Work out every new value first, so that a refused entry leaves no trace.
    Player* person = nullptr;
    int personCount = 0;
    int score = 0;
    int fouls = 0;
    const bool personal = number != PersonNumber::None;
    if (personal) {
        // No person found is not an error: the entry is still added and counts for the team, and
        // only the personal counts are skipped.
        person = FindTopicPerson(team, number);
        if (person) {
            personCount = CheckedAdd(person->TopicCount(type), 1, source);
            // The n-th foul fills slot n: a sixth foul (or a count that a removal
            // took below zero) has no slot to fill.
            if (type == TopicTypeCode::Foul && (personCount < 1 || personCount > FoulSlotCount))
                RaiseFoulWithoutSlot(number, personCount);
        }
        // With 12 points in this period, a three-point shot gives 15 here; the team gets the value
        // only after the entry is in the list.
        score = CheckedAdd(team.QuarterScore(quarter), ScoreOf(type), source);
        fouls = team.QuarterFoulCount(quarter);
        if (type == TopicTypeCode::Foul && IsTeamFoul(param1))
            fouls = CheckedAdd(fouls, 1, source);
    }

    auto topic = std::make_unique<JournalTopic>();
    topic->Init(this);
    topic->SetTimeOnQuarter(time);
    topic->SetTeamIndex(teamIndex);
    topic->SetTeamChar(teamChar);
    topic->SetPlayerUniformNumber(number);
    topic->SetTopicType(type);
    topic->SetTopicParam1(param1);
    topic->SetTopicParam2(param2);
    topic->SetPerson(person);
    // The first change to the journal; the checks on counts and scores all lie above.
    list.push_back(std::move(topic));

    if (personal) {
        if (person) {
            // For a third foul the count becomes 3, and the kind of foul goes into slot 3 below.
            person->SetTopicCount(type, personCount);
            if (type == TopicTypeCode::Foul)
                person->SetFoulType(personCount, TopicParamText(param1));
            else if (type == TopicTypeCode::PlayIn)
                person->SetIsPlayIn(true);
            else if (type == TopicTypeCode::PlayOut)
                person->SetIsPlayIn(false);
        }
        if (ScoreOf(type) != 0)
            team.SetQuarterScore(quarter, score);
        if (type == TopicTypeCode::Foul)
            team.SetQuarterFoulCount(quarter, fouls);
    }
    dirty_ = true;
    // Last, because listeners run inside this call and should find the entry and the counts in
    // place. The size is the new entry's position, counted from 1.
    game.RaiseJournalAfterInsert(quarter, static_cast<int>(list.size()));
}

// The foul slot a removed foul entry filled: its latest slot less one for
// every later foul entry of the same person.
int Journal::FoulSlotOfRemoved(const JournalTopic& removed, int quarter, int index, int foulCount) const
{
    // The comparison goes by person and not by number. With four fouls and two of them after the
    // removed entry, the result is slot 2.
    const Player* person = removed.Person();
    int later = 0;
    for (int q = quarter; q < QuarterCode::Count; ++q) {
        const TopicList& list = lists_[q];
        // The removed entry's position counts from 1, so as a vector index it already points at
        // the entry after it; later periods start at 0.
        for (std::size_t i = q == quarter ? index : 0; i < list.size(); ++i) {
            const JournalTopic& t = *list[i];
            if (t.TopicType() == TopicTypeCode::Foul && t.Person() == person)
                ++later;
        }
    }
    // Keeps the slot valid even when more later entries are found than the count allows for.
    return std::max(1, foulCount - later);
}

void Journal::RemoveTopic(int quarter, int index)
{
    const char* source = "Journal.RemoveTopic";
    // RemoveLastTopic passes 0 for a period without entries, so this has to be a quiet return and
    // not a range error.
    if (index == 0)
        return;
    TopicList& list = List(quarter);
    if (list.empty())
        return;
    if (index < 0 || index > static_cast<int>(list.size()))
        RaiseOutOfRange(QString::fromLatin1(source));
    Game& game = Required(parent_, source);
    const JournalTopic& entry = *list[index - 1];
    // Copied because the signal at the end needs it after the entry has been terminated.
    const int teamIndex = entry.TeamIndex();
    Team& team = game.Team(teamIndex);
    const int type = entry.TopicType();

    Player* person = nullptr;
    int personCount = 0;
    int foulLast = 0;
    int foulSlot = 0;
    int score = 0;
    int fouls = 0;
    const bool personal = entry.PlayerUniformNumber() != PersonNumber::None;
    if (personal) {
        // The counts moved on whoever the entry was credited to, whatever
        // number that person wears now.
        person = entry.Person();
        if (person) {
            const int before = person->TopicCount(type);
            personCount = CheckedAdd(before, -1, source);
            // A count outside the slots has no slot to free; foulSlot then stays 0 and the kinds
            // of foul are left as they are.
            if (type == TopicTypeCode::Foul && before >= 1 && before <= FoulSlotCount) {
                foulLast = before;
                foulSlot = FoulSlotOfRemoved(entry, quarter, index, before);
            }
        }
        // Takes back what AddTopic added, so removing a three-point shot turns 15 into 12.
        score = CheckedAdd(team.QuarterScore(quarter), -ScoreOf(type), source);
        fouls = team.QuarterFoulCount(quarter);
        if (type == TopicTypeCode::Foul && IsTeamFoul(entry.TopicParam1()))
            fouls = CheckedAdd(fouls, -1, source);
    }

    // Keeps the entry alive until the method ends, so entry stays a valid reference after the
    // erase.
    std::unique_ptr<JournalTopic> taken = std::move(list[index - 1]);
    list.erase(list.begin() + (index - 1));
    taken->Term();

    if (personal) {
        if (person) {
            person->SetTopicCount(type, personCount);
            if (foulSlot != 0) {
                // Later fouls move up, so the slots keep following the remaining entries.
                for (int s = foulSlot; s < foulLast; ++s)
                    person->SetFoulType(s, person->FoulType(s + 1));
                // With three fouls and the first one removed, slots 2 and 3 have moved to 1 and 2,
                // and slot 3 is emptied here.
                person->SetFoulType(foulLast, QString());
            }
        }
        if (ScoreOf(type) != 0)
            team.SetQuarterScore(quarter, score);
        if (type == TopicTypeCode::Foul)
            team.SetQuarterFoulCount(quarter, fouls);
    }
    dirty_ = true;
    // The index is the position the entry had before it was removed; those behind it have already
    // moved up by one.
    game.RaiseJournalAfterDelete(quarter, index, teamIndex);
}

// Works on the current period alone; when that is empty, entries of earlier periods stay.
void Journal::RemoveLastTopic()
{
    const int quarter = Required(parent_, "Journal.RemoveLastTopic").Quarter();
    RemoveTopic(quarter, TopicCount(quarter));
}

// Returns a position counted from 1, or -1. To go on after a hit at 4, pass 5; a start beyond the
// end gives -1, while one below 1 raises an error.
int Journal::Find(int teamIndex, int quarter, int number, int type, int startIndex) const
{
    const TopicList& list = List(quarter);
    if (startIndex < 1)
        RaiseOutOfRange(QStringLiteral("Journal.Find"));
    for (int i = startIndex; i <= static_cast<int>(list.size()); ++i) {
        const JournalTopic& t = *list[i - 1];
        if (t.TopicType() == type && t.TeamIndex() == teamIndex && t.PlayerUniformNumber() == number)
            return i;
    }
    return -1;
}

int Journal::FindFirstQuarter(int teamIndex, int number, int type) const
{
    // Entries made in practice are left out. The loop needs the period codes to follow one
    // another.
    for (int q = QuarterCode::First; q <= QuarterCode::ExtraSecond; ++q) {
        if (Find(teamIndex, q, number, type, 1) != -1)
            return q;
    }
    return -1;
}

int Journal::TopicCountOf(const Player& person) const
{
    int count = 0;
    for (const TopicList& list : lists_) {
        // Compares addresses, since a number can occur in both teams.
        for (const auto& topic : list)
            count += topic->Person() == &person ? 1 : 0;
    }
    return count;
}

// Keeps the number in the entries in step with the person's new one, as Find goes by that number.
// Listeners are not told, and the journal becomes dirty only if an entry matched.
void Journal::RenumberTopicsOf(const Player& person, int number)
{
    for (TopicList& list : lists_) {
        for (auto& topic : list) {
            if (topic->Person() == &person) {
                topic->SetPlayerUniformNumber(number);
                dirty_ = true;
            }
        }
    }
}

void Journal::TermAllTopics()
{
    for (auto& list : lists_) {
        for (auto& topic : list)
            topic->Term();
    }
}

void Journal::ClearResult()
{
    // The entries are unlinked before they are destroyed below.
    TermAllTopics();
    for (auto& list : lists_)
        list.clear();
    dirty_ = true;
}

void Journal::Clear()
{
    ClearResult();
    // Has to follow ClearResult, which marks the journal as changed.
    dirty_ = false;
}
