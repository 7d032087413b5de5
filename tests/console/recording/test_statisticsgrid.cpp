// What the players and coaches grids share: the highlight colour, saved
// first and reported to the host whenever it is set at run time.
#include "console/recording/coachesgrid.h"
#include "console/recording/playersgrid.h"
#include "console/shared/propertybag.h"
#include "model/startup.h"
#include "platform/flexgrid.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// One grid kind per case: how to build it, which cell takes the highlight and the name of a
// setting that belongs to that grid.
struct GridCase
{
    // Doubles as the suffix of the generated test name, so it must be unique and hold no spaces or
    // punctuation.
    const char* name;
    std::function<StatisticsGrid*(QWidget*)> make;
    // A cell that takes the highlight.
    int row;
    int col;
    QString ownSetting;
};

void PrintTo(const GridCase& c, std::ostream* os)
{
    *os << c.name;
}

class StatisticsGridTest : public ::testing::TestWithParam<GridCase>
{
protected:
    // Outlives the grid: the test's unique_ptr deletes the grid first, which detaches it from this
    // parent, so it is not deleted twice.
    QWidget host;
};

TEST_P(StatisticsGridTest, HighlightColourSetAtRunTimeReachesTheCellAndTellsTheHost)
{
    const std::unique_ptr<StatisticsGrid> grid(GetParam().make(&host));
    FlexGrid& flex = *grid->Grid();
    // The current cell is chosen before the colour is set, because the highlight is expected on
    // exactly that cell.
    flex.SetRow(GetParam().row);
    flex.SetCol(GetParam().col);
    QSignalSpy changed(grid.get(), &StatisticsGrid::PropertyChanged);

    grid->SetBackColorSel(0x123456);

    EXPECT_EQ(flex.CellBackColorAt(GetParam().row, GetParam().col), 0x123456u);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("BackColorSel"));
    PropertyBag saved{{GetParam().ownSetting, 1}};
    grid->WriteProperties(saved);
    // value(0) yields an empty string for an empty list, so a missing entry fails here without
    // reading out of range.
    ASSERT_EQ(saved.Names().value(0), QStringLiteral("BackColorSel"));
    EXPECT_EQ(ReadColorProperty(saved, QStringLiteral("BackColorSel"), 0), 0x123456u);
}

INSTANTIATE_TEST_SUITE_P(
    BothGrids, StatisticsGridTest,
    ::testing::Values(GridCase{"Players", [](QWidget* host) { return new PlayersGrid(host); }, PlayersGrid::RowAssist, 3,
                               QStringLiteral("TeamColor")},
                      GridCase{"Coaches", [](QWidget* host) { return new CoachesGrid(StartMainGame(), host, PropertyBag{}); },
                               CoachesGrid::RowHeadCoachB, 2, QStringLiteral("Enabled")}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

} // namespace
