#pragma once

#include "console/recording/playersgridhighlight.h"
#include "console/recording/statisticsgrid.h"

#include <utility>

class Game;
class Player;
class PopupMenu;
class PropertyBag;

// The three foul cells of each team's head coach and assistant coach.
// Clicking a coach's row offers the coach-foul popup; a fighting foul also
// charges that team's bench through FFoulCoachesOnGrid. A cell painted in
// the grid's fixed background colour is disabled and takes no click. Its own
// saved setting, after "BackColorSel", is "Enabled".
class CoachesGrid : public StatisticsGrid
{
    Q_OBJECT

public:
    static constexpr quint32 DefaultBackColorSel = 0xC000;
    static constexpr bool DefaultEnabled = false;
    static constexpr int FoulCells = 3;

    enum Row {
        RowTeamA = 0,
        RowHeadCoachA = 1,
        RowAssistantCoachA = 2,
        RowTeamB = 3,
        RowHeadCoachB = 4,
        RowAssistantCoachB = 5,
        RowCount = 6
    };
    static constexpr int ColCount = 4;

    // Created inside its window from its saved settings ("BackColorSel" and
    // "Enabled"; a missing one takes its default). This is the main
    // window's path: the grid takes clicks. It shows and records the
    // coaches of the game it is given.
    CoachesGrid(Game& game, QWidget* parent, const PropertyBag& saved);
    ~CoachesGrid() override;

    // A control newly placed, with no saved settings: its grid takes no input.
    static CoachesGrid* CreateNew(Game& game, QWidget* parent);

    // Writes the recorded foul codes of all four coaches (the "D" marks go).
    void ShowResult();
    // After a fighting foul of team teamIndex: 0 does nothing, any other
    // value charges "B2" to that team's head coach, or to the assistant when
    // the head coach is out, then marks the disqualified.
    void FFoulCoachesOnGrid(int teamIndex, qint16 CIndex);

    bool EnabledResult() const { return enabledResult_; }
    void SetEnabledResult(bool enabled);
    // Repaints the coaches' cells for who is disqualified now.
    void RepaintEnabledRows() { PaintResultCells(enabledResult_); }
    // The saved "Enabled" flag; it has no other effect.
    bool SavedEnabled() const { return savedEnabled_; }

    PopupMenu* FoulMenu() const { return foulMenu_; }

    // The row of a team's head coach or assistant coach.
    static int CoachRow(int teamIndex, bool assistant);

signals:
    // After a coach foul chosen from the popup.
    void ChangeFoul(qint16 TeamIndex);


private:
    CoachesGrid(Game& game, QWidget* parent);
    void InitGrid();
    void InitMenus();
    void ReadOwnProperties(const PropertyBag& bag) override;
    void WriteOwnProperties(PropertyBag& bag) const override;
    void PaintResultCells(bool enabled);
    void PaintRow(int row, quint32 foreColor, bool fixedBack);
    // Writes the code of a coach's n-th foul; a foul beyond the table's
    // cells has no cell and is left out.
    void WriteFoulCell(int row, int n, const QString& code);
    // For a disqualified coach: repaints, then "D" after his last foul.
    void MarkDisqualified(int row, const Player& coach);
    // The coach of a team and his row.
    std::pair<Player*, int> GetCoachAndRow(int teamIndex, bool assistant) const;
    // The coach a coach row stands for.
    Player& CoachOfRow(int row) const;
    void OnClick();
    void mnuCFoul2_Click(int index);
    void PopupCoachFoulMenu();

    Game& game_;
    PopupMenu* foulMenu_;
    bool enabledResult_ = true;
    bool savedEnabled_ = DefaultEnabled;
};
