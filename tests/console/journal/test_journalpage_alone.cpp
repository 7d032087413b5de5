// The journal page with no window: a game of its own, and a host that
// writes down what the page asks of the window.
#include "console/journal/journalpage.h"
#include "model/game.h"
#include "model/journal.h"
#include "model/journaltopic.h"
#include "model/mconst.h"
#include "platform/flexgrid.h"
#include "platform/tabs.h"
#include "util/soundcues.h"
#include "support/recordingerrorbox.h"
#include "support/recordingsoundsink.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct NotedHost final : JournalPageHost
{
    void JournalEntryRemoved(int t) override { calls << QStringLiteral("removed %1").arg(t); }
    void JournalRowsDeleted() override { calls << QStringLiteral("deleted"); }
    QStringList calls;
};

class JournalPageAloneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game.Init();
        other.Init();
        pageWidget.resize(700, 460);
        page.SetGame(&game);
        page.InitJournalGrid();
        page.Tabs()->SetTab(QuarterCode::First);
        pageWidget.show();
    }

    // A defence entry of team t in period q, told apart by its number.
    static void AddEntry(Game& g, int q, int t, int n)
    {
        g.Journal().AddTopic(q, QTime(0, 3), t, TeamIndexToChar(t), PersonNumber::None, TopicTypeCode::Deffence, n,
                             QString());
    }
    QStringList Column(int c) const
    {
        QStringList cells;
        for (int r = 1; r < page.Grid()->Rows(); ++r)
            cells << page.Grid()->TextMatrix(r, c);
        return cells;
    }

    RecordingSoundSink sounds;
    ScopedSoundSink soundScope{&sounds};
    RecordingErrorBox errors;
    ScopedErrorBoxSeam errorScope{&errors};
    Game game;
    Game other;
    NotedHost host;
    QWidget pageWidget;
    JournalPage page{&pageWidget, host};
};

TEST_F(JournalPageAloneTest, ShowsAndFollowsOnlyTheGameItIsHanded)
{
    AddEntry(game, QuarterCode::First, 0, 1);
    AddEntry(game, QuarterCode::First, 1, 2);
    AddEntry(game, QuarterCode::Second, 0, 3);
    AddEntry(other, QuarterCode::First, 1, 4);
    ASSERT_EQ(page.Grid()->Rows(), 3);
    EXPECT_EQ(Column(2), (QStringList{"A", "B"}));
    EXPECT_EQ(page.Grid()->CellForeColorAt(1, 5), ColourCode::Red);
    EXPECT_EQ(page.Grid()->CellForeColorAt(2, 5), ColourCode::Blue);

    // A removal in a period not shown moves no row, yet the host hears of it.
    game.Journal().RemoveTopic(QuarterCode::Second, 1);
    game.Journal().RemoveTopic(QuarterCode::First, 1);
    EXPECT_EQ(Column(2), QStringList{"B"});
    EXPECT_EQ(host.calls, (QStringList{"removed 0", "removed 0"}));

    // Handed another game, the page leaves the first one alone.
    page.SetGame(&other);
    page.FillJournalGrid();
    EXPECT_EQ(Column(2), QStringList{"B"});
    AddEntry(game, QuarterCode::First, 0, 5);
    EXPECT_EQ(page.Grid()->Rows(), 2);
    AddEntry(other, QuarterCode::First, 0, 6);
    EXPECT_EQ(Column(2), (QStringList{"B", "A"}));
    EXPECT_TRUE(errors.texts.isEmpty());
}

TEST_F(JournalPageAloneTest, DeleteButtonRemovesTheSelectedRowsThenAsksForOneRefresh)
{
    for (int n = 1; n <= 4; ++n)
        AddEntry(game, QuarterCode::First, n % 2, n);
    page.Grid()->SetRow(2);
    page.Grid()->SetRowSel(3);
    QTest::mouseClick(pageWidget.findChild<QPushButton*>(QStringLiteral("cmdDeleteJournal")), Qt::LeftButton);
    EXPECT_EQ(host.calls, (QStringList{"removed 1", "removed 0", "deleted"}));
    EXPECT_EQ(game.Journal().TopicCount(QuarterCode::First), 2);
    EXPECT_EQ(Column(2), (QStringList{"B", "A"}));
    EXPECT_EQ(page.Grid()->Row(), 2);
    EXPECT_EQ(sounds.names, QStringList{"swit006"});
    EXPECT_TRUE(errors.texts.isEmpty());
}

// Without a game the page says so in the error box instead of failing.
TEST(JournalPageWithoutGame, ATabChangeShowsTheErrorBox)
{
    RecordingErrorBox errors;
    ScopedErrorBoxSeam errorScope{&errors};
    NotedHost host;
    QWidget pageWidget;
    JournalPage page{&pageWidget, host};
    page.InitJournalGrid();
    page.Tabs()->SetTab(2);
    EXPECT_EQ(errors.texts.size(), 1);
    EXPECT_EQ(page.Grid()->Rows(), 1);
}

} // namespace
