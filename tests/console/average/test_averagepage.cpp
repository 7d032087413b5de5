// The comparison page in the main window: filled each time it is shown.
#include "console/support/consolefixture.h"
#include "console/average/teamaverage.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "renderdir.h"

#include <QAction>
#include <QDir>
#include <QTest>

namespace {

class AveragePage : public ConsoleFixture
{
protected:
    void ShowAveragePage() { QTest::keyClick(window.get(), Qt::Key_F7); }
    TeamAverage* Page() const { return Find<TeamAverage>(QStringLiteral("TeamAverage")); }
};

TEST_F(AveragePage, FilledWhenShownAndAgainEachTime)
{
    ASSERT_FALSE(Page()->isVisible());
    EXPECT_EQ(Text(QStringLiteral("lblTeamA_0")), QString());
    ShowAveragePage();
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_EQ(Text(QStringLiteral("lblTeamA_0")), QStringLiteral("0 - 0  (0%)"));
    EXPECT_EQ(Text(QStringLiteral("lblTeamB_4")), QStringLiteral("0"));
    EXPECT_EQ(Page()->MSFlexGrid1()->TextMatrix(1, 7), QStringLiteral("95"));

    // What is recorded meanwhile shows at the next visit, not before.
    ShowConsolePage();
    Player& player = game().Team(1).Player(1);
    player.Assist();
    player.Assist();
    EXPECT_EQ(Text(QStringLiteral("lblTeamB_4")), QStringLiteral("0"));
    ShowAveragePage();
    EXPECT_EQ(Text(QStringLiteral("lblTeamB_4")), QStringLiteral("2"));
}

TEST_F(AveragePage, AFigureOutOfRangeShowsOneErrorAndKeepsThePage)
{
    game().Team(0).Player(1).SetTopicCount(TopicTypeCode::Assist, 20000);
    game().Team(0).Player(2).SetTopicCount(TopicTypeCode::Assist, 20000);
    ShowAveragePage();
    EXPECT_TRUE(Page()->isVisible());
    ASSERT_EQ(errors.texts.size(), 1);
    // What was filled before the failing member stays.
    EXPECT_EQ(Text(QStringLiteral("lblTeamB_5")), QString());
    EXPECT_EQ(Text(QStringLiteral("lblTeamB_3")), QStringLiteral("0"));
    errors.texts.clear();
}

TEST_F(AveragePage, SeenOnScreen)
{
    ShowAveragePage();
    const QImage shot = window->grab().toImage();
    shot.save(QDir(RenderDir()).filePath(QStringLiteral("main-average-page.png")));
    // The page lies inside the tab view, its grid below the last row.
    const QRect grid = Page()->MSFlexGrid1()->geometry();
    EXPECT_GT(grid.top(), Find<QLabel>(QStringLiteral("lblTeamA_7"))->geometry().bottom());
    EXPECT_LE(Page()->geometry().bottom(), Page()->parentWidget()->height());
}

} // namespace
