// One whole game as the scorer runs it through the main window alone:
// registration, the first period with every kind of entry, save, new and
// open, the two reports on screen and on paper, and the close.
#include "console/support/consolefixture.h"
#include "console/support/inkedpixels.h"
#include "console/support/pdfprinterseam.h"
#include "support/typing.h"

#include "console/recording/coachesgrid.h"
#include "console/recording/foulgauge.h"
#include "console/registration/panelregist.h"
#include "console/recording/playersgrid.h"
#include "console/previews/previewpanel.h"
#include "console/registration/registfields.h"
#include "model/journal.h"
#include "model/journaltopic.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "support/scriptedpopupmenu.h"
#include "platform/tabs.h"
#include "reports/rboxscorecommander.h"
#include "reports/scoresheetcommander.h"
#include "reports/support/sheetpage.h"
#include "pdftools.h"
#include "renderdir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// Stays at global scope because GoogleTest finds it by argument-dependent lookup through QString;
// inside the unnamed namespace below it would not be found. Failed comparisons then print the
// quoted text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using Answer = ScriptedPopupMenu::Answer;

// The two rosters as typed: number, position, name.
struct RosterLine {
    int number;
    const char* position;
    const char* name;
};
// Entries fill roster slots 1 to 8. Register also looks at slot 9 to see that it stays
// unregistered, so the roster needs at least one slot beyond this count.
constexpr int RosterLines = 8;
// Index 0 is roster slot 1. Team 0's uniform number is the slot plus 3 throughout, but team 1
// skips 11, so its slot 8 wears 12. Checks must therefore keep slot and number apart.
const RosterLine Rosters[2][RosterLines] = {
    {{4, "PG", "青木"}, {5, "SG", "石井"}, {6, "SF", "上田"}, {7, "PF", "江藤"},
     {8, "C", "大野"}, {9, "G-F", "加藤"}, {10, "C-F", "木村"}, {11, "PG", "工藤"}},
    {{4, "PG", "佐藤"}, {5, "SG", "清水"}, {6, "SF", "鈴木"}, {7, "PF", "瀬川"},
     {8, "C", "園田"}, {9, "SG", "田中"}, {10, "PF", "千葉"}, {12, "C", "土屋"}},
};
const char* const TeamNames[2] = {"東高", "西高"};
const char* const CoachNames[2][2] = {{"東山", "東川"}, {"西山", "西川"}};

// Items of the players grid's foul popup and of the coaches' popup.
constexpr int FoulP = 24, FoulP1 = 23, FoulP2 = 22, FoulU1 = 11;
constexpr int CoachC2 = 4;

// Each test gets a fresh fixture and replays the stages it needs: Register, then PlayFirstPeriod,
// then perhaps SaveNewOpen. A stage relies on the exact state left by the one before, so a changed
// entry shifts the scores, fouls and journal counts checked later, in the reports too. The seams
// inherited from the base (boxes, dialogs, sounds, clock) stand in for the user and the time.
class WholeGame : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The tests send real mouse and key events, so the window has to be on screen first. If
        // the wait times out, the fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // ------------------------------------------------------------ finding
    QAction* Item(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    // The object names differ only by an underscore: grdPlayers0 is the roster typed on the
    // registration page, grdPlayers_0 the grid that records play.
    FlexGrid* Roster(int t) const { return Find<FlexGrid>(QStringLiteral("grdPlayers%1").arg(t)); }
    PlayersGrid* Players(int t) const { return Find<PlayersGrid>(QStringLiteral("grdPlayers_%1").arg(t)); }
    // One grid serves both teams, so there is no team argument; row 4 is where team 1's coach
    // takes his fouls.
    FlexGrid* Coaches() const { return Find<CoachesGrid>(QStringLiteral("CoachesGrid1"))->Grid(); }
    FoulGauge* Gauge(int t) const { return Find<FoulGauge>(QStringLiteral("gauFoul_%1").arg(t)); }
    TabView* Pages() const { return Find<TabView>(QStringLiteral("tabView")); }
    TabView* JournalTabs() const { return Find<TabView>(QStringLiteral("tabJournal")); }
    FlexGrid* JournalGrid() const { return Find<FlexGrid>(QStringLiteral("grdJournal")); }
    Team& TeamOf(int t) const { return game().Team(t); }
    int Entries(int q = QuarterCode::First) const { return game().Journal().TopicCount(q); }
    // Journal entries are numbered from 1, so the count is also the last entry's number. Call this
    // only once something has been recorded; with an empty journal it would ask for entry 0.
    const JournalTopic& LastEntry() const { return game().Journal().Topic(QuarterCode::First, Entries()); }

    // ------------------------------------------------------------ input
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // The key goes to the window, not to the focused field, and carries Ctrl unless told
        // otherwise: Key(Qt::Key_N) is Ctrl+N.
        QTest::keyClick(window.get(), key, modifiers);
    }
    void ClickTab(TabView* tabs, int tab)
    {
        QTabBar* bar = tabs->TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        // A page change may be answered by checks, such as the roster check on leaving
        // registration, so the click alone does not prove that the tab changed.
        ASSERT_EQ(tabs->Tab(), tab);
    }
    void ClickConsoleCell(FlexGrid* grid, int row, int col)
    {
        ClickTrackedCell(window.get(), QPoint(2, window->height() - 2), grid, row, col);
    }
    // The row picks the statistic and the column the player's place on the court, 1 to 5. A place
    // is not a roster slot: after a substitution the same column records for another player.
    void Record(int t, int row, int place) { ClickConsoleCell(Players(t)->Grid(), row, place); }
    void RecordWith(int t, int row, int place, const Answer& item)
    {
        // The answer is queued before the click because the popup is answered while the click is
        // being handled. An answer left in the queue means that no popup took it, and the next
        // popup would get it by mistake.
        menus.answers.push_back(item);
        Record(t, row, place);
        EXPECT_TRUE(menus.answers.empty()) << "the popup opened";
    }
    void Foul(int t, int place, int item) { RecordWith(t, PlayersGrid::RowFoul, place, item); }
    void ChooseFromButton(const QString& button, const Answer& item)
    {
        menus.answers.push_back(item);
        Click(button);
        EXPECT_TRUE(menus.answers.empty()) << button.toStdString();
    }
    // The clock runs for that many seconds; the shot clock is reset before it sounds.
    void Play(int seconds)
    {
        // Steps of at most 20 seconds stay below the 24-second shot clock that Register chooses.
        // Play(45) runs 20, 20 and 5 seconds with a reset after each, so the next call starts with
        // a full shot clock. Zero or a negative count does nothing.
        while (seconds > 0) {
            const int step = std::min(seconds, 20);
            clock.Seconds(step);
            seconds -= step;
            Click(QStringLiteral("cmd24Reset"));
        }
    }
    int GameClock() const { return Spinner(QStringLiteral("vsGameTime"))->Value(); }

    // ------------------------------------------------------------ what the scorer reads
    // What the scorer reads, with the date, the options, the selectors, the
    // gauges and the journal of each period tab by tab.
    std::map<QString, QString> Displays()
    {
        // The result maps a display's name to its text, so two snapshots can be compared entry by
        // entry without knowing what the values should be.
        std::map<QString, QString> shown = ShownTexts();
        // The journal grid shows one period at a time: each is read below.
        for (auto it = shown.begin(); it != shown.end();)
            it = it->first.contains(QLatin1String("/grdJournal[")) ? shown.erase(it) : std::next(it);
        // ShownTexts is supplemented by hand from here on, one kind of control after the other.
        shown[QStringLiteral("dtpTournamentDate")] = Find<RegistDatePicker>(QStringLiteral("dtpTournamentDate"))->text();
        // The parent's name is part of the key, which keeps options of the same name in different
        // groups from overwriting each other.
        for (QRadioButton* option : window->findChildren<QRadioButton*>())
            shown[QStringLiteral("%1/%2").arg(option->parent()->objectName(), option->objectName())] =
                option->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        for (QComboBox* selector : window->findChildren<QComboBox*>())
            shown[selector->objectName()] = selector->currentText();
        for (int t = 0; t < 2; ++t)
            shown[QStringLiteral("gauFoul_%1").arg(t)] = QStringLiteral("%1/%2").arg(Gauge(t)->Value()).arg(Gauge(t)->Max());
        // Tab, row and column all go into the key, so a journal that lost a row shows up as a
        // missing key and one that gained a row as a larger map.
        for (int tab = 0; tab < JournalTabs()->TabCount(); ++tab) {
            JournalTabs()->SetTab(tab);
            for (int row = 0; row < JournalGrid()->Rows(); ++row) {
                for (int col = 0; col < JournalGrid()->Cols(); ++col)
                    shown[QStringLiteral("journal%1[%2,%3]").arg(tab).arg(row).arg(col)] = JournalGrid()->TextMatrix(row, col);
            }
        }
        // Reading the tabs moves the selection, so it is put on the first period again and every
        // snapshot leaves the window in the same state.
        JournalTabs()->SetTab(QuarterCode::First);
        return shown;
    }

    QByteArray Bytes(const QString& path) const
    {
        // Opened without text mode, so line endings are compared as they stand in the file. A file
        // that cannot be opened records a failure and yields no bytes.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // ------------------------------------------------------------ the game
    void Register();
    void PlayFirstPeriod();
    void SaveNewOpen();

    // The order of these members matters: gamePath is built from dir, and menuScope holds the
    // address of menus. Destruction runs backwards, so the popup seam is gone before the script it
    // points to, and the folder is removed last of them.
    QTemporaryDir dir;
    QString gamePath = dir.filePath(QStringLiteral("決勝.txt"));
    ScriptedPopupMenu menus;
    ScopedPopupMenuSeam menuScope{&menus};
    // The minute of the period each team's time-out was charged in, as the
    // game clock read it.
    int timeOutMinute[2] = {0, 0};
};

void WholeGame::Register()
{
    // A fresh game; nothing of the demonstration is kept.
    boxes.answers = {MessageResult::No};
    // The demonstration game counts as changed, so Ctrl+N asks about saving exactly once and the
    // queued No discards it.
    Key(Qt::Key_N);
    ASSERT_EQ(boxes.shown.size(), 1u) << "the save question";
    boxes.answers.clear();
    // Emptied so that later checks for an empty list speak only of boxes shown after this point.
    boxes.shown.clear();
    ASSERT_EQ(Pages()->Tab(), 0);
    ASSERT_TRUE(TeamOf(0).Name().isEmpty());

    TypeInto(QStringLiteral("txtTournamentTitle"), QStringLiteral("市民大会"));
    TypeInto(QStringLiteral("txtTournamentNo"), QStringLiteral("A12"));
    auto* date = Find<RegistDatePicker>(QStringLiteral("dtpTournamentDate"));
    date->setFocus(Qt::TabFocusReason);
    // Each section is selected before it is typed, so the result does not depend on the order in
    // which the date format shows year, month and day.
    date->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(date, QStringLiteral("2026"));
    date->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(date, QStringLiteral("12"));
    date->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(date, QStringLiteral("19"));
    TypeInto(QStringLiteral("txtTournamentTimeString"), QStringLiteral("10:30"));
    TypeInto(QStringLiteral("txtTournamentPlace"), QStringLiteral("中央体育館"));
    // These two options give six-minute periods and a 24-second shot clock, as checked below. The
    // starting readings 06:00 and 00:24, the 20-second steps of Play and the minute worked out for
    // the time-outs all rest on them.
    ClickOption(QStringLiteral("optQuarterMinutes_1"));
    ClickOption(QStringLiteral("optShotClockSecond_0"));

    for (int t = 0; t < 2; ++t) {
        TypeInto(QStringLiteral("txtTeamName_%1").arg(t), QString::fromUtf8(TeamNames[t]));
        TypeInto(QStringLiteral("txtCoach_%1").arg(t), QString::fromUtf8(CoachNames[t][0]));
        TypeInto(QStringLiteral("txtACoach_%1").arg(t), QString::fromUtf8(CoachNames[t][1]));
        // Grid rows count from 1 because row 0 is the heading, while the Rosters table counts from
        // 0; hence r - 1.
        for (int r = 1; r <= RosterLines; ++r) {
            const RosterLine& line = Rosters[t][r - 1];
            ASSERT_NO_FATAL_FAILURE(TypeIntoGridCell(Roster(t), r, 1, QString::number(line.number)));
            // Positions are plain ASCII, so Latin-1 will do. The names are UTF-8 and would come
            // out garbled that way.
            ASSERT_NO_FATAL_FAILURE(TypeIntoGridCell(Roster(t), r, 2, QLatin1String(line.position)));
            ASSERT_NO_FATAL_FAILURE(TypeIntoGridCell(Roster(t), r, 3, QString::fromUtf8(line.name)));
        }
        // Column 4 marks the captain and column 5 the starters: slot 1 leads the team and slots 1
        // to 5 begin on the court. Places 1 to 5 therefore match slots 1 to 5 until the first
        // substitution.
        ClickGridCell(Roster(t), 1, 4);
        for (int r = 1; r <= 5; ++r)
            ClickGridCell(Roster(t), r, 5);
    }
    // Fields are written to the game when the focus leaves them, so the focus moves on before the
    // model is read.
    Find<QLineEdit>(QStringLiteral("txtTournamentTitle"))->setFocus(Qt::TabFocusReason);

    EXPECT_EQ(game().TournamentTitle(), QStringLiteral("市民大会"));
    EXPECT_EQ(game().TournamentNo(), QStringLiteral("A12"));
    EXPECT_EQ(game().TournamentDate(), QDate(2026, 12, 19));
    EXPECT_EQ(game().TournamentTimeString(), QStringLiteral("10:30"));
    EXPECT_EQ(game().TournamentPlace(), QStringLiteral("中央体育館"));
    EXPECT_EQ(game().Setting().QuarterMinutes(), 6);
    EXPECT_EQ(game().Setting().ShotClockSecond(), 24);
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(TeamOf(t).Name(), QString::fromUtf8(TeamNames[t]));
        EXPECT_EQ(Text(QStringLiteral("lblTeamName_%1").arg(t)), QString::fromUtf8(TeamNames[t]));
        EXPECT_EQ(TeamOf(t).Coach().Name(), QString::fromUtf8(CoachNames[t][0]));
        EXPECT_EQ(TeamOf(t).ACoach().Name(), QString::fromUtf8(CoachNames[t][1]));
        EXPECT_EQ(TeamOf(t).CaptainIndex(), 1);
        for (int r = 1; r <= RosterLines; ++r) {
            const Player& player = TeamOf(t).Player(r);
            EXPECT_EQ(player.UniformNumber(), Rosters[t][r - 1].number) << r;
            EXPECT_EQ(player.Position(), QLatin1String(Rosters[t][r - 1].position)) << r;
            EXPECT_EQ(player.Name(), QString::fromUtf8(Rosters[t][r - 1].name)) << r;
            EXPECT_EQ(player.IsStartingMember(), r <= 5) << r;
        }
        // The slot after the last typed line shows that typing filled no row too many.
        EXPECT_FALSE(TeamOf(t).Player(RosterLines + 1).IsRegisted());
    }

    // Leaving the page checks the rosters; they pass.
    ClickTab(Pages(), 1);
    EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown[0].text.toStdString());
}

void WholeGame::PlayFirstPeriod()
{
    StartGame();
    ASSERT_EQ(game().Quarter(), QuarterCode::First);
    ASSERT_TRUE(window->IsClockRunning());
    // The clocks must start from the options chosen at registration.
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("06:00"));
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:24"));
    Play(15);

    // Shots of each kind, the made field goals with their assist popup.
    Record(0, PlayersGrid::RowTwoPointShotT, 1);
    // A row ending in T counts the attempt and the row without it the made shot, so a basket takes
    // both clicks. In the assist popup the item is the place plus one: 3 credits place 2, 2
    // credits place 1, and 0 credits nobody.
    RecordWith(0, PlayersGrid::RowTwoPointShot, 1, 3);   // assist: place 2
    Play(12);
    Record(0, PlayersGrid::RowTreePointShotT, 3);
    RecordWith(0, PlayersGrid::RowTreePointShot, 3, 0);  // no assist
    Record(1, PlayersGrid::RowTwoPointShotT, 2);
    Play(9);
    RecordWith(1, PlayersGrid::RowTwoPointShot, 2, 2);   // assist: place 1
    Record(1, PlayersGrid::RowFreeThrowT, 1);
    Record(1, PlayersGrid::RowFreeThrow, 1);
    Record(1, PlayersGrid::RowFreeThrowT, 1);
    // Three popups so far, one for each made field goal; neither the attempts nor the free throws
    // have added any.
    EXPECT_EQ(menus.shown.size(), 3) << "a free throw opens no popup";
    // Misses: an attempt alone.
    Record(0, PlayersGrid::RowTwoPointShotT, 2);
    Record(1, PlayersGrid::RowTreePointShotT, 3);
    Play(20);
    Record(0, PlayersGrid::RowOffRebound, 4);
    Record(1, PlayersGrid::RowDefRebound, 5);
    Record(1, PlayersGrid::RowSteel, 3);
    Record(0, PlayersGrid::RowTurnOver, 2);
    Record(0, PlayersGrid::RowBlockShot, 5);
    // Team 0 has a two and a three, 2 + 3 = 5. Team 1 has a two and one free throw, 2 + 1 = 3; its
    // second free throw was only an attempt.
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("5"));
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_1")), QStringLiteral("3"));

    // Team A's place 4 fouls out; the foul gauge follows.
    Foul(0, 4, FoulP);
    Play(30);
    Foul(0, 4, FoulP1);
    Foul(1, 3, FoulP);
    Play(25);
    Foul(0, 4, FoulU1);
    Foul(0, 4, FoulP2);
    // Four fouls of different kinds, P, P1, U1 and P2, each count once for the team. The next one
    // is the fifth and puts the player out.
    EXPECT_EQ(Gauge(0)->Value(), 4);
    Foul(0, 4, FoulP);
    EXPECT_TRUE(TeamOf(0).Player(4).IsThownOut());
    EXPECT_EQ(Gauge(0)->Value(), 5);
    EXPECT_EQ(Gauge(1)->Value(), 1);
    EXPECT_EQ(Players(0)->Grid()->TextMatrix(PlayersGrid::RowFoul, 4), QStringLiteral("5"));

    // The defence each team starts to play, chosen from its selector.
    for (int t = 0; t < 2; ++t) {
        auto* selector = Find<QComboBox>(QStringLiteral("CmbDeffenceStyle_%1").arg(t));
        selector->setFocus(Qt::TabFocusReason);
        // Each Down key moves the selection by one item as a user's key would, five steps for team
        // 0 and one for team 1.
        for (int i = 0; i < (t == 0 ? 5 : 1); ++i)
            QTest::keyClick(selector, Qt::Key_Down);
    }
    // Choosing a defence is a journal entry of its own, so it counts in Entries() and is saved
    // with the rest.
    EXPECT_EQ(LastEntry().TopicType(), TopicTypeCode::Deffence);
    Play(40);

    // The clock stops: substitutions, a time-out each with its countdown.
    PauseButton();
    ASSERT_FALSE(window->IsClockRunning());
    // The item is the roster slot plus one: 7 brings in slot 6, and 8 below brings in slot 7.
    RecordWith(0, PlayersGrid::RowChange, 4, 7);  // slot 6, number 9, comes in for the fouled-out 7
    // GameMember counts places on the court, Player counts roster slots. Place 4 now holds slot 6,
    // while the five fouls stay with Player(4), which is where the closing checks look for them.
    EXPECT_EQ(TeamOf(0).GameMember(4).UniformNumber(), 9);
    EXPECT_EQ(Players(0)->Grid()->TextMatrix(0, 4), QStringLiteral("9"));
    RecordWith(1, PlayersGrid::RowChange, 2, 8);  // slot 7, number 10, for number 5
    EXPECT_EQ(TeamOf(1).GameMember(2).UniformNumber(), 10);
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        // Cleared for each team, so the second time-out must make its own sounds and cannot pass
        // on those of the first.
        sounds.names.clear();
        // Whole minutes left, taken from the six of the period. With 209 seconds left, 209 / 60 is
        // 3 and the result is minute 3; with exactly 180 left it is still 3, with 179 it is 4.
        // Read before the button is pressed, and kept for the score sheet check.
        timeOutMinute[t] = 6 - GameClock() / 60;
        Click(QStringLiteral("cmdTimeOut_%1").arg(t));
        EXPECT_EQ(TeamOf(t).TimeOutted(1), 1);
        EXPECT_TRUE(window->TimeOutState().Active);
        // A time-out lasts 60 seconds: after 50 the label reads 00:10, and after 10 more the
        // countdown ends and the label returns to its full 01:00.
        clock.Seconds(50);
        EXPECT_EQ(Text(QStringLiteral("lblTimeOut_%1").arg(t)), QStringLiteral("00:10"));
        clock.Seconds(10);
        EXPECT_FALSE(window->TimeOutState().Active);
        EXPECT_EQ(Text(QStringLiteral("lblTimeOut_%1").arg(t)), QStringLiteral("01:00"));
        EXPECT_TRUE(sounds.names.contains(QStringLiteral("watch")));
        EXPECT_TRUE(sounds.names.contains(QStringLiteral("Busy")));
        // Because the game clock stands still through both countdowns, both teams are charged in
        // the same minute.
        EXPECT_FALSE(window->IsClockRunning()) << "the game clock stayed stopped";
    }
    PauseButton();
    Play(20);

    // A coach's foul, a fighting foul from the bench (the bench's B2 follows), a turnover-point shot.
    menus.answers.push_back(CoachC2);
    // In this grid the column is the number of the coach's foul, so the foul lands in column 1 and
    // is read back as FoulType(1).
    ClickConsoleCell(Coaches(), 4, 1);
    EXPECT_EQ(TeamOf(1).Coach().FoulType(1), QStringLiteral("C2"));
    ChooseFromButton(QStringLiteral("CmdFFoul_1"), 9);  // slot 8, number 12
    EXPECT_TRUE(TeamOf(1).Player(8).IsThownOut());
    // One choice writes two fouls: the player on the bench is put out and his coach receives B2 as
    // his second foul, after the C2 above.
    EXPECT_EQ(TeamOf(1).Coach().FoulType(2), QStringLiteral("B2"));
    EXPECT_EQ(Coaches()->TextMatrix(4, 2), QStringLiteral("B2"));
    Play(30);
    // This single choice counts an attempt and a made three for place 1 and also adds to the
    // points after turnovers. With the earlier two the player has 5 points and two field goals
    // from two attempts, which the box score shows as 2-2.
    ChooseFromButton(QStringLiteral("cmdTOP1"), Answer(QStringLiteral("mnuTOP1Three"), 8));  // place 1
    EXPECT_EQ(game().TeamATurnOverPoint(), 3);

    // A wrong click taken back at once, another deleted later from the journal.
    const int before = Entries();
    Record(1, PlayersGrid::RowBlockShot, 4);
    Click(QStringLiteral("cmdUndo"));
    // Undo must take back both the journal entry and the statistic counted from it; the next line
    // looks at the second.
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(TeamOf(1).GameMember(4).BlockShotCount(), 0);
    Record(1, PlayersGrid::RowSteel, 5);
    // Taken right after the wrong click, the count is that entry's number. The rebound recorded
    // next comes after it, so the later deletion hits an entry in the middle and not the last one.
    const int wrong = Entries();
    Record(0, PlayersGrid::RowDefRebound, 1);
    Play(20);

    ClickTab(Pages(), 2);
    EXPECT_FALSE(window->IsClockRunning()) << "leaving the console page pauses the clock";
    ClickTab(JournalTabs(), 1);
    // One heading row stands above the entries, so the row index in this grid equals the entry
    // number.
    ASSERT_EQ(JournalGrid()->Rows(), Entries() + 1);
    QTest::mouseClick(JournalGrid()->viewport(), Qt::LeftButton, {}, JournalGrid()->CellCenter(wrong, 4));
    Click(QStringLiteral("cmdDeleteJournal"));
    // If the steal was entry 40, the rebound made it 41 entries, and deleting one leaves 40, which
    // is the number held in wrong.
    EXPECT_EQ(Entries(), wrong);
    EXPECT_EQ(TeamOf(1).GameMember(5).SteelCount(), 0);
    EXPECT_EQ(JournalGrid()->Rows(), Entries() + 1);
    ClickTab(Pages(), 1);
    PauseButton();

    // To the end of the period: the five-second wait, then the second period.
    Play(GameClock() - 10);
    // Only the last ten seconds may supply the buzzer looked for below.
    sounds.names.clear();
    clock.Seconds(10);
    EXPECT_TRUE(sounds.names.contains(QStringLiteral("Buzzer2")));
    // The wait is counted in rounds, and 50 of them make up the five seconds; the period must not
    // change before they have passed.
    EXPECT_GE(clock.waitRounds, 50);
    EXPECT_EQ(game().Quarter(), QuarterCode::Second);
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("2nd"));
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("06:00"));
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled());
    EXPECT_FALSE(window->IsClockRunning());

    // What the period left.
    EXPECT_EQ(TeamOf(0).QuarterScore(1), 8);
    EXPECT_EQ(TeamOf(1).QuarterScore(1), 3);
    // 2 + 3 from the shots and 3 from the turnover shot make 8.
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("8"));
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_1")), QStringLiteral("3"));
    EXPECT_EQ(TeamOf(0).QuarterFoulCount(1), 5);
    // Team 1's two are the personal foul of place 3 and the coach's C2.
    EXPECT_EQ(TeamOf(1).QuarterFoulCount(1), 2) << "the coach's C2 is a team foul, the bench's B2 none";
    EXPECT_EQ(TeamOf(0).Player(1).TotalScore(), 5);
    EXPECT_EQ(TeamOf(0).Player(3).TotalScore(), 3);
    EXPECT_EQ(TeamOf(0).Player(2).AssistCount(), 1);
    EXPECT_EQ(TeamOf(1).Player(1).AssistCount(), 1);
    EXPECT_EQ(TeamOf(1).Player(2).TotalScore(), 2);
    EXPECT_EQ(TeamOf(1).Player(1).TotalScore(), 1);
    EXPECT_EQ(TeamOf(1).Player(1).FreeThrowTCount(), 2);
    EXPECT_EQ(TeamOf(0).Player(2).TwoPointShotTCount(), 1);
    // An attempt without the second click stays a miss: one tried, none made.
    EXPECT_EQ(TeamOf(0).Player(2).TwoPointShotCount(), 0);
    EXPECT_EQ(TeamOf(1).Player(3).TreePointShotTCount(), 1);
    EXPECT_EQ(TeamOf(0).Player(4).FoulCount(), 5);
    EXPECT_EQ(TeamOf(1).Player(3).FoulCount(), 1);
    EXPECT_EQ(TeamOf(1).Player(8).FoulType(1), QStringLiteral("F"));
    // Slot 1 started and was never replaced, so he is credited with all six minutes. The time-outs
    // add nothing, since the game clock was stopped.
    EXPECT_EQ(TeamOf(0).Player(1).PlayTime(), QStringLiteral("0:06:00"));
    EXPECT_EQ(errors.texts, QStringList());
}

void WholeGame::SaveNewOpen()
{
    dialogs.answers = {gamePath};
    Key(Qt::Key_S);
    // The game has no file yet, so Ctrl+S has to ask for a name. The answer is queued first
    // because the dialog is answered during the key press.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.back().kind, FileDialogKind::Save);
    ASSERT_TRUE(QFileInfo::exists(gamePath));
    // A save writes two files: the journal goes beside the game, with .Journal put before the
    // extension.
    const QString journalPath = dir.filePath(QStringLiteral("決勝.Journal.txt"));
    ASSERT_TRUE(QFileInfo::exists(journalPath));
    const QByteArray savedGame = Bytes(gamePath);
    const QByteArray savedJournal = Bytes(journalPath);
    // Left beside the pictures, for opening in the program by hand.
    for (const QString& name : {QStringLiteral("wholegame.txt"), QStringLiteral("wholegame.Journal.txt")})
        QFile::remove(QDir(RenderDir()).filePath(name));
    // QFile::copy does not overwrite an existing file, which is why the copies of an earlier run
    // are removed first.
    QFile::copy(gamePath, QDir(RenderDir()).filePath(QStringLiteral("wholegame.txt")));
    QFile::copy(journalPath, QDir(RenderDir()).filePath(QStringLiteral("wholegame.Journal.txt")));
    // Taken on the console page, where PlayFirstPeriod ends. The second snapshot is taken on the
    // same page, so differences come from the game and not from the page on show.
    const auto before = Displays();

    Key(Qt::Key_N);
    EXPECT_TRUE(boxes.shown.empty()) << "nothing changed since the save";
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("0"));
    EXPECT_TRUE(TeamOf(0).Name().isEmpty());

    // The new game's fields were written as the focus left them: it may ask.
    boxes.answers = {MessageResult::No};
    dialogs.answers = {gamePath};
    Key(Qt::Key_O);
    // Whether the question came or not, a left-over answer must not reach a later box, and a
    // question that did come must not count among the boxes reported below.
    boxes.answers.clear();
    boxes.shown.clear();
    EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(game().FullName(), gamePath);
    // Leaving the registration page runs the roster check on the opened game; any box it shows is
    // reported as a failure.
    ClickTab(Pages(), 1);
    for (const auto& box : boxes.shown)
        ADD_FAILURE() << box.text.toStdString();
    const auto after = Displays();
    // Every display known before must be there again with the same text. The size comparison after
    // the loop catches displays that exist only afterwards.
    for (const auto& [name, text] : before) {
        auto found = after.find(name);
        ASSERT_NE(found, after.end()) << name.toStdString();
        EXPECT_EQ(found->second, text) << name.toStdString();
    }
    EXPECT_EQ(after.size(), before.size());

    // Saved once more elsewhere under the same name: the same bytes.
    QTemporaryDir again;
    const QString second = again.filePath(QStringLiteral("決勝.txt"));
    dialogs.answers = {second};
    Item("mnuFileSaveAs")->trigger();
    // Saving, opening and saving again must lose nothing, including data that no display shows.
    EXPECT_EQ(Bytes(second), savedGame);
    EXPECT_EQ(Bytes(again.filePath(QStringLiteral("決勝.Journal.txt"))), savedJournal);
}

TEST_F(WholeGame, RegisteredAndPlayedThroughTheFirstPeriod)
{
    // A failed ASSERT inside a stage leaves only that stage. This wrapper ends the test as well,
    // so no later stage plays on from a half-made game.
    ASSERT_NO_FATAL_FAILURE(Register());
    ASSERT_NO_FATAL_FAILURE(PlayFirstPeriod());
    window->grab().save(QDir(RenderDir()).filePath(QStringLiteral("wholegame-console.png")));
}

TEST_F(WholeGame, SavedNewAndOpenedShowsEveryDisplayAgainAndSavesTheSameBytes)
{
    ASSERT_NO_FATAL_FAILURE(Register());
    ASSERT_NO_FATAL_FAILURE(PlayFirstPeriod());
    ASSERT_NO_FATAL_FAILURE(SaveNewOpen());
}

// ---------------------------------------------------------------- the reports

// The page's texts as the reports draw them for the current game, with the
// preview's margins (page centimetres).
float ScoreRowTop(int period) { return 1.0f + 0.42f * float(period - 1); }
// Slot 1 is row 4 of the block and slot 8 is row 11.
int SheetRow(int slot) { return slot + 3; }
QString LeftText(const SheetPage& page, int team, int column, int row)
{
    const BlockCell cell = LeftCell(team, column, row);
    // An empty result stands for a cell in which nothing was drawn.
    const auto texts = page.TextsIn(cell.left, cell.top, cell.right, cell.bottom);
    // A fouled-out row is drawn twice, black and then red.
    return texts.empty() ? QString() : texts.front().text;
}
// Counts only lines that change in both directions. The horizontal and vertical edges of the boxes
// lie in the same area and must not be taken for strokes of a cross.
int Diagonals(const SheetPage& page, float left, float top, float right, float bottom)
{
    int count = 0;
    for (const SurfaceOp& line : page.LinesIn(left, top, right, bottom))
        count += line.x1 != line.x2 && line.y1 != line.y2;
    return count;
}
constexpr float BoxTableTop[2] = {0.4f, 14.15f};
QString BoxCell(const SheetPage& page, int team, int slot, float from, float to)
{
    // Player rows begin 1.8 below the table's top and are 0.6 high. For team 1, slot 8, that gives
    // 14.15 + 1.8 + 0.6 * 7 = 20.15, and the cell ends at 20.75.
    const float top = BoxTableTop[team] + 1.8f + 0.6f * float(slot - 1);
    const auto texts = page.TextsIn(from, top, to, top + 0.6f);
    return texts.empty() ? QString() : texts.front().text;
}
bool Drawn(const SheetPage& page, const QString& text)
{
    // The whole text must match, but its position is not looked at; where the place matters, use
    // BoxCell or TextIn.
    for (const SurfaceOp& op : page.surface.Ops())
        if (op.kind == SurfaceOp::Kind::Text && op.text == text)
            return true;
    return false;
}
void ExpectOneA4Page(const QString& pdf)
{
    // The size is checked even without the PDF tools, so an empty or absent print fails on every
    // machine.
    ASSERT_GT(QFileInfo(pdf).size(), 0) << pdf.toStdString();
    if (!HavePdfTools())
        return; // the test is marked skipped at its end
    const QString info = PdfInfo(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
}

TEST_F(WholeGame, PreviewedWithTheGamesFiguresPrintedOnOneA4PageEachAndClosed)
{
    ASSERT_NO_FATAL_FAILURE(Register());
    ASSERT_NO_FATAL_FAILURE(PlayFirstPeriod());

    // On screen: each preview page draws its report when it is shown.
    ClickTab(Pages(), 3);
    auto* sheetPreview = Find<PreviewPanel>(QStringLiteral("PanelPreview"));
    ASSERT_TRUE(sheetPreview->isVisible());
    // A page with only a few stray marks would not reach this count; it shows that the report was
    // drawn, while the figures are checked separately below.
    EXPECT_GT(InkedPixels(sheetPreview->Canvas()->Image()), 1000);
    window->grab().save(QDir(RenderDir()).filePath(QStringLiteral("wholegame-scoresheet.png")));
    ClickTab(Pages(), 4);
    auto* boxPreview = Find<PreviewPanel>(QStringLiteral("PanelBoxscorePreview"));
    ASSERT_TRUE(boxPreview->isVisible());
    EXPECT_GT(InkedPixels(boxPreview->Canvas()->Image()), 1000);
    window->grab().save(QDir(RenderDir()).filePath(QStringLiteral("wholegame-boxscore.png")));

    // The score sheet's figures against the game.
    SheetPage sheet;
    RScoreSheetCommander sheetReport;
    // The report takes its figures from the game here, so Init comes after the play and before
    // Run.
    sheetReport.Init(game());
    sheet.Run(sheetReport);
    EXPECT_EQ(sheet.TextIn(9.5f, ScoreRowTop(1), 10.9f, ScoreRowTop(1) + 0.42f), QStringLiteral("8"));
    EXPECT_EQ(sheet.TextIn(11.2f, ScoreRowTop(1), 11.8f, ScoreRowTop(1) + 0.42f).trimmed(), QStringLiteral("3"));
    EXPECT_EQ(sheet.TextIn(7.0f, 2.5f, 9.0f, 3.1f), QStringLiteral("得点8"));
    EXPECT_EQ(sheet.TextIn(13.5f, 2.5f, 15.4f, 3.1f), QStringLiteral("得点3"));
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        for (int slot = 1; slot <= RosterLines; ++slot) {
            const Player& player = TeamOf(t).Player(slot);
            // Row and column address a cell of the team's block: column 13 holds the points and
            // column 20 the fouls.
            EXPECT_EQ(LeftText(sheet, t, 13, SheetRow(slot)), QString::number(player.TotalScore())) << slot;
            EXPECT_EQ(LeftText(sheet, t, 20, SheetRow(slot)), QString::number(player.FoulCount())) << slot;
        }
        // Team fouls of the first period: one cross (two strokes) per foul, four boxes.
        const float top = TeamBlockTop(t) + 0.4f * 5;
        // Five fouls of team 0 are capped at four boxes and give 8 strokes; two of team 1 give 4.
        EXPECT_EQ(Diagonals(sheet, 11.65f, top, 12.05f, top + 1.6f), 2 * std::min(TeamOf(t).QuarterFoulCount(1), 4));
        // The time-out's minute in its first box; the second stays empty.
        const BlockCell first = RightCell(t, 1, 2);
        EXPECT_EQ(sheet.TextIn(first.left, first.top, first.right, first.bottom),
                  QString::number(TeamOf(t).AnElapsedTime(1)));
        // The sheet is compared with the model above and the model with the clock reading here, so
        // a wrong minute in both sheet and model is still noticed.
        EXPECT_EQ(TeamOf(t).AnElapsedTime(1), timeOutMinute[t]);
        const BlockCell second = RightCell(t, 2, 2);
        EXPECT_EQ(sheet.TextIn(second.left, second.top, second.right, second.bottom), QString());
    }

    // The box score's.
    SheetPage box;
    RBoxscoreCommander boxReport;
    boxReport.Init(game());
    box.Run(boxReport);
    EXPECT_TRUE(Drawn(box, QStringLiteral("東高 8")));
    EXPECT_TRUE(Drawn(box, QStringLiteral("西高 3")));
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        for (int slot = 1; slot <= RosterLines; ++slot) {
            const Player& player = TeamOf(t).Player(slot);
            // The row follows from the slot; the last two arguments are the left and right edges
            // of the column, here the points and on the next line the fouls.
            EXPECT_EQ(BoxCell(box, t, slot, 18.746f, 19.57f), QString::number(player.TotalScore())) << slot;
            EXPECT_EQ(BoxCell(box, t, slot, 15.45f, 16.274f), QString::number(player.FoulCount())) << slot;
        }
    }
    // Field goals made-attempted: a miss counts as an attempt only.
    EXPECT_EQ(BoxCell(box, 0, 1, 5.974f, 7.519f), QStringLiteral("2-2"));
    EXPECT_EQ(BoxCell(box, 0, 2, 5.974f, 7.519f), QStringLiteral("0-1"));
    EXPECT_EQ(BoxCell(box, 1, 3, 5.974f, 7.519f), QStringLiteral("0-1"));
    // Free throws are read the same way: one made of two tried.
    EXPECT_EQ(BoxCell(box, 1, 1, 10.609f, 12.154f), QStringLiteral("1-2"));
    EXPECT_TRUE(Drawn(box, QString::number(game().TeamATurnOverPoint()))) << "points after turnovers";

    // On paper: Ctrl+P the score sheet, Ctrl+L the box score, one A4 page each.
    const QString sheetPdf = dir.filePath(QStringLiteral("scoresheet.pdf"));
    const QString boxPdf = dir.filePath(QStringLiteral("boxscore.pdf"));
    {
        // The inner block ends the seam and the printer before the file is read, and gives the
        // second report a printer and a file of its own.
        PdfPrinterSeam printer(sheetPdf);
        ScopedPrinterSeam printerScope(&printer);
        Key(Qt::Key_P);
        EXPECT_EQ(printer.made, 1);
    }
    {
        PdfPrinterSeam printer(boxPdf);
        ScopedPrinterSeam printerScope(&printer);
        Key(Qt::Key_L);
        EXPECT_EQ(printer.made, 1);
    }
    ExpectOneA4Page(sheetPdf);
    ExpectOneA4Page(boxPdf);
    // Printing must ask nothing. It also means that the one box counted after the close is the
    // save question.
    EXPECT_TRUE(boxes.shown.empty());

    // Closing asks to save the unsaved game; nothing keeps running after No.
    boxes.answers = {MessageResult::No};
    window->close();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("への変更を保存しますか？"))) << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(clock.IsEnabled());
    EXPECT_FALSE(window->TimeOutState().Active);
    // Hidden windows are listed too, so each is tested for visibility; a preview or message window
    // left open would show here.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
    EXPECT_TRUE(errors.texts.isEmpty());
    // GTEST_SKIP leaves the test at once, so it stands last, after every check that needs no PDF
    // tools has run.
    if (!HavePdfTools())
        GTEST_SKIP() << "poppler-utils are not installed: the printed pages were not read";
}

} // namespace
