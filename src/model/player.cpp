/*
 * Keeps one person of a team, a player or a coach, with his details, counters and fouls. Shots,
 * fouls and substitutions are not counted here: they pass through AddOwnTopic to the team as
 * entries, and the journal then moves the counters through the setters. The uniform number links a
 * person to his entries, so changing or clearing it consults the journal first. Setters mark the
 * object as changed, even when the value is the same.
 */
#include "model/player.h"

#include "model/game.h"
#include "model/modelerror.h"
#include "model/team.h"
#include "util/formattemplate.h"

namespace {

const Game* GameOf(const Team* team) { return team ? team->Parent() : nullptr; }

bool IsCoachNumber(int number)
{
    return number == PersonNumber::HeadCoach || number == PersonNumber::AssistantCoach;
}

// Null when the person has no team or the team has no game; callers then skip the journal checks.
Journal* JournalOf(const Team* team)
{
    Game* game = team ? team->Parent() : nullptr;
    return game ? &game->Journal() : nullptr;
}

// Compares addresses, not numbers, so a coach is recognised whatever number he holds.
bool IsCoachOf(const Team& team, const Player& person)
{
    return &team.Coach() == &person || &team.ACoach() == &person;
}

// Slots count from 1 to 5. This runs before slot - 1 is used as an array index.
void CheckFoulSlot(int slot)
{
    if (slot < 1 || slot > FoulSlotCount)
        RaiseOutOfRange(QStringLiteral("Player.FoulType"));
}

} // namespace

void Player::Init(::Team* parent)
{
    parent_ = parent;
    uniformNumber_ = PersonNumber::None;
}

// A player's recorded entries follow him to his new number, so the saved
// journal names him again. A number under which the journal would credit them
// to somebody else (none, or a coach's) is refused while he has entries.
void Player::SetUniformNumber(int value)
{
    // Setting the same number again skips the journal, so even a coach with entries accepts it.
    if (value != uniformNumber_) {
        if (Journal* journal = JournalOf(parent_); journal && journal->TopicCountOf(*this) > 0) {
            // Throws before the entries or the field change, so a refusal leaves both as they
            // were.
            CheckKeepsEntries(value, "Player.UniformNumber");
            journal->RenumberTopicsOf(*this, value);
        }
    }
    uniformNumber_ = value;
    MarkDirty();
}

// The journal credits a number's entries to the first slot wearing it, so a
// number is shared only between players who have none.
void Player::CheckMayShareNumber(int value) const
{
    const Journal* journal = JournalOf(parent_);
    // The order matters: a journal is found only through a team, so parent_ is known to be set
    // when IsCoachOf dereferences it. Negative numbers and coaches are exempt from sharing.
    if (!journal || value < 0 || value == uniformNumber_ || IsCoachOf(*parent_, *this))
        return;
    const bool hasEntries = journal->TopicCountOf(*this) > 0;
    for (int slot = 1; slot <= RosterSize; ++slot) {
        const Player& other = parent_->Player(slot);
        if (&other == this || other.uniformNumber_ != value)
            continue;
        // Sharing is accepted only if neither player has entries; one entry on either side leads
        // to the error.
        if (!hasEntries && journal->TopicCountOf(other) == 0)
            continue;
        // The name is inserted last, so a "%1" typed into it is not taken for a placeholder by a
        // later arg.
        const QString wearer = other.name_.isEmpty() ? QStringLiteral("%1 番目の選手").arg(slot)
                                                     : QStringLiteral("%1 番目の選手（%2）").arg(slot).arg(other.name_);
        throw KorvexError(ErrorNumber::InvalidArgument, QStringLiteral("Player.UniformNumber"),
                          QStringLiteral("背番号 %1 は %2が付けており、記録のある選手とは背番号を重ねられないため、番号を %1 にできません。")
                              .arg(value)
                              .arg(wearer));
    }
}

// Expects that the person has entries and a team; SetUniformNumber and Clear make sure of both
// first. A coach may not change his number at all, a player may take any number from 0 up.
void Player::CheckKeepsEntries(int value, const char* source) const
{
    const bool coach = IsCoachOf(*parent_, *this);
    if (!coach && value >= 0)
        return;
    const QString subject = coach ? QStringLiteral("コーチ") : QStringLiteral("背番号 %1 の選手").arg(uniformNumber_);
    // Giving a player -1 means emptying his slot, so that case has its own wording instead of
    // showing the number.
    const QString what = !coach && value == PersonNumber::None
                             ? QStringLiteral("%1には記録があるため、背番号を空欄にできません。").arg(subject)
                             : QStringLiteral("%1には記録があるため、番号を %2 にできません。").arg(subject).arg(value);
    throw KorvexError(ErrorNumber::InvalidArgument, QString::fromLatin1(source), what);
}

QString Player::UniformNumberString() const
{
    return IsRegisted() ? QString::number(uniformNumber_) : QString();
}

void Player::SetPosition(const QString& value)
{
    position_ = value;
    MarkDirty();
}

QString Player::PositionString() const { return IsRegisted() ? position_ : QString(); }

void Player::SetPlayTime(const QString& value)
{
    playTime_ = value;
    MarkDirty();
}

QString Player::PlayTimeString() const
{
    if (!IsRegisted())
        return {};
    // Keeps the last five characters: "00:40:00" shows as "40:00", and a stored "DNP" passes
    // unchanged.
    const QString minutesSeconds = playTime_.right(5);
    const Game* game = GameOf(parent_);
    // A zero time reads as not played only once the game is over; before that the player may still
    // come in.
    if (game && game->Quarter() == QuarterCode::GameOver && minutesSeconds == QLatin1String("00:00"))
        return QStringLiteral("DNP");
    return minutesSeconds;
}

void Player::SetLenovoStats(const QString& value)
{
    lenovoStats_ = value;
    MarkDirty();
}

QString Player::LenovoStatsString() const { return IsRegisted() ? lenovoStats_ : QString(); }

void Player::SetName(const QString& value)
{
    name_ = value;
    MarkDirty();
}

QString Player::NumberNameString() const
{
    return IsRegisted() ? QString::number(uniformNumber_) + name_ : QString();
}

void Player::SetIsCaptain(bool value)
{
    isCaptain_ = value;
    MarkDirty();
}

void Player::SetIsStartingMember(bool value)
{
    // The starter mark also sets the on-court state, so changing it in mid-game overrides earlier
    // substitutions.
    isStartingMember_ = value;
    isPlayIn_ = value;
    MarkDirty();
}

// Not a plain getter: when a game is attached, it also rewrites the stats text of both rosters
// through SetLenovoStats, which marks those players as changed.
bool Player::IsPlayIn()
{
    const bool onCourt = isPlayIn_;
    const Game* game = GameOf(parent_);
    if (!game)
        return onCourt;
    for (int t = 0; t < 2; ++t) {
        const ::Team& team = game->Team(t);
        const int lead = team.TotalScore() - game->Team(1 - t).TotalScore();
        for (int slot = 1; slot <= RosterSize; ++slot) {
            ::Player& player = team.Player(slot);
            const QString shown = player.PlayTimeString();
            // Both texts are needed, since PlayTimeString turns a zero time into "DNP" once the
            // game is over.
            if (shown == QLatin1String("00:00") || shown == QLatin1String("DNP"))
                player.SetLenovoStats(QStringLiteral("0"));
            else
                player.SetLenovoStats(QString::number(player.TotalScore() + (onCourt ? lead : -lead)));
        }
    }
    return onCourt;
}

void Player::SetIsPlayIn(bool value)
{
    isPlayIn_ = value;
    MarkDirty();
}

void Player::SetGetTimeOut(bool value)
{
    getTimeOut_ = value;
    MarkDirty();
}

void Player::SetGetDeffenceStyle(int value)
{
    getDeffenceStyle_ = value;
    MarkDirty();
}

int Player::TwoPointShotScore() const
{
    const int count = TwoPointShotCount();
    return CheckedAdd(count, count, "Player.TwoPointShotScore");
}

int Player::TreePointShotScore() const
{
    const int count = TreePointShotCount();
    // Three times the count, added step by step so that an overflow raises an error instead of
    // wrapping: 4 shots give 4 + 4 = 8, then 12.
    return CheckedAdd(CheckedAdd(count, count, "Player.TreePointShotScore"), count, "Player.TreePointShotScore");
}

int Player::TotalScore() const
{
    const char* source = "Player.TotalScore";
    return CheckedAdd(CheckedAdd(TwoPointShotScore(), TreePointShotScore(), source), FreeThrowScore(), source);
}

int Player::TopicCount(int type) const
{
    return type >= 1 && type <= TopicTypeCode::Max ? topicCount_[type - 1] : 0;
}

void Player::SetTopicCount(int type, int value)
{
    // An unknown type is ignored without marking a change, matching TopicCount, which reads it as
    // 0.
    if (type < 1 || type > TopicTypeCode::Max)
        return;
    topicCount_[type - 1] = value;
    MarkDirty();
}

QString Player::FoulType(int slot) const
{
    CheckFoulSlot(slot);
    return foulType_[slot - 1];
}

void Player::SetFoulType(int slot, const QString& kind)
{
    CheckFoulSlot(slot);
    foulType_[slot - 1] = kind;
    MarkDirty();
    // Must follow the assignment, because the counts are taken from all slots as they now stand.
    CountFoulKinds();
}

void Player::CountFoulKinds()
{
    // Counts afresh each time, so replacing or emptying a slot also lowers the numbers. Only the
    // first letter decides.
    ucFoulCount_ = 0;
    fightingFoulCount_ = 0;
    for (const QString& kind : foulType_) {
        if (kind.startsWith(QLatin1Char('U')) || kind.startsWith(QLatin1Char('C')))
            ++ucFoulCount_;
        else if (kind.startsWith(QLatin1Char('F')))
            ++fightingFoulCount_;
    }
}

bool Player::IsThownOut() const
{
    if (ucFoulCount_ >= 2)
        return true;
    // Tested before the player limit, so a coach is judged by CoachFoulMax and not by the game's
    // player setting.
    if (IsCoachNumber(uniformNumber_))
        return FoulCount() >= GameSetting::CoachFoulMax();
    // Supplies the limit for a player who belongs to no game.
    static const GameSetting defaults;
    const Game* game = GameOf(parent_);
    const int limit = (game ? game->Setting() : defaults).PlayerFoulMax();
    return fightingFoulCount_ == 1 || FoulCount() >= limit;
}

void Player::AddOwnTopic(int type, const QVariant& param1, const QVariant& param2)
{
    // Passes the number, not this object; the journal finds the person again by team and number.
    // Without a team, Required raises the no-object error.
    Required(parent_, "Player").AddTopic(uniformNumber_, type, param1, param2);
}

void Player::TwoPointShotT() { AddOwnTopic(TopicTypeCode::TwoPointShotT); }
void Player::TwoPointShot() { AddOwnTopic(TopicTypeCode::TwoPointShot); }
void Player::TreePointShotT() { AddOwnTopic(TopicTypeCode::TreePointShotT); }
void Player::TreePointShot() { AddOwnTopic(TopicTypeCode::TreePointShot); }
void Player::FreeThrowT() { AddOwnTopic(TopicTypeCode::FreeThrowT); }
void Player::FreeThrow() { AddOwnTopic(TopicTypeCode::FreeThrow); }
void Player::OffRebound() { AddOwnTopic(TopicTypeCode::OffRebound); }
void Player::DefRebound() { AddOwnTopic(TopicTypeCode::DefRebound); }
void Player::Assist() { AddOwnTopic(TopicTypeCode::Assist); }
void Player::Steel() { AddOwnTopic(TopicTypeCode::Steel); }
void Player::TurnOver() { AddOwnTopic(TopicTypeCode::TurnOver); }
void Player::BlockShot() { AddOwnTopic(TopicTypeCode::BlockShot); }
void Player::PlayIn() { AddOwnTopic(TopicTypeCode::PlayIn); }
void Player::PlayOut() { AddOwnTopic(TopicTypeCode::PlayOut); }

void Player::Foul(const QString& kind)
{
    // Five fouls for everyone, whatever the rules say.
    const int n = FoulCount() + 1;
    if (n > FoulSlotCount)
        return;
    // n is 1 to 5 here. With three fouls so far, n is 4 and the entry says "4回目"; the fifth gets
    // the foul-out text.
    const QString counting = n < FoulSlotCount ? QStringLiteral("  %1回目").arg(n) : QStringLiteral("  ファウルアウト");
    AddOwnTopic(TopicTypeCode::Foul, kind, counting);
}

// Reports a number without a name or a name without a number. A slot with both or neither gives an
// empty text, so results can simply be joined.
QString Player::Validate(int slot) const
{
    if (IsRegisted() && name_.isEmpty())
        return FormatTemplate(QStringLiteral("・\\@\\ 番目の選手の名前が入っていません。"), QVariant(slot))
            + QStringLiteral("\r\n");
    if (!IsRegisted() && !name_.isEmpty())
        return FormatTemplate(QStringLiteral("・\\@\\ 番目の背番号が入っていません。"), QVariant(slot))
            + QStringLiteral("\r\n");
    return {};
}

void Player::ClearResult()
{
    topicCount_.fill(0);
    foulType_.fill(QString());
    playTime_ = QStringLiteral("0:00:00");
    lenovoStats_ = QStringLiteral("0");
    ucFoulCount_ = 0;
    fightingFoulCount_ = 0;
    MarkDirty();
}

void Player::Clear()
{
    // Checked before anything is wiped, so a refused clear leaves the person complete.
    if (Journal* journal = JournalOf(parent_); journal && journal->TopicCountOf(*this) > 0)
        CheckKeepsEntries(PersonNumber::None, "Player.Clear");
    uniformNumber_ = PersonNumber::None;
    position_.clear();
    name_.clear();
    isCaptain_ = false;
    isStartingMember_ = false;
    ClearResult();
    // Has to be last, because ClearResult marks the object as changed.
    dirty_ = false;
}
