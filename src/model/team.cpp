/*
 * Keeps one team's side of a game: the roster and two coaches it owns, pointers to the five
 * players on court, and counters per period and per time-out slot. Init has to run first, because
 * it creates the coaches that later methods use without a null check. Methods that need the
 * period, clock, journal or console reach the game through parent_, which Term clears. Time-outs
 * and defence styles become journal entries through AddTopic. Setters raise a dirty flag, which
 * IsDirty combines with the flags of the players and coaches.
 */
#include "model/team.h"

#include "model/elapsedtime.h"
#include "model/game.h"
#include "model/iconsole.h"
#include "model/modelerror.h"

#include <set>

namespace {

// Slots count from 1 while the arrays behind them count from 0, so callers check here before using
// slot - 1 as an index.
void CheckTimeOutSlot(int slot)
{
    if (slot < 1 || slot > TimeOutSlotCount)
        RaiseOutOfRange(QStringLiteral("Team.TimeOutted"));
}

struct TimeOutSlotText {
    const char16_t* half;
    const char16_t* count;
};

// Indexed by slot - 1, so the order must agree with the slot ranges in TimeOutRuleOf: 1 and 2 for
// the first half, 3 to 5 for the second, then one for each extra period.
constexpr TimeOutSlotText kTimeOutSlotTexts[TimeOutSlotCount] = {
    {u"前半の", u"１回目"}, {u"前半の", u"２回目"},   {u"後半の", u"１回目"},   {u"後半の", u"２回目"},
    {u"後半の", u"３回目"}, {u"延長戦の", u"１回目"}, {u"再延長戦の", u"１回目"},
};

struct TimeOutRule {
    int firstSlot;
    int lastSlot;
    const char16_t* refusal;
};

// The slots a period draws from, or null for practice and after the game.
const TimeOutRule* TimeOutRuleOf(int quarter)
{
    static constexpr TimeOutRule firstHalf{1, 2, u"前半はこれ以上タイムアウトを取得する事ができません。"};
    static constexpr TimeOutRule secondHalf{3, 5, u"後半はこれ以上タイムアウトを取得する事ができません。"};
    static constexpr TimeOutRule extraFirst{6, 6, u"1OT ではこれ以上タイムアウトを取得する事ができません。"};
    static constexpr TimeOutRule extraSecond{7, 7, u"2OT ではこれ以上タイムアウトを取得する事ができません。"};
    // Both quarters of a half share one rule, so a time-out taken in the first quarter leaves
    // fewer for the second.
    switch (quarter) {
    case QuarterCode::First:
    case QuarterCode::Second: return &firstHalf;
    case QuarterCode::Third:
    case QuarterCode::Fourth: return &secondHalf;
    case QuarterCode::ExtraFirst: return &extraFirst;
    case QuarterCode::ExtraSecond: return &extraSecond;
    default: return nullptr;
    }
}

} // namespace

Team::Team() = default;
Team::~Team() = default;

void Team::Init(Game* parent, int teamIndex, const QString& teamChar)
{
    parent_ = parent;
    teamIndex_ = teamIndex;
    teamChar_ = teamChar;
    coach_ = std::make_unique<::Player>();
    // Each person is linked to the team before any setter runs on him, and the dirty flags those
    // setters raise are cleared at the end.
    coach_->Init(this);
    coach_->SetUniformNumber(PersonNumber::HeadCoach);
    aCoach_ = std::make_unique<::Player>();
    aCoach_->Init(this);
    aCoach_->SetUniformNumber(PersonNumber::AssistantCoach);
    roster_.clear();
    for (int slot = 1; slot <= RosterSize; ++slot) {
        auto player = std::make_unique<::Player>();
        player->Init(this);
        if (slot == 1)
            player->SetIsCaptain(true);
        // Only the first slots get a number and sample data; the others keep the default of no
        // number and so count as not registered.
        if (slot <= GameMemberCount) {
            player->SetUniformNumber(slot);
            player->SetIsStartingMember(true);
            player->SetName(SamplePlayerName(teamIndex, slot));
            player->SetPlayTime(SamplePlayTime(teamIndex, slot));
            player->SetLenovoStats(SampleLenovoStats(teamIndex, slot));
        }
        player->ClearDirty();
        roster_.push_back(std::move(player));
    }
    // The roster owns the players through unique_ptr, so these raw pointers stay valid until the
    // roster is cleared. The court starts with slots 1 to 5 in order.
    for (int i = 0; i < GameMemberCount; ++i)
        gameMember_[i] = roster_[i].get();
    ClearDirty();
}

// Unlinks the players from this team; they live on with the team object.
void Team::Term()
{
    for (auto& player : roster_)
        player->Term();
    if (coach_)
        coach_->Term();
    if (aCoach_)
        aCoach_->Term();
    parent_ = nullptr;
}

QString Team::TeamWideChar() const
{
    return teamIndex_ == 0 ? QStringLiteral("Ａ") : QStringLiteral("Ｂ");
}

void Team::SetName(const QString& value)
{
    // Setting the same name again leaves the team clean.
    if (name_ == value)
        return;
    name_ = value;
    MarkDirty();
}

::Player& Team::Player(int slot) const
{
    if (slot < 1 || slot > static_cast<int>(roster_.size()))
        RaiseOutOfRange(QStringLiteral("Team.Player"));
    return *roster_[slot - 1];
}

::Player& Team::GameMember(int index) const
{
    if (index < 1 || index > GameMemberCount)
        RaiseOutOfRange(QStringLiteral("Team.GameMember"));
    return Required(gameMember_[index - 1], "Team.GameMember");
}

qint16 Team::TimeOutted(int slot) const
{
    CheckTimeOutSlot(slot);
    return timeOutted_[slot - 1];
}

void Team::SetTimeOutted(int slot, qint16 value)
{
    CheckTimeOutSlot(slot);
    timeOutted_[slot - 1] = value;
    MarkDirty();
}

qint16 Team::AnElapsedTime(int slot) const
{
    CheckTimeOutSlot(slot);
    return static_cast<qint16>(anElapsedTime_[slot - 1]);
}

void Team::SetAnElapsedTime(int slot, qint16 value)
{
    CheckTimeOutSlot(slot);
    anElapsedTime_[slot - 1] = value;
    MarkDirty();
}

void Team::Deffence(qint16 index)
{
    if (index != 0 && index != 1)
        return;
    const IConsole* console = Required(parent_, "Team.Deffence").Console();
    // Without a console the style falls back to position 0. The entry stores the style's name, or
    // the bare position when that position has no name.
    const int position = console ? console->DeffenceStyleIndex(index) : 0;
    const QString name = DeffenceStyleName(position);
    const QVariant style = name.isEmpty() ? QVariant(position) : QVariant(name);
    DeffenceStyleAddTopic(PersonNumber::None, TopicTypeCode::Deffence, style, QStringLiteral("ディフェンスを開始"));
}

// Takes the first free slot of the current period's range and records it. With slot 3 used, a
// time-out in the third quarter takes slot 4, whose texts are "後半の" and "２回目". When the range is
// full, the console shows the refusal instead. In practice and after the game no slot is touched.
void Team::TimeOut()
{
    Game& game = Required(parent_, "Team.TimeOut");
    const int quarter = game.Quarter();
    if (const TimeOutRule* rule = TimeOutRuleOf(quarter)) {
        int slot = rule->firstSlot;
        // A slot counts as free while it holds 0, and a used one holds the period code, so periods
        // with a rule need codes other than 0. If all are used, slot ends one past lastSlot, which
        // selects the refusal branch.
        while (slot <= rule->lastSlot && timeOutted_[slot - 1] != 0)
            ++slot;
        if (slot <= rule->lastSlot) {
            SetTimeOutted(slot, static_cast<qint16>(quarter));
            const TimeOutSlotText& text = kTimeOutSlotTexts[slot - 1];
            TimeOutAddTopic(PersonNumber::None, TopicTypeCode::TimeOut, QString::fromUtf16(text.half),
                            QString::fromUtf16(text.count));
            // The minutes must be computed before they are read on the next line, where slots
            // count from 0.
            ComputeElapsedMinutes(game);
            SetAnElapsedTime(slot, ElapsedMinutes(slot - 1));
        } else if (IConsole* console = game.Console()) {
            console->ShowTimeOutRefusal(QString::fromUtf16(rule->refusal));
            console->TakeOverTimeOut();
        }
    }
    // Reached on every path, so a refused time-out marks the team dirty too.
    MarkDirty();
}

// Looks only at the period and the team foul limit. Whether a slot is still free is decided in
// TimeOut.
bool Team::CanCurrentQuarterTimeOut() const
{
    const Game& game = Required(parent_, "Team.CanCurrentQuarterTimeOut");
    switch (game.Quarter()) {
    case QuarterCode::Practice:
    case QuarterCode::ExtraFirst:
    case QuarterCode::ExtraSecond: return true;
    case QuarterCode::First:
    case QuarterCode::Second:
    case QuarterCode::Third:
    case QuarterCode::Fourth: return game.Setting().TeamFoulMax() == 5;
    default: return false;
    }
}

void Team::MemberChange(int outNumber, int inNumber)
{
    // Iterates by reference, so the assignment below replaces the pointer in the array and the
    // newcomer takes over the same place. With 1 to 5 on court, changing 3 for 8 puts 8 in third
    // place. If nobody on court wears outNumber, nothing happens.
    for (::Player*& member : gameMember_) {
        if (!member || member->UniformNumber() != outNumber)
            continue;
        ::Player* incoming = FindPlayer(inNumber);
        if (!incoming)
            return; // nobody to bring on: keep the court as it is
        member->PlayOut();
        member = incoming;
        member->PlayIn();
        MarkDirty();
        return;
    }
}

// Period codes index the arrays directly from 0, unlike slots, so Count itself is already out of
// range.
void Team::CheckQuarter(int quarter)
{
    if (quarter < 0 || quarter >= QuarterCode::Count)
        RaiseOutOfRange(QStringLiteral("Team.QuarterScore"));
}

int Team::QuarterScore(int quarter) const
{
    CheckQuarter(quarter);
    return quarterScore_[quarter];
}

void Team::SetQuarterScore(int quarter, int value)
{
    CheckQuarter(quarter);
    quarterScore_[quarter] = value;
    MarkDirty();
}

int Team::ExtraQuarterTotalScore() const
{
    return CheckedAdd(quarterScore_[QuarterCode::ExtraFirst], quarterScore_[QuarterCode::ExtraSecond],
                      "Team.ExtraQuarterTotalScore");
}

int Team::CurrentQuarterScore() const { return QuarterScore(Required(parent_, "Team").Quarter()); }

void Team::SetCurrentQuarterScore(int value) { SetQuarterScore(Required(parent_, "Team").Quarter(), value); }

int Team::QuarterFoulCount(int quarter) const
{
    CheckQuarter(quarter);
    return quarterFoulCount_[quarter];
}

void Team::SetQuarterFoulCount(int quarter, int value)
{
    CheckQuarter(quarter);
    quarterFoulCount_[quarter] = value;
    MarkDirty();
}

int Team::CurrentQuarterFoulCount() const { return QuarterFoulCount(Required(parent_, "Team").Quarter()); }

void Team::SetCurrentQuarterFoulCount(int value)
{
    SetQuarterFoulCount(Required(parent_, "Team").Quarter(), value);
}

// Fouls of the fourth quarter carry on into the extra periods: 3 in the fourth, 1 in the first
// extra and 1 in the second give 5.
int Team::OrOver4QuarterFoulCount() const
{
    const char* source = "Team.OrOver4QuarterFoulCount";
    return CheckedAdd(CheckedAdd(quarterFoulCount_[QuarterCode::Fourth], quarterFoulCount_[QuarterCode::ExtraFirst],
                                 source),
                      quarterFoulCount_[QuarterCode::ExtraSecond], source);
}

// Stamps the entry with the game's current period and clock, so it must be called while those
// still stand at the moment being recorded. Entries for the team as a whole pass
// PersonNumber::None as the number.
void Team::AddTopic(int number, int type, const QVariant& param1, const QVariant& param2)
{
    Game& game = Required(parent_, "Team.AddTopic");
    game.Journal().AddTopic(game.Quarter(), game.TimeOnQuarter(), teamIndex_, teamChar_, number, type, param1,
                            param2);
}

int Team::FFoulCoachesAddTopic(int number, int type, const QVariant& param1, const QVariant& param2)
{
    AddTopic(number, type, param1, param2);
    return type;
}

void Team::TimeOutAddTopic(int number, int type, const QVariant& param1, const QVariant& param2)
{
    AddTopic(number, type, param1, param2);
}

void Team::DeffenceStyleAddTopic(int number, int type, const QVariant& param1, const QVariant& param2)
{
    AddTopic(number, type, param1, param2);
}

int Team::TotalScore() const
{
    int total = 0;
    // Starts at the first quarter, which keeps points scored in practice out of the total.
    for (int q = QuarterCode::First; q <= QuarterCode::ExtraSecond; ++q)
        total = CheckedAdd(total, quarterScore_[q], "Team.TotalScore");
    return total;
}

::Player* Team::FindPlayer(int uniformNumber) const
{
    // With duplicate numbers the lowest slot wins. Coaches are not searched, and asking for
    // PersonNumber::None finds the first slot without a number.
    for (const auto& player : roster_) {
        if (player->UniformNumber() == uniformNumber)
            return player.get();
    }
    return nullptr;
}

int Team::CaptainIndex() const
{
    for (int slot = 1; slot <= static_cast<int>(roster_.size()); ++slot) {
        if (roster_[slot - 1]->IsCaptain())
            return slot;
    }
    return 0;
}

// Writes the flag of every slot, so at most one captain remains. A slot outside the roster, such
// as 0, leaves the team without a captain.
void Team::SetCaptainIndex(int slot)
{
    for (int s = 1; s <= static_cast<int>(roster_.size()); ++s)
        roster_[s - 1]->SetIsCaptain(s == slot);
    MarkDirty();
}

void Team::ApplyStartingMember()
{
    int place = 0;
    for (auto& player : roster_) {
        // Every starter is flagged as playing, but only the first five in slot order get a place.
        // With fewer than five, the remaining places keep the players they had.
        player->SetIsPlayIn(player->IsStartingMember());
        if (player->IsStartingMember() && place < GameMemberCount)
            gameMember_[place++] = player.get();
    }
}

QString Team::Validate()
{
    // During practice the check also changes state: it puts the chosen starters on court. From the
    // first quarter on, substitutions have to survive, so the court is left alone.
    if (Required(parent_, "Team.Validate").Quarter() == QuarterCode::Practice)
        ApplyStartingMember();
    const QString crlf = QStringLiteral("\r\n");
    QString teamText;
    if (CaptainIndex() == 0)
        teamText += QStringLiteral("・キャプテンが指定されていません。") + crlf;
    int starters = 0;
    for (const auto& player : roster_)
        starters += player->IsStartingMember() ? 1 : 0;
    if (starters < GameMemberCount)
        teamText += QStringLiteral("・スターティングメンバーが 5 人に達していません。") + crlf;
    else if (starters > GameMemberCount)
        teamText += QStringLiteral("・スターティングメンバーが 5 人より多いです。") + crlf;

    QString playerText;
    std::set<QString> numbers;
    bool duplicate = false;
    for (int slot = 1; slot <= static_cast<int>(roster_.size()); ++slot) {
        const ::Player& player = *roster_[slot - 1];
        playerText += player.Validate(slot);
        const QString number = player.UniformNumberString();
        // insert reports false in second when the text is already in the set. Empty number texts
        // are skipped, so several players without a number are no duplicates.
        if (!number.isEmpty() && !numbers.insert(number).second)
            duplicate = true;
    }
    if (duplicate)
        teamText += QStringLiteral("・背番号に重複があります。") + crlf;
    if (teamText.isEmpty())
        return {};
    // The lines gathered per slot are replaced by a single summary line, however many slots are
    // concerned.
    if (!playerText.isEmpty())
        playerText = QStringLiteral("・選手の設定に不整合があります（背番号／名前の未入力）。") + crlf;
    return TeamWideChar() + QStringLiteral("チーム") + crlf + teamText + playerText + crlf;
}

// Zero marks a time-out slot as free, so this also makes all time-outs available again.
void Team::ResetTeamCounters()
{
    timeOutted_.fill(0);
    anElapsedTime_.fill(0);
    quarterScore_.fill(0);
    quarterFoulCount_.fill(0);
    MarkDirty();
}

// Unlike Clear, this leaves the team name alone and ends with the team marked dirty.
void Team::ClearResult()
{
    ResetTeamCounters();
    coach_->ClearResult();
    aCoach_->ClearResult();
    for (auto& player : roster_)
        player->ClearResult();
    MarkDirty();
}

// The journal entries of these people must be gone beforehand, since Player::Clear refuses while a
// person still has any. Clearing also removes the coaches' numbers, so they are set again at once.
// The player objects survive, which keeps the court pointers valid.
void Team::Clear()
{
    name_.clear();
    coach_->Clear();
    coach_->SetUniformNumber(PersonNumber::HeadCoach);
    aCoach_->Clear();
    aCoach_->SetUniformNumber(PersonNumber::AssistantCoach);
    ResetTeamCounters();
    for (auto& player : roster_)
        player->Clear();
    // The coaches count toward the team's changes, so they end clean too.
    ClearDirty();
}

// A setter on a player or coach marks only that person, so the team has to ask each of them as
// well as its own flag.
bool Team::IsDirty() const
{
    if (dirty_ || coach_->IsDirty() || aCoach_->IsDirty())
        return true;
    for (const auto& player : roster_) {
        if (player->IsDirty())
            return true;
    }
    return false;
}

// Has to reach everyone IsDirty asks; a person left out would keep the team dirty.
void Team::ClearDirty()
{
    dirty_ = false;
    coach_->ClearDirty();
    aCoach_->ClearDirty();
    for (auto& player : roster_)
        player->ClearDirty();
}
