/*
 * Drives the registration panel through PanelFixture and checks that what is typed, picked or
 * pasted reaches the Game and comes back to the widgets. A field case finds its widget by object
 * name, gives it focus, changes it, then leaves it or calls CommitEditing before reading the
 * model. The save-and-reopen cases write the game, spoil the widget, read the file and call
 * ShowContents. Team text goes in and out through SetTeamText and GetTeamText, or through the
 * modal dialog behind the edit buttons. Name events are collected in teamNameChanges, whose exact
 * content is compared.
 */
#include "console/support/panelfixture.h"

#include "console/registration/dlgeditteam.h"
#include "console/registration/registfields.h"
#include "gridkit/flexgridhelper.h"
#include "model/player.h"
#include "model/team.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// ---------------------------------------------------------------- fields

struct FieldCase
{
    // Object name of the line edit under test, which also labels the case in the test output.
    const char* field;
    // Takes the game as an argument, so the table can hold these functions without a fixture
    // object to capture.
    std::function<QString(const Game&)> read;
};

// Google Test finds this through the namespace of its argument, so it has to stay beside the type.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.field; }

class FieldOnFocusLoss : public PanelFixture, public ::testing::WithParamInterface<FieldCase>
{
};

TEST_P(FieldOnFocusLoss, IsWrittenAndShownAgainAfterASaveAndReopen)
{
    // The text carries the length of the field's name: "txtTeamName_0" has 13 characters, so 入力13
    // is typed.
    const QString typed = QStringLiteral("入力%1").arg(QLatin1String(GetParam().field).size());
    EnterField(QLatin1String(GetParam().field), typed);
    EXPECT_EQ(GetParam().read(game()), typed);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.txt"));
    game().WriteFile(path);
    // Spoils the widget after the file is written. Without this the last check would pass even if
    // ShowContents did nothing.
    Find<QLineEdit>(QLatin1String(GetParam().field))->setText(QStringLiteral("消えた"));
    game().ReadFile(path);
    panel->ShowContents();
    EXPECT_EQ(Find<QLineEdit>(QLatin1String(GetParam().field))->text(), typed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldOnFocusLoss,
    ::testing::Values(FieldCase{"txtTeamName_0", [](const Game& g) { return g.Team(0).Name(); }},
                      FieldCase{"txtTeamName_1", [](const Game& g) { return g.Team(1).Name(); }},
                      FieldCase{"txtCoach_0", [](const Game& g) { return g.Team(0).Coach().Name(); }},
                      FieldCase{"txtACoach_1", [](const Game& g) { return g.Team(1).ACoach().Name(); }},
                      FieldCase{"txtTournamentTitle", [](const Game& g) { return g.TournamentTitle(); }},
                      FieldCase{"txtTournamentNo", [](const Game& g) { return g.TournamentNo(); }},
                      FieldCase{"txtTournamentTimeString", [](const Game& g) { return g.TournamentTimeString(); }},
                      FieldCase{"txtTournamentPlace", [](const Game& g) { return g.TournamentPlace(); }}));

TEST_F(PanelFixture, LeavingATeamNameUnchangedStillWritesItAndRaisesTheEvent)
{
    auto* field = Find<QLineEdit>(QStringLiteral("txtTeamName_1"));
    field->setFocus(Qt::TabFocusReason);
    // Changes the model behind the panel while the field still shows 南北大学. Leaving the field must
    // put that text back, which proves that an unedited field is written too.
    game().Team(1).SetName(QStringLiteral("書き戻される"));
    game().ClearDirty();
    FocusAway();
    // Comparing the whole vector demands exactly one event, carrying team index 1.
    EXPECT_EQ(teamNameChanges, std::vector<int>{1});
    EXPECT_EQ(game().Team(1).Name(), QStringLiteral("南北大学"));

    field = Find<QLineEdit>(QStringLiteral("txtTournamentPlace"));
    field->setFocus(Qt::TabFocusReason);
    FocusAway();
    EXPECT_TRUE(game().IsDirty()) << "a tournament field marks the game on every write";
}

TEST_F(PanelFixture, TheDateIsWrittenOnFocusLossAndSurvivesASaveAndReopen)
{
    auto* picker = Find<RegistDatePicker>(QStringLiteral("dtpTournamentDate"));
    EXPECT_EQ(picker->date(), QDate(2004, 11, 8));
    picker->setFocus(Qt::TabFocusReason);
    // The picker already has focus here, so the new date reaches the game when FocusAway takes the
    // focus from it.
    picker->setDate(QDate(2031, 2, 28));
    FocusAway();
    EXPECT_EQ(game().TournamentDate(), QDate(2031, 2, 28));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.txt"));
    game().WriteFile(path);
    picker->setDate(QDate(2000, 1, 1));
    game().ReadFile(path);
    panel->ShowContents();
    EXPECT_EQ(picker->date(), QDate(2031, 2, 28));
    // Month and day are padded to two digits, so February appears as 02.
    EXPECT_EQ(picker->text(), QStringLiteral("2031/02/28"));
}

// Runs dates from both ends of the calendar through show, focus and focus loss. The game's date
// must come out the same, even where the picker may be unable to show it.
TEST_F(PanelFixture, AnyDateOfTheGameIsShownAndKeptUnclamped)
{
    auto* picker = Find<RegistDatePicker>(QStringLiteral("dtpTournamentDate"));
    for (const QDate& date : {QDate(9999, 12, 31), QDate(2199, 7, 1), QDate(1600, 3, 1), QDate(1, 1, 1)}) {
        game().SetTournamentDate(date);
        panel->ShowContents();
        // The picker's own date is compared from year 100 on. For 1 January of year 1 the test
        // asks just that the game keeps its date.
        if (date.year() >= 100) {
            EXPECT_EQ(picker->date(), date);
        }
        // Entering and leaving triggers the write without an edit. A picker that had moved the
        // date into its own range would store the wrong one here.
        picker->setFocus(Qt::TabFocusReason);
        FocusAway();
        EXPECT_EQ(game().TournamentDate(), date) << date.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(PanelFixture, TheCalendarOpensOnTheMonthOfToday)
{
    auto* picker = Find<RegistDatePicker>(QStringLiteral("dtpTournamentDate"));
    // Sets a fixed day as the start, so the result does not depend on the clock of the machine.
    panel->SetCalendarStart(QDate(2027, 5, 20));
    // Clicks 6 pixels inside the right edge at half height, to hit the drop-down part and not the
    // date text.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
    QCalendarWidget* calendar = picker->calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->yearShown(), 2027);
    EXPECT_EQ(calendar->monthShown(), 5);
    // The page shown and the selected day are separate: the calendar opens on May 2027 while the
    // selection stays on the game's date.
    EXPECT_EQ(calendar->selectedDate(), QDate(2004, 11, 8));
    calendar->window()->hide();
    EXPECT_EQ(game().TournamentDate(), QDate(2004, 11, 8)) << "nothing stored";
}

// ---------------------------------------------------------------- commit before a command

TEST_F(PanelFixture, CommitEditingWritesTheFocusedFieldWithoutLeavingIt)
{
    auto* field = Find<QLineEdit>(QStringLiteral("txtTournamentTitle"));
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    TypeText(QStringLiteral("秋季大会"));
    // Focus is still in the field, so the write has to come from this call and not from focus
    // loss.
    panel->CommitEditing();
    EXPECT_EQ(game().TournamentTitle(), QStringLiteral("秋季大会"));
    EXPECT_TRUE(field->hasFocus());

    auto* picker = Find<RegistDatePicker>(QStringLiteral("dtpTournamentDate"));
    picker->setFocus(Qt::TabFocusReason);
    picker->setDate(QDate(2030, 4, 1));
    panel->CommitEditing();
    EXPECT_EQ(game().TournamentDate(), QDate(2030, 4, 1));
}

TEST_F(PanelFixture, CommitEditingStoresAnOpenRosterEditor)
{
    // The arguments are team, row and column. Row 13 is player slot 13; column 3 holds the name
    // and column 1 the uniform number, as the checks below show.
    ClickCell(0, 13, 3);
    TypeText(QStringLiteral("新人"));
    // Makes sure typing really opened the cell editor; otherwise the commit would have nothing to
    // store.
    ASSERT_TRUE(panel->GetPlayersHelper(0)->IsEditOpen());
    panel->CommitEditing();
    EXPECT_EQ(game().Team(0).Player(13).Name(), QStringLiteral("新人"));
    EXPECT_EQ(Cell(0, 13, 3), QStringLiteral("新人"));
    EXPECT_FALSE(panel->GetPlayersHelper(0)->IsEditOpen());

    ClickCell(1, 13, 1);
    TypeText(QStringLiteral("77"));
    panel->CommitEditing();
    EXPECT_EQ(game().Team(1).Player(13).UniformNumber(), 77);
}

// ---------------------------------------------------------------- team text

struct TeamTextCase
{
    const char* label;
    QString text;
    // Expected values after the text is stored. The first and last player slots stand for the
    // whole roster.
    QString name, coach, aCoach, player1, player18;
};

void PrintTo(const TeamTextCase& c, std::ostream* os) { *os << c.label; }

class TeamText : public PanelFixture, public ::testing::WithParamInterface<TeamTextCase>
{
};

TEST_P(TeamText, StoresItsLinesAndShowsTheTeam)
{
    Team& team = game().Team(0);
    // Gives slot 18 a known name, so a short text that leaves the slot alone can be told from one
    // that blanks it.
    team.Player(18).SetName(QStringLiteral("十八"));
    panel->SetTeamText(0, GetParam().text);
    EXPECT_EQ(team.Name(), GetParam().name);
    EXPECT_EQ(team.Coach().Name(), GetParam().coach);
    EXPECT_EQ(team.ACoach().Name(), GetParam().aCoach);
    EXPECT_EQ(team.Player(1).Name(), GetParam().player1);
    EXPECT_EQ(team.Player(18).Name(), GetParam().player18);
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("txtTeamName_0"))->text(), GetParam().name);
    EXPECT_EQ(Cell(0, 1, 3), GetParam().player1);
}

// The pair is the line end of team text; a CR or LF alone belongs to the name it stands in.
const QString Crlf = QStringLiteral("\r\n");

// Names whose line is absent keep their value: two lines leave the assistant 西 in place. A line
// that is present but empty does store an empty name, as the empty fourth line does for player 1.
// The line end after the last line starts no further line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TeamText,
    ::testing::Values(
        TeamTextCase{"three lines ended by CR LF", "新" + Crlf + "監督" + Crlf + "助手" + Crlf, "新", "監督", "助手", "Ａ山一郎", "十八"},
        TeamTextCase{"a last line without CR LF", "新" + Crlf + "監督", "新", "監督", "西", "Ａ山一郎", "十八"},
        TeamTextCase{"an empty fourth line", "新" + Crlf + "監督" + Crlf + "助手" + Crlf + Crlf, "新", "監督", "助手", "", "十八"},
        TeamTextCase{"a line of spaces", "   " + Crlf, "   ", "東", "西", "Ａ山一郎", "十八"},
        TeamTextCase{"lone CR and LF stay in their line", QStringLiteral("a\rb\nc") + Crlf, QStringLiteral("a\rb\nc"), "東", "西", "Ａ山一郎",
                     "十八"},
        TeamTextCase{"empty text", QString(), "東西クラブ", "東", "西", "Ａ山一郎", "十八"},
        TeamTextCase{"past 21 lines",
                     [] {
                         QString text = "名" + Crlf + "C" + Crlf + "AC" + Crlf;
                         for (int n = 1; n <= 19; ++n)
                             text += QStringLiteral("P%1").arg(n) + Crlf;
                         return text;
                     }(),
                     "名", "C", "AC", "P1", "P18"}));

TEST_F(PanelFixture, TeamTextGoesBackExactly)
{
    const QString text = panel->GetTeamText(1);
    // One line each for team, coach and assistant plus 18 players makes 21, each ended by CR LF.
    EXPECT_EQ(text.count(Crlf), 21);
    EXPECT_TRUE(text.startsWith(QStringLiteral("南北大学\r\n南\r\n北\r\nＢ川一吾\r\n")));
    // The twelfth player's line is followed by six empty ones, for slots 13 to 18.
    EXPECT_TRUE(text.endsWith(QStringLiteral("Ｂ川十二吾\r\n\r\n\r\n\r\n\r\n\r\n\r\n")));
    panel->SetTeamText(1, text);
    EXPECT_EQ(panel->GetTeamText(1), text);
}

// ---------------------------------------------------------------- the edit button

class EditButton : public PanelFixture
{
protected:
    // Must be called before the click that opens the dialog, because that click does not return
    // until the dialog is closed. The action given here therefore has to close it.
    void WhenDialogOpen(std::function<void(dlgEditTeam*)> act)
    {
        // The zero timer fires inside the dialog's own event loop. The action is captured by copy
        // because this function has returned by then.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<dlgEditTeam*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(dialog);
        });
    }
};

TEST_F(EditButton, OKStoresTheDialogsTextAndRaisesTheNameEvent)
{
    WhenDialogOpen([](dlgEditTeam* dialog) {
        // Four lines are spelled out or taken from the team name, and slots 2 to 18 add 17 more,
        // making the full 21.
        EXPECT_EQ(dialog->BoxText(), CurrentGame().Team(1).Name() + QStringLiteral("\r\n南\r\n北\r\nＢ川一吾") + [] {
            QString rest;
            for (int slot = 2; slot <= 18; ++slot)
                rest += QStringLiteral("\r\n") + CurrentGame().Team(1).Player(slot).Name();
            return rest + QStringLiteral("\r\n");
        }());
        auto* box = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtMember"));
        // The box gets a bare LF, while team text splits at CR LF. The two names below come out
        // separately only if the line ends are converted on the way.
        box->setPlainText(QStringLiteral("西軍\n新監督"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    Find<QPushButton>(QStringLiteral("cmdEdit_1"))->click();
    EXPECT_EQ(game().Team(1).Name(), QStringLiteral("西軍"));
    EXPECT_EQ(game().Team(1).Coach().Name(), QStringLiteral("新監督"));
    // The new text has two lines, so the assistant coach is left as he was.
    EXPECT_EQ(game().Team(1).ACoach().Name(), QStringLiteral("北"));
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("txtTeamName_1"))->text(), QStringLiteral("西軍"));
    EXPECT_EQ(teamNameChanges, std::vector<int>{1});
}

TEST_F(EditButton, OKWithoutChangeKeepsEveryNameAndCancelChangesNothing)
{
    const QString before = panel->GetTeamText(0);
    WhenDialogOpen([](dlgEditTeam* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); });
    Find<QPushButton>(QStringLiteral("cmdEdit_0"))->click();
    EXPECT_EQ(panel->GetTeamText(0), before);
    // OK raises the name event even when the text was not touched.
    EXPECT_EQ(teamNameChanges, std::vector<int>{0});

    for (const char* how : {"cancel", "close box"}) {
        WhenDialogOpen([how](dlgEditTeam* dialog) {
            // Alters the text first, so a dialog that stored it in spite of being dismissed would
            // be noticed.
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtMember"))->setPlainText(QStringLiteral("違う"));
            if (QLatin1String(how) == QLatin1String("cancel"))
                dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
            else
                dialog->close();
        });
        Find<QPushButton>(QStringLiteral("cmdEdit_0"))->click();
        EXPECT_EQ(panel->GetTeamText(0), before) << how;
    }
    // Still the single event from the OK above; neither way of dismissing the dialog added one.
    EXPECT_EQ(teamNameChanges, std::vector<int>{0});
}

} // namespace
