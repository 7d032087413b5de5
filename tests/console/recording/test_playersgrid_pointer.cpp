// The highlight that follows the pointer over the players grid.
#include "console/recording/playersgridfixture.h"

#include <random>

namespace {

TEST_F(PlayersGridTest, HighlightFollowsThePointerAndSparesGreyCells)
{
    MoveTo(5, 2);
    EXPECT_TRUE(grid->PointerOverCell());
    EXPECT_EQ(Back(5, 0), selBack);
    EXPECT_EQ(Back(0, 2), selBack);
    EXPECT_EQ(Back(5, 2), selBack);

    MoveTo(8, 2);
    EXPECT_EQ(Flex().Row(), 8);
    EXPECT_EQ(Back(5, 0), fixedBack);
    EXPECT_EQ(Back(8, 0), selBack);
    EXPECT_EQ(Back(0, 2), selBack);
    EXPECT_EQ(Back(5, 2), normalBack);
    EXPECT_EQ(Back(8, 2), selBack);

    // Row 7 is grey: its header lights, the cell keeps its grey.
    MoveTo(7, 3);
    EXPECT_EQ(Back(7, 0), selBack);
    EXPECT_EQ(Back(0, 3), selBack);
    EXPECT_EQ(Back(0, 2), fixedBack);
    EXPECT_EQ(Back(7, 3), fixedBack);
    EXPECT_EQ(Back(8, 2), normalBack);

    // The grid paints the highlight exactly where the code says.
    EXPECT_EQ(Flex().PaintedBackColor(7, 3), ColourFromCode(fixedBack, Flex().palette()));

    // A new highlight colour reaches the current cell at once.
    MoveTo(9, 3);
    grid->SetBackColorSel(0x00FF00);
    EXPECT_EQ(Back(9, 3), 0x00FF00u);
}

// Pointer moves and state changes mixed at random: only the current cell and
// its two headers ever carry the highlight, and every other cell is grey
// exactly where a click may not record.
TEST_F(PlayersGridTest, HighlightAndGreyingAgreeThroughAnyMixOfMovesAndStates)
{
    constexpr int out = 2;
    game.Setting().SetShotClockSecond(30);
    Disqualify(out);
    const auto expectGrey = [&](int row, int col) {
        if (row == 15)
            return !grid->EnabledChange() && col != out;
        return !grid->EnabledResult() || row == 7 || col == out || row == 3 || row == 4;
    };
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        grid->SetEnabledResult(true);
        grid->SetEnabledChange(false);
        for (int step = 0; step < 120; ++step) {
            switch (random() % 5) {
            case 0: grid->SetEnabledResult(random() % 2); break;
            case 1: grid->SetEnabledChange(random() % 2); break;
            case 2: grid->SetTeamColor(random() % 2 ? 0xFF : 0xFF0000); break;
            case 3: MoveTo(int(random() % 16), int(random() % 6)); break;
            default: MoveTo(1 + int(random() % 15), 1 + int(random() % 5)); break;
            }
            const int r = Flex().Row();
            const int c = Flex().Col();
            for (int row = 0; row < 16; ++row) {
                for (int col = 0; col < 6; ++col) {
                    const bool lit = Back(row, col) == selBack;
                    const auto where = ::testing::Message() << "seed " << seed << " step " << step << " cell "
                                                            << row << "," << col << " current " << r << "," << c;
                    if (row == 0 || col == 0) {
                        ASSERT_EQ(lit, (row == 0 && col == c && c != 0) || (col == 0 && row == r && r != 0)) << where;
                    } else if (row != r || col != c) {
                        ASSERT_EQ(Back(row, col), expectGrey(row, col) ? fixedBack : normalBack) << where;
                    } else if (lit) {
                        // The current cell may have lost its light to a repaint that
                        // began on it, but a grey one never takes it.
                        ASSERT_FALSE(expectGrey(row, col)) << where;
                    }
                }
            }
        }
    }
}

TEST_F(PlayersGridTest, PointerOverHeadersOrBeyondLeavesTheCurrentCell)
{
    MoveTo(6, 4);
    MoveTo(0, 2);
    EXPECT_FALSE(grid->PointerOverCell());
    EXPECT_EQ(Flex().Row(), 6);
    EXPECT_EQ(Flex().Col(), 4);
    MoveTo(6, 4);
    MoveTo(3, 0);
    EXPECT_FALSE(grid->PointerOverCell());
    MoveTo(6, 4);
    const QRect last = Flex().CellRect(15, 5);
    ASSERT_LT(last.bottom() + 1, Flex().viewport()->height()) << "no room below the last row";
    QTest::mouseMove(Flex().viewport(), QPoint(last.center().x(), last.bottom() + 1));
    EXPECT_FALSE(grid->PointerOverCell());
    EXPECT_EQ(Flex().Col(), 4);
}

// Set KORVEX_SCREENSHOT_DIR to keep the picture for a look.
TEST_F(PlayersGridTest, PaintsTheHighlightWhereTheCodeSaysAndTheRestInTheirColours)
{
    MoveTo(4, 2);
    EXPECT_EQ(Back(4, 2), selBack);
    EXPECT_EQ(Flex().PaintedBackColor(4, 2), ColourFromCode(selBack, Flex().palette()));
    const QImage image = grid->grab().toImage();
    if (const QString dir = qEnvironmentVariable("KORVEX_SCREENSHOT_DIR"); !dir.isEmpty())
        image.save(dir + QStringLiteral("/playersgrid.png"));
    EXPECT_EQ(image.size(), grid->size());
    const QPoint centre = Flex().mapTo(grid.get(), Flex().viewport()->mapTo(&Flex(), Flex().CellRect(4, 2).topLeft() + QPoint(3, 3)));
    EXPECT_EQ(image.pixelColor(centre), ColourFromCode(selBack, Flex().palette()));
    const auto at = [&](int row, int col) {
        return image.pixelColor(Flex().mapTo(grid.get(), Flex().viewport()->mapTo(&Flex(), Flex().CellRect(row, col).topLeft() + QPoint(3, 3))));
    };
    EXPECT_EQ(at(4, 0), ColourFromCode(selBack, Flex().palette()));
    EXPECT_EQ(at(7, 3), ColourFromCode(fixedBack, Flex().palette()));
    EXPECT_EQ(at(9, 3), ColourFromCode(normalBack, Flex().palette()));
}

} // namespace
