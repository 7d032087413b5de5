/*
 * Drives the main window through its menus, toolbar, keys and grids and reads the result back from
 * its widgets, found by object name. A page change has to agree in two places, the selected tab
 * and the one container that is not hidden, and most navigation tests look at both. Tests that
 * need a running clock start the game first, since the window opens in standby. Message boxes and
 * popup menus are answered from prepared lists, so answers must be set before the action that
 * asks. Some tests change the model directly and then raise the event that should bring the
 * displays up to date.
 */
#include "console/support/consolefixture.h"

#include "console/window/frmversion.h"
#include "console/recording/playersgrid.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/consolehelp.h"
#include "console/recording/foulgauge.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "support/scriptedpopupmenu.h"
#include "platform/tabs.h"
#include "platform/toolbar.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

namespace {

// The index is the page number, so the order must be that of the tabs, and there must be an entry
// for each page up to frmMain::PageCount.
const char* const Containers[] = {"PanelRegist", "picView_1", "picView_2", "PanelPreview", "PanelBoxscorePreview",
                                  "TeamAverage"};

class MainWindowTest : public ConsoleFixture
{
protected:
    TabView* Tabs() const { return Find<TabView>(QStringLiteral("tabView")); }
    // Returns null for an unknown name, and callers use the result at once, so a renamed menu item
    // ends in a crash and not in a failed check.
    QAction* Item(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    // Gives the number of the page container that is shown, or -1 if there is none. Two at once
    // are reported as a failure and the later one is returned.
    int VisibleContainer() const
    {
        int shown = -1;
        for (int page = 0; page < frmMain::PageCount; ++page) {
            // isHidden looks at the widget's own state. isVisible would also depend on its parents
            // and would find no page while the window itself is hidden.
            if (!Find<QWidget>(QLatin1String(Containers[page]))->isHidden()) {
                EXPECT_EQ(shown, -1) << "two pages shown";
                shown = page;
            }
        }
        return shown;
    }
    // Two starters share a number: the roster check fails.
    void BreakRosterA() { game().Team(0).Player(2).SetUniformNumber(game().Team(0).Player(1).UniformNumber()); }
};

TEST_F(MainWindowTest, OpensOnTheRegistrationPageInStandbyWithTheDemonstrationGame)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvex"));
    // The size belongs to the area below the menu and toolbar, so their height, which varies with
    // the style, plays no part.
    EXPECT_EQ(window->centralWidget()->size(), QSize(705, 547));
    EXPECT_EQ(Tabs()->Tab(), 0);
    EXPECT_EQ(VisibleContainer(), 0);
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("練習"));
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(Text(QStringLiteral("lblTeamName_%1").arg(t)), game().Team(t).Name());
        EXPECT_EQ(Text(QStringLiteral("lblTeamScore_%1").arg(t)), QString::number(game().Team(t).TotalScore()));
        EXPECT_EQ(Text(QStringLiteral("lblTimeOut_%1").arg(t)), QStringLiteral("01:00"));
    }
    // Standby shows full clocks: five minutes for the period, 24 seconds for the shot, and one
    // minute for the time-out of either team above.
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("05:00"));
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:24"));
    EXPECT_EQ(game().Console(), window.get());
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled());
}

TEST_F(MainWindowTest, TabsCarryTheirCaptionsAndTitles)
{
    const QStringList captions{"チーム登録＆設定", "ゲーム記録", "ジャーナル", "スコアシート", "ボックススコア",
                               "チームアべレージ"};
    // An assertion and not an expectation, because the loop below asks for the captions of six
    // tabs.
    ASSERT_EQ(Tabs()->TabCount(), 6);
    for (int page = 0; page < 6; ++page)
        EXPECT_EQ(Tabs()->TabCaption(page), captions[page]);
    EXPECT_EQ(Text(QStringLiteral("Label7")), QStringLiteral("チームアベレージ"));
    EXPECT_EQ(Tabs()->toolTip(), QStringLiteral("Ctrlキー+Tabキーで移動します。"));
}

TEST_F(MainWindowTest, EveryControlCarriesItsName)
{
    // The lookup is by QObject, so widgets of different kinds can share one list; only the
    // existence of the name is tested.
    const char* const names[] = {
        "Toolbar", "tabView", "lblVS", "PanelRegist", "picView_1", "picView_2", "PanelPreview", "PanelBoxscorePreview",
        "TeamAverage", "lblQuarter", "shpQuarter", "lblTime", "lblGameTime", "vsGameTime", "Shape7", "cmdGameStart",
        "cmdGamePause", "lblShotClock", "lbl24Second", "vs24Second", "Shape8", "cmd24Reset", "Shape1", "Shape6",
        "Label1", "CoachesGrid1", "cmdUndo", "Shape10", "Shape11", "cmdTOP1", "cmdTOP2", "Label2", "Label7"};
    for (const char* name : names)
        EXPECT_NE(window->findChild<QObject*>(QLatin1String(name)), nullptr) << name;
    // Controls that exist once per team: "gauFoul" stands for gauFoul_0 and gauFoul_1.
    const char* const pairs[] = {"lblTeamChar", "lblTeamName", "shpTeamName", "lblTeamScore", "shpTeamScore",
                                 "gauFoul",     "grdPlayers",  "cmdTimeOut",  "lblTimeOut",   "vsTimeOut",
                                 "CmbDeffenceStyle", "CmdFFoul"};
    for (const char* name : pairs) {
        for (int t = 0; t < 2; ++t)
            EXPECT_NE(window->findChild<QObject*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(t)), nullptr)
                << name << t;
    }
}

TEST_F(MainWindowTest, ConsoleControlsSitAtTheirTwipPositions)
{
    // Geometry is relative to the parent widget, so these numbers hold wherever the containers
    // themselves are placed.
    EXPECT_EQ(Find<QWidget>(QStringLiteral("gauFoul_1"))->geometry(), QRect(664, 1, 17, 407));
    EXPECT_EQ(Find<QWidget>(QStringLiteral("grdPlayers_1"))->geometry(), QRect(400, 0, 265, 409));
    EXPECT_EQ(Find<QWidget>(QStringLiteral("cmdTimeOut_1"))->geometry(), QRect(400, 412, 33, 25));
    EXPECT_EQ(Find<QWidget>(QStringLiteral("vsGameTime"))->geometry(), QRect(376, 56, 9, 33));
    EXPECT_EQ(Find<QWidget>(QStringLiteral("lblTeamScore_1"))->geometry(), QRect(412, 36, 49, 25));
    EXPECT_EQ(ButtonNamed(QStringLiteral("cmdUndo"))->text(), QStringLiteral("直前の記録を\n消去"));
    EXPECT_EQ(ButtonNamed(QStringLiteral("cmd24Reset"))->text(), QStringLiteral("ショットクロック  リセット"));
}

TEST_F(MainWindowTest, MenusKeepTheirItemsInOrderWithShortcuts)
{
    // Lists object names in menu order. The separators have names too, so a gap that moves or
    // disappears breaks the comparison.
    auto names = [this](const char* menuName) {
        QStringList list;
        for (QAction* action : window->findChild<QMenu*>(QLatin1String(menuName))->actions())
            list << action->objectName();
        return list;
    };
    EXPECT_EQ(names("mnuFile"), (QStringList{"mnuFileNew", "mnuFileOpen", "mnuSep1", "mnuFileSave", "mnuFileSaveAs",
                                             "mnuFileSep2", "mnuFilePrint", "mnuBoxscorePrint", "mnuFileSep3",
                                             "mnuFileExit"}));
    EXPECT_EQ(names("mnuHelp"), (QStringList{"mnuHelpTOC", "mnuSep3", "mnuHelpAbout"}));
    EXPECT_EQ(Item("mnuFileOpen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(Item("mnuViewAveragePreview")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(Item("mnuHelpTOC")->shortcut(), QKeySequence(Qt::Key_F1));
    // The popup menus exist but stay out of the bar.
    EXPECT_EQ(window->menuBar()->actions().size(), 3);
    for (const char* popup : {"mnuFoulFTitle", "mnuFoulF2Title", "mnuTOP1Title", "mnuTOP2Title"})
        EXPECT_NE(window->findChild<QMenu*>(QLatin1String(popup)), nullptr) << popup;
}

// Each page is named alike in its tab, its title, its view item and its
// toolbar button; only the tab of the comparison page writes "べ" in hiragana.
TEST_F(MainWindowTest, ViewMenuAndToolbarNameEveryPageInTabOrder)
{
    QStringList items;
    // Name, caption and shortcut go into one string, so a single comparison covers the order and
    // all three values.
    for (QAction* action : window->findChild<QMenu*>(QStringLiteral("mnuView"))->actions())
        items << action->objectName() + QLatin1Char(' ') + action->text() + QLatin1Char(' ') +
                     action->shortcut().toString();
    EXPECT_EQ(items, (QStringList{"mnuViewRegist チーム登録＆設定(&R) F2", "mnuViewGameRecord ゲーム記録(&G) F3",
                                  "mnuViewJuarnal ジャーナル(&J) F4", "mnuViewPreview スコアシート(&P) F5",
                                  "mnuViewBoxScorePreview ボックススコア(&K) F6",
                                  "mnuViewAveragePreview チームアベレージ(&H) F7"}));

    // Gaps after the prints, after the pages and after help.
    QStringList buttons;
    // A separator becomes "|", a button its key and tooltip. The last entry, "Exit ", ends in a
    // space because that button's tooltip is empty.
    for (QAction* action : window->findChild<Toolbar*>(QStringLiteral("Toolbar"))->actions())
        buttons << (action->isSeparator() ? QStringLiteral("|") : Toolbar::KeyOf(action) + QLatin1Char(' ') + action->toolTip());
    EXPECT_EQ(buttons, (QStringList{"New 新規作成 Ctrl + N", "Open 開く... Ctrl + O", "Save 保存 Ctrl + S",
                                    "Print スコアシート印刷 Ctrl + P", "BoxscorePrint ボックススコア印刷 Ctrl + L", "|",
                                    "Regist チーム登録＆設定 F2", "GameRecord ゲーム記録 F3", "Journal ジャーナル F4",
                                    "Preview スコアシートプレビュー F5", "PanelBoxscorePreview ボックススコア F6",
                                    "AveragePreview チームアベレージ F7", "|", "Help ヘルプ F1", "|", "Exit "}));
}

// A view item and a toolbar button that must lead to the same page; page counts from 0 and is also
// the index into Containers.
struct PageRoute
{
    const char* viewItem;
    const char* toolbarKey;
    int page;
};

class PageRouteTest : public MainWindowTest, public ::testing::WithParamInterface<PageRoute>
{
};

TEST_P(PageRouteTest, MenuItemAndToolbarButtonShowTheirPageOnly)
{
    Item(GetParam().viewItem)->trigger();
    EXPECT_EQ(Tabs()->Tab(), GetParam().page);
    EXPECT_EQ(VisibleContainer(), GetParam().page);

    // Going back to page 0 first means that the button has to make the change itself. Otherwise
    // the page left by the menu item would satisfy the checks.
    Item("mnuViewRegist")->trigger();
    ASSERT_EQ(Tabs()->Tab(), 0);
    window->findChild<Toolbar*>(QStringLiteral("Toolbar"))->Button(QLatin1String(GetParam().toolbarKey))->trigger();
    EXPECT_EQ(Tabs()->Tab(), GetParam().page);
    EXPECT_EQ(VisibleContainer(), GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(SixPages, PageRouteTest,
                         ::testing::Values(PageRoute{"mnuViewRegist", "Regist", 0},
                                           PageRoute{"mnuViewGameRecord", "GameRecord", 1},
                                           PageRoute{"mnuViewJuarnal", "Journal", 2},
                                           PageRoute{"mnuViewPreview", "Preview", 3},
                                           PageRoute{"mnuViewBoxScorePreview", "PanelBoxscorePreview", 4},
                                           PageRoute{"mnuViewAveragePreview", "AveragePreview", 5}));

TEST_F(MainWindowTest, FunctionKeysChangePages)
{
    // The window is made active before keys are sent, because shortcuts are matched against the
    // active window.
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_F4);
    EXPECT_EQ(Tabs()->Tab(), 2);
    QTest::keyClick(window.get(), Qt::Key_F2);
    EXPECT_EQ(Tabs()->Tab(), 0);
}

// The scorer's focus sits on the console's controls most of the game.
TEST_F(MainWindowTest, FunctionKeysChangePagesFromTheConsolesControls)
{
    for (const char* name : {"grdPlayers_0", "grdPlayers_1", "cmdGameStart"}) {
        // The F2 at the end of a round leaves page 0 showing, so the next round has to return to
        // the console before it can focus a control there.
        Item("mnuViewGameRecord")->trigger();
        ASSERT_EQ(Tabs()->Tab(), 1);
        QWidget* target = Find<QWidget>(QLatin1String(name));
        // PlayersGrid is a wrapper, and the keyboard focus belongs to the grid inside it.
        if (auto* grid = qobject_cast<PlayersGrid*>(target))
            target = grid->Grid();
        target->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), target) << name << " gave it to "
                                                        << QApplication::focusWidget()->objectName().toStdString();
        // F2 is also the grid kit's editing key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        EXPECT_EQ(Tabs()->Tab(), 0) << name;
    }
}

TEST_F(MainWindowTest, CtrlTabMovesToTheNextPageFromTheTabs)
{
    QTabBar* bar = Tabs()->TabBar();
    QTest::keyClick(bar, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Tabs()->Tab(), 1);
    // Qt reports Tab with Shift held as Key_Backtab, so going back is tested with that key and
    // both modifiers.
    QTest::keyClick(bar, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Tabs()->Tab(), 0);
}

TEST_F(MainWindowTest, LeavingTheRegistrationPageWithABadRosterComesBack)
{
    // Done in the model while the registration page is showing; the check runs only when the page
    // is left.
    BreakRosterA();
    Item("mnuViewJuarnal")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(boxes.shown[0].text.isEmpty());
    // The refused change must be undone in the tab as well as in the container, or the two would
    // name different pages.
    EXPECT_EQ(Tabs()->Tab(), 0);
    EXPECT_EQ(VisibleContainer(), 0);
}

TEST_F(MainWindowTest, ChoosingTheShownPageDoesNothing)
{
    BreakRosterA();
    Item("mnuViewRegist")->trigger();
    // Called directly with the button's key, so the toolbar route to the same page is covered
    // along with the menu.
    window->Toolbar_ButtonClick(QStringLiteral("Regist"));
    EXPECT_TRUE(boxes.shown.empty()) << "no check without a page change";
}

TEST_F(MainWindowTest, UnknownToolbarKeyDoesNothing)
{
    // The keys are plain strings, so one that matches no button must be ignored and not fall
    // through to some page or to closing.
    window->Toolbar_ButtonClick(QStringLiteral("Nothing"));
    EXPECT_EQ(Tabs()->Tab(), 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, PracticeStartersAreOnCourtWhenTheConsoleOpens)
{
    // Takes the whole roster of team 1 off court, so the five players found in the grid can only
    // have been put there by opening the console in practice.
    for (int slot = 1; slot <= RosterSize; ++slot)
        game().Team(1).Player(slot).SetIsPlayIn(false);
    Item("mnuViewGameRecord")->trigger();
    FlexGrid* grid = Find<PlayersGrid>(QStringLiteral("grdPlayers_1"))->Grid();
    // Row 0 holds the uniform numbers and the column is the place on court, 1 to 5.
    for (int place = 1; place <= 5; ++place)
        EXPECT_EQ(grid->TextMatrix(0, place), game().Team(1).GameMember(place).UniformNumberString()) << place;
    // Both sides of the comparison above could be empty strings; this makes sure that a number is
    // really shown.
    EXPECT_FALSE(grid->TextMatrix(0, 1).isEmpty());
}

TEST_F(MainWindowTest, LeavingTheConsolePagePausesARunningClockOnly)
{
    Item("mnuViewGameRecord")->trigger();
    StartGame();
    // The move to another page pauses the clock. The caption of the pause button then offers to
    // restart it, and the clock stays paused on return until that button is pressed.
    Item("mnuViewJuarnal")->trigger();
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), QStringLiteral("時計再開"));

    Item("mnuViewGameRecord")->trigger();
    PauseButton();
    ASSERT_TRUE(window->IsClockRunning());
    // Hiding the window makes Qt send hide events to the console page as well. These must not be
    // taken for a page change, so the clock has to run on.
    window->hide();
    EXPECT_TRUE(window->IsClockRunning());
}

TEST_F(MainWindowTest, ClickingTheConsoleBackgroundHandsTheFocusToTheTabs)
{
    Item("mnuViewGameRecord")->trigger();
    QWidget* page = Find<QWidget>(QStringLiteral("picView_1"));
    // Focus on the page's empty background is passed on to the tab bar, where the keys for
    // changing tabs work.
    page->setFocus();
    EXPECT_TRUE(Tabs()->TabBar()->hasFocus() || QApplication::focusWidget() == Tabs()->TabBar());
}

TEST_F(MainWindowTest, GridEventsRefreshThatTeamsScoreAndGauge)
{
    Item("mnuViewGameRecord")->trigger();
    StartGame();
    // The model is changed without the grid, so nothing is displayed until the two signals below
    // are emitted by hand.
    game().Team(1).GameMember(1).TreePointShot();
    game().Team(1).GameMember(1).Foul(QStringLiteral("P"));
    auto* grid = Find<PlayersGrid>(QStringLiteral("grdPlayers_1"));
    emit grid->ChangeScore();
    emit grid->ChangeFoul();
    // A three-pointer and one foul for team 1 must give 3 and 1 there, while team 0 stays at 0 in
    // both displays.
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_1")), QStringLiteral("3"));
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("0"));
    EXPECT_EQ(Find<FoulGauge>(QStringLiteral("gauFoul_1"))->Value(), 1);
    EXPECT_EQ(Find<FoulGauge>(QStringLiteral("gauFoul_0"))->Value(), 0);
}

TEST_F(MainWindowTest, GridClicksDriveTheScoreBoardAndGaugeWhileTheClockTicksOn)
{
    ScriptedPopupMenu popups;
    // Installs the scripted popups for this test; declared after them, so it ends first and leaves
    // no pointer to a destroyed object.
    ScopedPopupMenuSeam popupScope(&popups);
    ShowConsolePage();
    StartGame();
    auto* grid = Find<PlayersGrid>(QStringLiteral("grdPlayers_0"));
    auto clickCell = [this, grid](int row, int col) {
        ClickTrackedCell(window.get(), QPoint(window->width() - 2, window->height() - 2), grid->Grid(), row, col);
    };

    // A made two-pointer, "no assist" chosen while two seconds tick by.
    popups.answers = {0};
    // The clock must keep counting while a popup is open: from 05:00, two seconds bring it to
    // 04:58.
    popups.whileOpen = [this] { clock.Seconds(2); };
    clickCell(PlayersGrid::RowTwoPointShot, 1);
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("2"));
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("04:58"));

    // A personal foul "P" (item 24 of the foul popup).
    popups.answers = {24};
    // Without this the callback would let two more seconds pass during the foul popup.
    popups.whileOpen = nullptr;
    clickCell(PlayersGrid::RowFoul, 1);
    EXPECT_EQ(Find<FoulGauge>(QStringLiteral("gauFoul_0"))->Value(), 1);
    EXPECT_EQ(Find<FoulGauge>(QStringLiteral("gauFoul_1"))->Value(), 0);
}

TEST_F(MainWindowTest, ClearResultEventReturnsToStandbyWithEmptyResults)
{
    ShowConsolePage();
    StartGame();
    game().Team(0).GameMember(1).TwoPointShot();
    // Calls the handler of the registration page's event directly. It has to reset the game and
    // the console together: period, score and buttons.
    window->PanelRegist_ClearResult();
    EXPECT_EQ(game().Quarter(), QuarterCode::Practice);
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("練習"));
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("0"));
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled());
    EXPECT_FALSE(ButtonNamed(QStringLiteral("cmdGamePause"))->isEnabled());
}

TEST_F(MainWindowTest, EveryRefreshMarksTheGameChanged)
{
    // Clears the mark first, so the refresh alone must set it. Nothing in the game changed, and
    // yet it counts as modified, so ClearDirty has no lasting effect if a refresh follows it.
    game().ClearDirty();
    window->RefreshPlayerGrids();
    EXPECT_TRUE(game().IsDirty());
}

TEST_F(MainWindowTest, ClosingPausesARunningClock)
{
    StartGame();
    // The started game has changes, so closing asks; No lets it close without saving.
    boxes.answers = {MessageResult::No};
    window->close();
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), QStringLiteral("時計再開"));
}

TEST_F(MainWindowTest, ClosingEndsARunningTimeOutCountdown)
{
    StartGame();
    // The game clock is paused before the time-out is called, so what closing has to stop is the
    // countdown.
    PauseButton();
    Click(QStringLiteral("cmdTimeOut_1"));
    boxes.answers = {MessageResult::No};
    window->close();
    EXPECT_FALSE(window->IsClockRunning());
}

TEST_F(MainWindowTest, HelpOpensTheFileBesideTheProgramOrSilentlyNothing)
{
    QStringList opened;
    // Replaces the launcher with one that records the path, so no viewer is opened and the calls
    // can be counted.
    InstallHelpLauncher([&opened](const QString& path) { opened << path; });
    const QString path = window->HelpFilePath();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/KRVX-HTMLHelp.html")));
    // The shipped help file lies there too: set it aside, never delete it.
    struct SetAside
    {
        QString path, aside = path + QStringLiteral(".aside");
        // The members are initialised in order of declaration, so aside is ready here. The comma
        // expression first removes a leftover copy, because QFile::rename does not overwrite, and
        // moved is then true only if there was a file to set aside.
        bool moved = (QFile::remove(aside), QFile::rename(path, aside));
        // Runs on an early return from a failed assertion too. The file made by the test has to go
        // first, or renaming the real one back would fail.
        ~SetAside()
        {
            QFile::remove(path);
            if (moved)
                QFile::rename(aside, path);
        }
    } shipped{path};
    // With no help file in place the command must not call the launcher, and the last check of the
    // test makes sure that no message appears either.
    Item("mnuHelpTOC")->trigger();
    EXPECT_TRUE(opened.isEmpty());

    // An empty file is enough, since what counts is that it exists.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Item("mnuHelpTOC")->trigger();
    window->Toolbar_ButtonClick(QStringLiteral("Help"));
    EXPECT_EQ(opened, (QStringList{path, path}));
    // The installed launcher refers to the local list opened, so it is taken out before the list
    // goes out of scope.
    InstallHelpLauncher({});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTest, VersionBoxIsModelessAndBroughtBackWhileOpen)
{
    Item("mnuHelpAbout")->trigger();
    // A QPointer turns null when its object is destroyed, which lets the test see the box
    // disappear after it is closed.
    QPointer<frmVersion> box = window->VersionBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Korvexのバージョン情報"));
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), ProgramVersionText());
    // Choosing the item again while the box is open must bring back the same box and not create a
    // second one.
    Item("mnuHelpAbout")->trigger();
    EXPECT_EQ(window->VersionBox(), box.data());

    QPushButton* close = box->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    QTest::mouseClick(close, Qt::LeftButton);
    // Closing only schedules the deletion, and no event loop is running here, so the deferred
    // delete has to be carried out by hand before the pointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
    // After the first box is gone the window must create a new one and not hold on to the old
    // pointer.
    Item("mnuHelpAbout")->trigger();
    EXPECT_NE(window->VersionBox(), nullptr);
    delete window->VersionBox();
}

} // namespace
