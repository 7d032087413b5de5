#pragma once

#include "print/iprintcommander.h"

#include <QFont>
#include <QString>

class Game;
class Player;
class PrintEngine;

// The box score: both teams' player statistics on one A4 page, team A's
// table above team B's, each with its heading, 18 slot rows, the totals and
// the turnover line. Reads the game; the one write is a "DNP" playing time
// turned into "00:00:00" while the minutes are added up, left out by a run
// that only checks.
class RBoxscoreCommander : public IPrintCommander
{
public:
    RBoxscoreCommander();

    void Init(Game& game);
    void ExecuteCommand(PrintEngine& engine) override;
    // "DNP" stays as it is: the drawing after the check is then a first one.
    void SetCheckOnly() override { checkOnly_ = true; }

    const QFont& lblBTitle() const { return lblBTitle_; }
    const QFont& lblBCaption() const { return lblBCaption_; }
    const QFont& lblBTeamName() const { return lblBTeamName_; }
    const QFont& lblBValue() const { return lblBValue_; }

private:
    void DrawTeamTables(PrintEngine& engine);
    void DrawPlayerRow(PrintEngine& engine, int slot, const Player& player, bool fouledOut);
    void DrawTotalsRow(PrintEngine& engine, int team);
    // The totals row's cells, team index 0 or 1.
    QString TeamPlayTimeTotal(int team);
    QString TeamFieldGoalText(int team) const;
    QString TeamTwoPointText(int team) const;
    QString TeamThreePointText(int team) const;
    QString TeamFreeThrowText(int team) const;
    QString TeamOffReboundTotal(int team) const;
    QString TeamDefReboundTotal(int team) const;
    QString TeamReboundTotal(int team) const;
    QString TeamAssistTotal(int team) const;
    QString TeamFoulTotal(int team) const;
    QString TeamSteelTotal(int team) const;
    QString TeamTurnOverTotal(int team) const;
    QString TeamBlockShotTotal(int team) const;
    QString TeamPointsTotal(int team) const;
    void DrawRowStripes(PrintEngine& engine);

    Game& TheGame() const;

    Game* game_ = nullptr;
    bool checkOnly_ = false;
    QFont lblBTitle_;
    QFont lblBCaption_;
    QFont lblBTeamName_;
    QFont lblBValue_;
};

// A totals cell for shots: made-attempts over the percentage in two lines,
// or 0 over (0%) without attempts.
QString BoxscoreShootingText(int made, int attempts);
