/*
 * Builds one PlayersGrid on Team(0) of the game from StartMainGame() and gives derived tests short
 * calls to point, click and read cells. The constructor does the whole set-up, so a test starts
 * with a filled, visible grid and an empty list of sounds. Popups opened later take their answers
 * from menus.
 */
#pragma once

// One team's players grid on a window of its own: the demonstration game's
// team A, results open, substitutions closed, popups answered by script.

#include "console/recording/playersgrid.h"
#include "console/shared/propertybag.h"
#include "model/game.h"
#include "model/gamesetting.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "support/scriptedpopupmenu.h"
#include "support/recordedseams.h"
#include "support/typing.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

constexpr quint32 fixedBack = ColourCode::ButtonFace;
constexpr quint32 normalBack = ColourCode::WindowBackground;
constexpr quint32 selBack = 0x8080FF;

using Counter = int (Player::*)() const;

class PlayersGridTest : public ::testing::Test, protected RecordedSeams
{
protected:
    PlayersGridTest()
        : game(StartMainGame())
        , menuScope(&menus)
    {
        host.resize(420, 480);
        const PropertyBag saved{{"TeamColor", 0xFF}, {"BackColorSel", selBack}};
        grid = std::make_unique<PlayersGrid>(&host, &saved);
        grid->setObjectName(QStringLiteral("grdPlayers_0"));
        grid->setGeometry(16, 0, PixelsFromTwips(3975), PixelsFromTwips(6135));
        grid->SetTeam(&game.Team(0));
        grid->ShowNumbers();
        grid->ShowResult();
        grid->SetEnabledResult(true);
        grid->SetEnabledChange(false);
        host.show();
        sounds.names.clear();
    }

    FlexGrid& Flex() const { return *grid->Grid(); }
    Team& TeamA() const { return game.Team(0); }
    Player& Member(int c) const { return TeamA().GameMember(c); }
    QString Text(int row, int col) const { return Flex().TextMatrix(row, col); }
    quint32 Back(int row, int col) const { return Flex().CellBackColorAt(row, col); }
    // Compares with the fixed colour only, so a header cell carrying the highlight does not count
    // as grey.
    bool Grey(int row, int col) const { return Back(row, col) == fixedBack; }

    // Two pixels in from the host's lower right corner, (418, 478) at the size set above, clear of
    // the grid.
    QPoint OutsideTheGrid() const { return {host.width() - 2, host.height() - 2}; }
    void MoveTo(int row, int col) { PointAtTrackedCell(&host, OutsideTheGrid(), &Flex(), row, col); }
    void Click(int row, int col) { ClickTrackedCell(&host, OutsideTheGrid(), &Flex(), row, col); }
    // Items of the popup last shown.
    const ScriptedPopupMenu::Shown& LastMenu() const { return menus.shown.last(); }
    // Gives the position of the first item whose caption equals the code exactly, or -1 when there
    // is none; check for -1 before using it as an index.
    int FoulItem(const QString& code) const
    {
        for (int i = 0; i < grid->FoulMenu()->Count(); ++i) {
            if (grid->FoulMenu()->ItemCaption(i) == code)
                return i;
        }
        return -1;
    }
    void Disqualify(int c) { Member(c).Foul(QStringLiteral("F")); }
    // Counts the current quarter only, so two readings compare only while the quarter stays the
    // same.
    int JournalSize() const { return game.Journal().TopicCount(game.Quarter()); }

    // Order matters: menuScope takes the address of menus, and grid must go before host, its
    // parent.
    Game& game;
    ScriptedPopupMenu menus;
    ScopedPopupMenuSeam menuScope;
    QWidget host;
    std::unique_ptr<PlayersGrid> grid;
};
