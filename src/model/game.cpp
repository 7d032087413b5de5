/*
 * Keeps the state of one game and hands work on to the settings, teams and journal it owns. Init
 * must run before these children are used, and Term unlinks the teams and journal without
 * destroying them. Setters for tournament data, period and clock mark dirty_, while the children
 * keep flags of their own, so asking for or clearing the dirty state goes through them all.
 * NextQuarter leads the game from practice through the periods to its end.
 */
#include "model/game.h"

#include "model/modelerror.h"

Game::Game() = default;
Game::~Game() = default;

void Game::Init()
{
    tournamentDate_ = QDate::currentDate();
    setting_ = std::make_unique<GameSetting>();
    // First, since setting a player's number looks at the journal.
    journal_ = std::make_unique<::Journal>();
    journal_->Init(this);
    for (int i = 0; i < 2; ++i) {
        teams_[i] = std::make_unique<::Team>();
        teams_[i]->Init(this, i, TeamIndexToChar(i));
    }
    dirty_ = false;
}

// Unlinks the children from this game; the objects themselves live as long as
// the game, so references that windows still hold while closing stay valid.
void Game::Term()
{
    for (auto& team : teams_) {
        // The pointers are empty until Init has run, so Term also works on a game that was never
        // set up.
        if (team)
            team->Term();
    }
    if (journal_)
        journal_->Term();
}

void Game::StoreTournamentText(QString& field, const QString& value)
{
    field = value;
    MarkDirty();
}

void Game::SetTournamentTitle(const QString& value) { StoreTournamentText(tournamentTitle_, value); }
void Game::SetTournamentReferee(const QString& value) { StoreTournamentText(tournamentReferee_, value); }
void Game::SetTournamentAScorer(const QString& value) { StoreTournamentText(tournamentAScorer_, value); }
void Game::SetTournamentUmpire(const QString& value) { StoreTournamentText(tournamentUmpire_, value); }
void Game::SetTournamentTimekeeper(const QString& value) { StoreTournamentText(tournamentTimekeeper_, value); }
void Game::SetTournamentScorer(const QString& value) { StoreTournamentText(tournamentScorer_, value); }
void Game::SetTournament24Operator(const QString& value) { StoreTournamentText(tournament24Operator_, value); }
void Game::SetTournamentNo(const QString& value) { StoreTournamentText(tournamentNo_, value); }
void Game::SetTournamentTimeString(const QString& value) { StoreTournamentText(tournamentTimeString_, value); }
void Game::SetTournamentPlace(const QString& value) { StoreTournamentText(tournamentPlace_, value); }

void Game::SetTournamentDate(const QDate& value)
{
    tournamentDate_ = value;
    MarkDirty();
}

QString Game::TournamentDateTimeString() const
{
    // Month 3 is written as 03. The time text is joined on after the arg calls, so a percent sign
    // typed into it is not taken for a placeholder.
    return QStringLiteral("%1 年 %2 月 %3 日")
               .arg(tournamentDate_.year(), 4, 10, QLatin1Char('0'))
               .arg(tournamentDate_.month(), 2, 10, QLatin1Char('0'))
               .arg(tournamentDate_.day(), 2, 10, QLatin1Char('0'))
        + tournamentTimeString_;
}

GameSetting& Game::Setting() { return Required(setting_.get(), "Game.Setting"); }

const GameSetting& Game::Setting() const { return Required(setting_.get(), "Game.Setting"); }

void Game::SetQuarter(int value)
{
    quarter_ = value;
    MarkDirty();
}

QString Game::QuarterString() const { return QuarterToString(quarter_); }

bool Game::IsExtraQuarter() const
{
    return quarter_ == QuarterCode::ExtraFirst || quarter_ == QuarterCode::ExtraSecond;
}

void Game::SetTimeOnQuarter(const QTime& value)
{
    // The period has to be set before the clock, since a reading dropped here changes neither the
    // time nor the dirty flag.
    if (quarter_ == QuarterCode::Practice || quarter_ == QuarterCode::GameOver)
        return;
    timeOnQuarter_ = value;
    MarkDirty();
}

void Game::NextQuarter()
{
    switch (quarter_) {
    case QuarterCode::Practice:
    case QuarterCode::First:
    case QuarterCode::Second:
    case QuarterCode::Third:
        // Relies on the codes from Practice to Fourth being consecutive.
        ++quarter_;
        break;
    case QuarterCode::Fourth:
    case QuarterCode::ExtraFirst:
        // A tie goes on to the next code and anything else ends the game: 70 to 70 plays on, 70 to
        // 68 does not. After ExtraSecond the game ends whatever the score.
        quarter_ = Team(0).TotalScore() == Team(1).TotalScore() ? quarter_ + 1 : QuarterCode::GameOver;
        break;
    case QuarterCode::ExtraSecond:
        quarter_ = QuarterCode::GameOver;
        break;
    default:
        return;
    }
    MarkDirty();
}

::Team* Game::TeamAt(int index) const
{
    // Checked before the array is read. A valid index still gives null until Init has made the
    // teams, so callers pass the result through Required.
    if (index < 0 || index > 1)
        RaiseOutOfRange(QStringLiteral("Game.Team"));
    return teams_[index].get();
}

::Team& Game::Team(int index) { return Required(TeamAt(index), "Game.Team"); }

const ::Team& Game::Team(int index) const { return Required(TeamAt(index), "Game.Team"); }

::Journal& Game::Journal() { return Required(journal_.get(), "Game.Journal"); }

const ::Journal& Game::Journal() const { return Required(journal_.get(), "Game.Journal"); }

QString Game::FileName() const
{
    if (!fileName_.isEmpty())
        return fileName_;
    // Without a stored name, title and number joined by a space serve as one. A lone space means
    // that both are empty, and a fixed name is used.
    const QString candidate = tournamentTitle_ + QLatin1Char(' ') + tournamentNo_;
    if (candidate == QLatin1String(" "))
        return QStringLiteral("無名大会 X-0");
    return candidate;
}

void Game::RaiseJournalAfterInsert(int quarter, int topicIndex) { emit JournalAfterInsert(quarter, topicIndex); }

void Game::RaiseJournalAfterDelete(int quarter, int topicIndex, int teamIndex)
{
    emit JournalAfterDelete(quarter, topicIndex, teamIndex);
}

QString Game::Validate()
{
    // C++ does not fix which operand of + is evaluated first, so a statement of its own makes team
    // 0's check run before team 1's.
    const QString first = Team(0).Validate();
    return first + Team(1).Validate();
}

void Game::ClearResult()
{
    quarter_ = QuarterCode::Practice;
    // Written directly, since SetTimeOnQuarter ignores its value once the period is practice.
    timeOnQuarter_ = QTime(0, 0, 0);
    Team(0).ClearResult();
    Team(1).ClearResult();
    Journal().ClearResult();
    MarkDirty();
}

void Game::Clear()
{
    // The fields below are assigned directly, because their setters would raise this flag again.
    dirty_ = false;
    path_.clear();
    fileName_.clear();
    tournamentTitle_.clear();
    tournamentNo_.clear();
    tournamentTimeString_.clear();
    tournamentPlace_.clear();
    tournamentDate_ = QDate::currentDate();
    Setting().Clear();
    quarter_ = QuarterCode::Practice;
    timeOnQuarter_ = QTime(0, 0, 0);
    // A new game must not carry the last game's points after turnovers.
    teamATurnOverPoint_ = 0;
    teamBTurnOverPoint_ = 0;
    // The entries first: a player with entries keeps his number.
    Journal().Clear();
    Team(0).Clear();
    Team(1).Clear();
}

bool Game::IsDirty() const
{
    // ClearDirty has to reset the same flags that are read here. A new part with its own flag
    // belongs in both, or the game would stay dirty after a clear or lose sight of a change.
    return dirty_ || Setting().IsDirty() || Journal().IsDirty() || Team(0).IsDirty() || Team(1).IsDirty();
}

void Game::ClearDirty()
{
    dirty_ = false;
    Setting().ClearDirty();
    Team(0).ClearDirty();
    Team(1).ClearDirty();
    Journal().ClearDirty();
}
