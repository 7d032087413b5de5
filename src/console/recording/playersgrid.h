#pragma once

#include "console/recording/playersgridhighlight.h"
#include "console/recording/statisticsgrid.h"
#include "util/ui/colourcode.h"

#include <memory>

class PopupMenu;
class PropertyBag;
class Team;

// One team's five players on court as a transposed statistics table: column
// c (1 to 5) is Team.GameMember(c), rows are the statistics. Clicking a cell
// records that row's statistic for that player; made field goals, the foul
// row and the substitution row open popups. A cell painted in the grid's
// fixed background colour is disabled and takes no click. Its own saved
// setting, after "BackColorSel", is "TeamColor".
class PlayersGrid : public StatisticsGrid
{
    Q_OBJECT

public:
    static constexpr quint32 DefaultBackColorSel = ColourCode::Highlight;
    static constexpr quint32 DefaultTeamColor = 0;

    enum Row {
        RowNumber = 0,
        RowTwoPointShotT = 1,
        RowTwoPointShot = 2,
        RowTreePointShotT = 3,
        RowTreePointShot = 4,
        RowFreeThrowT = 5,
        RowFreeThrow = 6,
        RowTotalScore = 7,
        RowOffRebound = 8,
        RowDefRebound = 9,
        RowAssist = 10,
        RowSteel = 11,
        RowTurnOver = 12,
        RowBlockShot = 13,
        RowFoul = 14,
        RowChange = 15,
        RowCount = 16
    };
    static constexpr int ColCount = 6;

    // Reads "BackColorSel" and "TeamColor" from the saved settings (defaults
    // when missing or when there are none).
    explicit PlayersGrid(QWidget* parent = nullptr, const PropertyBag* saved = nullptr);
    ~PlayersGrid() override;

    ::Team* Team() const { return team_; }
    // Set once by the host; draws nothing.
    void SetTeam(::Team* team) { team_ = team; }

    // Row 0 and the assist and substitution items.
    void ShowNumbers();
    // Rows 1 to 15 of column memberIndex (1 to 5), or of all five for -1.
    void ShowResult(int memberIndex = -1);

    quint32 TeamColor() const { return teamColor_; }
    void SetTeamColor(quint32 color);
    bool EnabledResult() const { return enabledResult_; }
    void SetEnabledResult(bool enabled);
    bool EnabledChange() const { return enabledChange_; }
    void SetEnabledChange(bool enabled);

    // After a fighting foul of this grid's team: repaints for every player
    // on court who is now out.
    void setFFoulResultColor(bool enabled);
    // Repaints the statistic and substitution rows for who is out now.
    void RepaintEnabledRows();

    PopupMenu* AssistMenu() const { return assistMenu_; }
    PopupMenu* FoulMenu() const { return foulMenu_; }
    PopupMenu* ChangeMenu() const { return changeMenu_; }

signals:
    void ChangeScore();
    void ChangeFoul();


private:
    ::Team& TheTeam() const;
    void InitGrid();
    void InitMenus();
    void ReadOwnProperties(const PropertyBag& bag) override;
    void WriteOwnProperties(PropertyBag& bag) const override;
    void PaintTeamColor();
    void PaintResultRows(bool enabled);
    void PaintChangeRow(bool enabled);
    // Makes the block current under the fill mode that applies to all of it.
    void SelectBlock(int row1, int col1, int row2, int col2);
    void PaintBlock(int row1, int col1, int row2, int col2, quint32 backColor);
    bool MemberIsOut(int c) const;

    void OnClick();
    void mnuAssist_Click(int index);
    void mnuFoul_Click(int index);
    void mnuChange_Click(int index);
    void ShowTotalScore(int c);
    void PopupAssistMenu(int c);
    void PopupFoulMenu();
    void PopupChangeMenu();
    void Popup(PopupMenu* menu);

    PopupMenu* assistMenu_;
    PopupMenu* foulMenu_;
    PopupMenu* changeMenu_;
    ::Team* team_ = nullptr;
    bool enabledResult_ = true;
    bool enabledChange_ = false;
    quint32 teamColor_ = DefaultTeamColor;
};
