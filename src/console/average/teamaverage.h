#pragma once

#include <QWidget>

#include <array>

class FlexGrid;
class Game;
class QFrame;
class QLabel;
class Team;

// The sixth page: both teams' totals side by side, team A left, the
// statistic's caption in the middle, team B right, and the score by period
// below. Nothing refreshes by itself: the main window calls the 22
// statistic members and then TeamScore each time the page is shown. It
// reads the game it is given and writes nothing back.
class TeamAverage : public QWidget
{
public:
    static constexpr int RowCount = 11;

    explicit TeamAverage(const Game& game, QWidget* parent = nullptr);

    void FieldGoalsA();
    void FieldGoalsB();
    void TwoPointA();
    void TwoPointB();
    void ThreePointA();
    void ThreePointB();
    void FreeThrowA();
    void FreeThrowB();
    void OffenceReboundA();
    void OffenceReboundB();
    void DefenceReboundA();
    void DefenceReboundB();
    void TotalReboundA();
    void TotalReboundB();
    void AssistA();
    void AssistB();
    void SteelA();
    void SteelB();
    void TurnOverA();
    void TurnOverB();
    void BlockShotA();
    void BlockShotB();
    void TeamScore();

    // The 22 members in the main window's order, then TeamScore.
    void FillAll();

    QLabel* lblTeamA(int k) const { return lblTeamA_.at(k); }
    QLabel* lblAverage(int k) const { return lblAverage_.at(k); }
    QLabel* lblTeamB(int k) const { return lblTeamB_.at(k); }
    FlexGrid* MSFlexGrid1() const { return MSFlexGrid1_; }

private:
    void InitScoreGrid();
    void FillScoreRow(int row, const Team& team);
    // Writes the figure into lblTeamA(k) for team 0, lblTeamB(k) for team 1.
    void Show(int team, int k, const QString& text);

    const Game& game_;
    std::array<QLabel*, RowCount> lblTeamA_{};
    std::array<QLabel*, RowCount> lblAverage_{};
    std::array<QLabel*, RowCount> lblTeamB_{};
    std::array<QFrame*, RowCount> Shape1_{};
    std::array<QFrame*, RowCount> Shape2_{};
    std::array<QFrame*, RowCount> Shape3_{};
    FlexGrid* MSFlexGrid1_ = nullptr;
};

// The comparison's shooting figure: "12-30  (40%)", or "0 - 0  (0%)"
// without attempts.
QString ComparisonShootingText(int made, int attempts);
