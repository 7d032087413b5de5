#pragma once

#include "console/registration/starterclickorder.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <memory>

class FlexGrid;
class FlexGridHelper;
class Game;
class PropertyBag;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RegistDatePicker;
class RegistTextBox;
class Team;

// The registration page: tournament, rules and both teams of the game it
// is given. There is no OK button: every field writes the game when the scorer
// leaves it, every rule option when it is clicked, every roster cell when
// its grid kit reports a change.
class PanelRegist : public QWidget
{
    Q_OBJECT

public:
    static constexpr quint32 DefaultBackColor = 0xC0FFC0;
    static constexpr int RosterRows = 19;
    static constexpr int RosterCols = 6;
    static constexpr int QuarterOptionCount = 6;
    static constexpr int ShotClockOptionCount = 3;
    // The page's size in pixels (10275 × 6615 twips).
    static constexpr int PanelWidth = 685;
    static constexpr int PanelHeight = 441;

    // Reads the game for the starter orders. With saved settings the panel
    // reads BackColor from them.
    explicit PanelRegist(Game& game, QWidget* parent = nullptr, const PropertyBag* saved = nullptr);
    ~PanelRegist() override;

    // Option handlers; an index without an option does nothing.
    void optQuarterMinutes_Click(qint16 Index);
    void optShotClockSecond_Click(int Index);
    void optTeamFoulMax_Click(int Index);
    void optPlayerFoulMax_Click(int Index);

    // Refills every field, both rosters and the starter orders from the game.
    void ShowContents();
    void ShowTeam(int i);

    quint32 BackColor() const { return backColor_; }
    void SetBackColor(quint32 color);
    void WriteProperties(PropertyBag& bag) const;

    void nPiSMClickOrder_ClearAll();
    const StarterClickOrder& nPiSMClickOrder(int i) const;

    void fghPlayers0_Change();
    void fghPlayers1_Change();
    FlexGridHelper* GetPlayersHelper(int i) const;
    FlexGrid* PlayersGrid(int i) const;
    // A per-team control by its name without the index ("cboEditor", 1;
    // "txtTeamName", 0); null when there is none.
    QWidget* GetControlByName(const QString& name, int index) const;

    QString GetTeamText(int TeamIndex) const;
    void SetTeamText(int TeamIndex, const QString& Text);

    void cmdEdit_Click(int i);
    void cmdClearResult_Click();

    // Writes whatever is still being edited: the focused field when its text
    // differs from the game, or a roster cell whose editor is open. Before a
    // save, an open, a new game, printing, closing and a page change.
    void CommitEditing();

    // The month the date picker's calendar opens on (today at creation).
    void SetCalendarStart(const QDate& date);

signals:
    void ChangeTeamName(qint16 TeamIndex);
    void ClearResult();
    // The shot-clock option shows or hides the main window's shot clock.
    void ShotClockControlsVisible(bool visible);
    void PropertyChanged(const QString& name);

private:
    struct TeamControls
    {
        QLabel* lblTeamCap = nullptr;
        QLabel* lblTeam = nullptr;
        RegistTextBox* txtTeamName = nullptr;
        QLabel* lblCoach = nullptr;
        RegistTextBox* txtCoach = nullptr;
        QLabel* lblACoach = nullptr;
        RegistTextBox* txtACoach = nullptr;
        QLabel* lblPlayers = nullptr;
        FlexGrid* grdPlayers = nullptr;
        QPushButton* cmdEdit = nullptr;
        QLineEdit* txtEditor = nullptr;
        QComboBox* cboEditor = nullptr;
        QComboBox* PoEditor = nullptr;
        std::unique_ptr<FlexGridHelper> fghPlayers;
        StarterClickOrder clickOrder;
    };

    void BuildTeam(int i);
    void BuildTournament();
    void BuildRules();
    void InitPlayersGrid(int i);
    void BindKit(int i);
    void RebuildClickOrders();
    void UpdatePlayerFromGrid(int i);
    void StoreUniformNumber(int i, int row, const QString& text);
    void WriteTeamField(int i, RegistTextBox* field);
    void WriteTournamentField(QWidget* field);
    // What the game holds for one of the page's text fields.
    QString GameText(const RegistTextBox* field) const;
    QString EditorText(int i) const;
    static void AssignMissingNumbers(Team& team);
    static void AssignDefaultPositions(Team& team);

    Game& game_;
    std::array<TeamControls, 2> teams_;
    QLabel* lblTournament_ = nullptr;
    RegistTextBox* txtTournamentTitle_ = nullptr;
    RegistTextBox* txtTournamentNo_ = nullptr;
    RegistDatePicker* dtpTournamentDate_ = nullptr;
    RegistTextBox* txtTournamentTimeString_ = nullptr;
    RegistTextBox* txtTournamentPlace_ = nullptr;
    QLabel* lblRule_ = nullptr;
    std::array<QFrame*, 4> ruleFrames_{};
    std::array<QRadioButton*, QuarterOptionCount> optQuarterMinutes_{};
    std::array<QRadioButton*, ShotClockOptionCount> optShotClockSecond_{};
    QRadioButton* optTeamFoulMax_ = nullptr;
    QRadioButton* optPlayerFoulMax_ = nullptr;
    QPushButton* cmdClearResult_ = nullptr;
    quint32 backColor_ = DefaultBackColor;
};
