#pragma once

#include "model/gamesetting.h"
#include "model/journal.h"
#include "model/mconst.h"
#include "model/team.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QTime>

#include <array>
#include <memory>

class IConsole;

// One game: tournament information, rules, both teams, the journal, the
// period and clock, its file identity and change tracking. Its events reach
// listeners synchronously (direct connections, same thread).
class Game : public QObject
{
    Q_OBJECT

public:
    Game();
    ~Game() override;

    void Init();
    void Term();

    QString TournamentTitle() const { return tournamentTitle_; }
    void SetTournamentTitle(const QString& value);
    QString TournamentReferee() const { return tournamentReferee_; }
    void SetTournamentReferee(const QString& value);
    QString TournamentAScorer() const { return tournamentAScorer_; }
    void SetTournamentAScorer(const QString& value);
    QString TournamentUmpire() const { return tournamentUmpire_; }
    void SetTournamentUmpire(const QString& value);
    QString TournamentTimekeeper() const { return tournamentTimekeeper_; }
    void SetTournamentTimekeeper(const QString& value);
    QString TournamentScorer() const { return tournamentScorer_; }
    void SetTournamentScorer(const QString& value);
    QString Tournament24Operator() const { return tournament24Operator_; }
    void SetTournament24Operator(const QString& value);
    QString TournamentNo() const { return tournamentNo_; }
    void SetTournamentNo(const QString& value);
    QDate TournamentDate() const { return tournamentDate_; }
    void SetTournamentDate(const QDate& value);
    QString TournamentTimeString() const { return tournamentTimeString_; }
    void SetTournamentTimeString(const QString& value);
    // "yyyy 年 mm 月 dd 日" followed directly by TournamentTimeString.
    QString TournamentDateTimeString() const;
    QString TournamentPlace() const { return tournamentPlace_; }
    void SetTournamentPlace(const QString& value);

    GameSetting& Setting();
    const GameSetting& Setting() const;
    int Quarter() const { return quarter_; }
    void SetQuarter(int value);
    QString QuarterString() const;
    bool IsExtraQuarter() const;
    QTime TimeOnQuarter() const { return timeOnQuarter_; }
    // Ignored during practice and after the game.
    void SetTimeOnQuarter(const QTime& value);
    void NextQuarter();
    bool IsEnd() const { return quarter_ == QuarterCode::GameOver; }

    // Team 0 (A) or 1 (B); any other index raises out of range.
    ::Team& Team(int index);
    const ::Team& Team(int index) const;
    ::Journal& Journal();
    const ::Journal& Journal() const;

    QString Path() const { return path_; }
    QString FileName() const;
    QString FullName() const { return path_ + FileName(); }
    void WriteFile(const QString& fileName);
    void ReadFile(const QString& fileName);

    void RaiseJournalAfterInsert(int quarter, int topicIndex);
    void RaiseJournalAfterDelete(int quarter, int topicIndex, int teamIndex);

    // Both rosters' checks (may put the starters on court during practice).
    QString Validate();
    void ClearResult();
    void Clear();
    bool IsDirty() const;
    void ClearDirty();

    // The main window's side of the model; null means no window.
    IConsole* Console() const { return console_; }
    void SetConsole(IConsole* console) { console_ = console; }

    // Points scored after turnovers, kept by the console beside the journal;
    // no dirty flag; Clear zeroes them and a game file read sets them.
    qint16 TeamATurnOverPoint() const { return teamATurnOverPoint_; }
    void SetTeamATurnOverPoint(qint16 value) { teamATurnOverPoint_ = value; }
    qint16 TeamBTurnOverPoint() const { return teamBTurnOverPoint_; }
    void SetTeamBTurnOverPoint(qint16 value) { teamBTurnOverPoint_ = value; }

signals:
    void JournalAfterInsert(int quarter, int topicIndex);
    void JournalAfterDelete(int quarter, int topicIndex, int teamIndex);

private:
    // Defined with the file code.
    QString JournalFilePath() const;

    // The team of that index, or out of range.
    ::Team* TeamAt(int index) const;
    void StoreTournamentText(QString& field, const QString& value);
    void MarkDirty() { dirty_ = true; }

    bool dirty_ = false;
    QString path_;      // directory of the last file written or read, "\"-ended
    QString fileName_;  // stored file name, without directory
    QString tournamentTitle_;
    QString tournamentReferee_;
    QString tournamentAScorer_;
    QString tournamentUmpire_;
    QString tournamentTimekeeper_;
    QString tournamentScorer_;
    QString tournament24Operator_;
    QString tournamentNo_;
    QDate tournamentDate_;
    QString tournamentTimeString_;
    QString tournamentPlace_;
    std::unique_ptr<GameSetting> setting_;
    int quarter_ = QuarterCode::Practice;
    QTime timeOnQuarter_{0, 0, 0};
    std::array<std::unique_ptr<::Team>, 2> teams_;
    std::unique_ptr<::Journal> journal_;
    IConsole* console_ = nullptr;
    qint16 teamATurnOverPoint_ = 0;
    qint16 teamBTurnOverPoint_ = 0;
};

// The one current game (MainGame); raises KorvexError before start-up made it.
Game& CurrentGame();
