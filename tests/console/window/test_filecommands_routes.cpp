// Every file command by menu, toolbar and shortcut, and the field being typed
// that reaches the game before any of them.
#include "console/window/filecommandsfixture.h"

#include "console/previews/previewpanel.h"
#include "platform/filedialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// ---------------------------------------------------------------- typing

struct TypedCase
{
    // Becomes the suffix of the test name, so it must be unique within the suite and hold nothing
    // but letters, digits and underscores.
    const char* name;
    // Qt::Key_unknown goes with the rows that name an item instead. The count at the end of the
    // test also reads this field to tell the two print commands from the rest.
    Qt::Key key;
    const char* item; // for the commands without a shortcut
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages; without
// it the struct would be dumped as raw bytes. It has to stay in the same namespace as TypedCase.
void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedFieldTest : public FileCommandsWindowTest, public ::testing::WithParamInterface<TypedCase>
{
};

// The title still being typed is in the game before the command asks or
// saves: the question and the offered name already carry it.
TEST_P(TypedFieldTest, TheFieldBeingTypedReachesTheGameFirst)
{
    const TypedCase& c = GetParam();
    // Title and number together make the name the test waits for: "4" set here and "決勝" typed
    // below give "決勝 4".
    game().SetTournamentNo(QStringLiteral("4"));
    window->RefreshAll();
    auto* field = Find<QLineEdit>(QStringLiteral("txtTournamentTitle"));
    field->setFocus(Qt::TabFocusReason);
    // With the old title selected, the typed text replaces it instead of being inserted into it.
    field->selectAll();
    TypeText(QStringLiteral("決勝"));
    ASSERT_EQ(QApplication::focusWidget(), field);
    // The typed title must still be pending in the field here. If typing alone already changed the
    // game, the checks after the command would prove nothing.
    ASSERT_NE(game().TournamentTitle(), QStringLiteral("決勝"));

    // Cancel stops a command at its question, so one that asks shows a single box and does not go
    // on to a file dialog.
    boxes.answers = {MessageResult::Cancel};
    if (c.item)
        Item(c.item)->trigger();
    else
        Key(c.key);
    EXPECT_EQ(game().TournamentTitle(), QStringLiteral("決勝"));
    // Both loops also pass when nothing was shown; it is the count after them that makes sure a
    // box or a dialog really appeared.
    for (const auto& box : boxes.shown)
        EXPECT_EQ(box.text, QStringLiteral("'決勝 4' への変更を保存しますか？"));
    for (const auto& dialog : dialogs.shown)
        EXPECT_EQ(dialog.fileName, QStringLiteral("決勝 4"));
    // Printing neither asks nor offers a name, hence 0. The other five commands show exactly one
    // thing, either the question or the save dialog.
    EXPECT_EQ(boxes.shown.size() + dialogs.shown.size(), c.key == Qt::Key_P || c.key == Qt::Key_L ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Commands, TypedFieldTest,
                         ::testing::Values(TypedCase{"Save", Qt::Key_S, nullptr},
                                           TypedCase{"SaveAs", Qt::Key_unknown, "mnuFileSaveAs"},
                                           TypedCase{"New", Qt::Key_N, nullptr}, TypedCase{"Open", Qt::Key_O, nullptr},
                                           TypedCase{"Close", Qt::Key_unknown, "mnuFileExit"},
                                           TypedCase{"PrintScoreSheet", Qt::Key_P, nullptr},
                                           TypedCase{"PrintBoxScore", Qt::Key_L, nullptr}),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// The cursor resting in a field after a save: the commit before closing finds
// nothing new there and marks nothing changed.
class RestingCursorTest : public FileCommandsWindowTest, public ::testing::WithParamInterface<const char*>
{
};

// The field gets the focus before the first save and keeps it through both saves and the close, so
// a commit that wrote back an unchanged value would show up as a dirty game or as a question box.
TEST_P(RestingCursorTest, AGameJustSavedClosesWithoutTheQuestion)
{
    auto* field = Find<QWidget>(QLatin1String(GetParam()));
    field->setFocus(Qt::TabFocusReason);
    // A composite field may pass the focus on to an inner editor, so a focused descendant counts
    // as well as the field itself.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused == field || field->isAncestorOf(focused));
    dialogs.answers = {InDir(QStringLiteral("game.txt"))};
    Item("mnuFileSaveAs")->trigger();
    ASSERT_FALSE(game().IsDirty());
    // The game has a file by now, so this save needs no second dialog answer.
    Key(Qt::Key_S);
    EXPECT_FALSE(game().IsDirty()) << "Save over its own file";
    window->close();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(window->isVisible());
}

// The suffixes 0 and 1 pick the team, so fields of both teams are covered along with the
// tournament fields.
INSTANTIATE_TEST_SUITE_P(Fields, RestingCursorTest,
                         ::testing::Values("txtTournamentTitle", "txtTournamentNo", "txtTournamentTimeString",
                                           "txtTournamentPlace", "dtpTournamentDate", "txtTeamName_0", "txtCoach_0",
                                           "txtACoach_1"));

// ---------------------------------------------------------------- routes

enum class Route { Menu, Toolbar, Shortcut };

// One command reached by one route. Item, toolbarKey and key describe the command and are the same
// in its rows; route alone decides which of them Run uses.
struct RouteCase
{
    const char* name;
    const char* item;
    const char* toolbarKey; // null: no button
    Qt::Key key;            // Qt::Key_unknown: no shortcut
    Route route;
};

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.name;
}

// Holds Run apart from the test body so that NoPrinterTest can derive from it and send its own
// cases along the same routes.
class FileCommandRouteTest : public FileCommandsWindowTest, public ::testing::WithParamInterface<RouteCase>
{
protected:
    // Triggers the command of the current case. A row with a null toolbarKey must not use
    // Route::Toolbar, nor one with Qt::Key_unknown Route::Shortcut, since the value is passed on
    // unchecked.
    void Run()
    {
        const RouteCase& c = GetParam();
        switch (c.route) {
        case Route::Menu:
            Item(c.item)->trigger();
            break;
        case Route::Toolbar:
            ToolbarButton(c.toolbarKey);
            break;
        case Route::Shortcut:
            Key(c.key);
            break;
        }
    }
};

// Each command first pauses a running clock, then does its own thing.
TEST_P(FileCommandRouteTest, ReachesItsCommand)
{
    // The menu item's name identifies the command below whichever route was taken, so toolbar and
    // shortcut rows need it too.
    const QString item = QLatin1String(GetParam().item);
    ShowConsolePage();
    StartGame();
    // No lets New, Open and Exit go on past the question about unsaved changes instead of stopping
    // there.
    boxes.answers = {MessageResult::No};
    Run();
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), QStringLiteral("時計再開"));
    if (item == QLatin1String("mnuFileNew")) {
        EXPECT_EQ(game().Team(0).Name(), QString());
        // The test began on the console page, so page 0 shows that New itself changed the page.
        EXPECT_EQ(Page(), 0);
    } else if (item == QLatin1String("mnuFileOpen")) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, FileDialogKind::Open);
    } else if (item == QLatin1String("mnuFileSave") || item == QLatin1String("mnuFileSaveAs")) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, FileDialogKind::Save);
    } else if (item == QLatin1String("mnuFileExit")) {
        EXPECT_FALSE(window->isVisible());
    } else {
        // What remains are the two print commands. One print job must have begun and left a file
        // with content, with no message on the way.
        EXPECT_EQ(printers.begun, 1);
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("printed.pdf"))).size() > 0);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// Deriving gives a suite of its own: the cases of FileCommandRouteTest do not run here, and only
// the print commands are listed for it.
class NoPrinterTest : public FileCommandRouteTest
{
};

TEST_P(NoPrinterTest, PrintingWithoutAPrinterSaysSo)
{
    printers.noPrinter = true;
    Run();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, NoPrinterMessage());
    EXPECT_TRUE(window->isVisible());
}

// Save As has neither button nor shortcut and so one row, Exit has no shortcut and so two; the
// other five commands have three rows, which makes 18.
INSTANTIATE_TEST_SUITE_P(
    FileMenu, FileCommandRouteTest,
    ::testing::Values(RouteCase{"NewMenu", "mnuFileNew", "New", Qt::Key_N, Route::Menu},
                      RouteCase{"NewToolbar", "mnuFileNew", "New", Qt::Key_N, Route::Toolbar},
                      RouteCase{"NewShortcut", "mnuFileNew", "New", Qt::Key_N, Route::Shortcut},
                      RouteCase{"OpenMenu", "mnuFileOpen", "Open", Qt::Key_O, Route::Menu},
                      RouteCase{"OpenToolbar", "mnuFileOpen", "Open", Qt::Key_O, Route::Toolbar},
                      RouteCase{"OpenShortcut", "mnuFileOpen", "Open", Qt::Key_O, Route::Shortcut},
                      RouteCase{"SaveMenu", "mnuFileSave", "Save", Qt::Key_S, Route::Menu},
                      RouteCase{"SaveToolbar", "mnuFileSave", "Save", Qt::Key_S, Route::Toolbar},
                      RouteCase{"SaveShortcut", "mnuFileSave", "Save", Qt::Key_S, Route::Shortcut},
                      RouteCase{"SaveAsMenu", "mnuFileSaveAs", nullptr, Qt::Key_unknown, Route::Menu},
                      RouteCase{"PrintMenu", "mnuFilePrint", "Print", Qt::Key_P, Route::Menu},
                      RouteCase{"PrintToolbar", "mnuFilePrint", "Print", Qt::Key_P, Route::Toolbar},
                      RouteCase{"PrintShortcut", "mnuFilePrint", "Print", Qt::Key_P, Route::Shortcut},
                      RouteCase{"BoxscorePrintMenu", "mnuBoxscorePrint", "BoxscorePrint", Qt::Key_L, Route::Menu},
                      RouteCase{"BoxscorePrintToolbar", "mnuBoxscorePrint", "BoxscorePrint", Qt::Key_L,
                                Route::Toolbar},
                      RouteCase{"BoxscorePrintShortcut", "mnuBoxscorePrint", "BoxscorePrint", Qt::Key_L,
                                Route::Shortcut},
                      RouteCase{"ExitMenu", "mnuFileExit", "Exit", Qt::Key_unknown, Route::Menu},
                      RouteCase{"ExitToolbar", "mnuFileExit", "Exit", Qt::Key_unknown, Route::Toolbar}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Prints, NoPrinterTest,
    ::testing::Values(RouteCase{"ScoreSheet", "mnuFilePrint", "Print", Qt::Key_P, Route::Shortcut},
                      RouteCase{"BoxScore", "mnuBoxscorePrint", "BoxscorePrint", Qt::Key_L, Route::Shortcut}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

} // namespace
