// The demonstration game's box score painted as the preview paints it, at
// 100 %, and looked at through a few pixels. The picture is kept in the
// render folder for a look.
#include "model/game.h"
#include "model/startup.h"
#include "platform/surfacepainter.h"
#include "print/printcommandparser.h"
#include "reports/rboxscorecommander.h"
#include "renderdir.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr double DotsPerCm = 96 / 2.54;
constexpr double LeftMargin = 0.5;

class BoxscoreRender : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Game& game = StartMainGame();
        image_ = new QImage(NewSurfacePicture(21, 29.8));
        PainterSurface surface(*image_);
        surface.Scale(0, 0, 21, 29.8f);
        surface.Cls();
        RBoxscoreCommander report;
        report.Init(game);
        PrintCommandParser runner;
        runner.Execute(report, surface, float(LeftMargin), 0, 0.4f, 0, false);
        surface.EndDoc();
        image_->save(QDir(RenderDir()).filePath(QStringLiteral("boxscore-100.png")));
    }
    static void TearDownTestSuite()
    {
        delete image_;
        image_ = nullptr;
    }

    // Report centimetres to the picture's pixels.
    template <typename Test>
    static int Count(double x1, double y1, double x2, double y2, Test test)
    {
        int count = 0;
        for (int y = int(y1 * DotsPerCm); y <= int(y2 * DotsPerCm); ++y)
            for (int x = int((x1 + LeftMargin) * DotsPerCm); x <= int((x2 + LeftMargin) * DotsPerCm); ++x)
                count += test(image_->pixelColor(x, y));
        return count;
    }
    static QColor At(double x, double y)
    {
        return image_->pixelColor(int((x + LeftMargin) * DotsPerCm), int(y * DotsPerCm));
    }
    static bool Ink(QColor c) { return qGray(c.rgb()) < 110; }
    static bool Reddish(QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }

    static QImage* image_;
};

QImage* BoxscoreRender::image_ = nullptr;

const QColor Band(0xD8, 0xE4, 0xF8);

TEST_F(BoxscoreRender, StripesOnOddSlotsAndTotals)
{
    // Empty slots 13 and 14 of team A: a stripe, then white; the totals row is striped.
    EXPECT_EQ(At(8, 2.2 + 0.6 * 12 + 0.3), Band);
    EXPECT_EQ(At(8, 2.2 + 0.6 * 13 + 0.3), QColor(Qt::white));
    EXPECT_EQ(At(2.5, 13.2), Band);
    EXPECT_EQ(At(2.5, 26.95), Band);
}

TEST_F(BoxscoreRender, TextAndRulesWhereTheyBelong)
{
    // Title ink in the middle of the strip, heading ink at the left of each table.
    EXPECT_GT(Count(8, 0.35, 11.5, 0.95, Ink), 40);
    EXPECT_GT(Count(0.1, 0.7, 4, 1.5, Ink), 40);
    EXPECT_GT(Count(0.1, 14.45, 4, 15.25, Ink), 40);
    // The header row's top rule across the table.
    EXPECT_GT(Count(12.2, 1.58, 19.5, 1.62, Ink), 250);
    // Team B's turnover line, inside the printed page.
    EXPECT_GT(Count(16.55, 27.7, 19.5, 28.0, Ink), 20);
}

TEST_F(BoxscoreRender, FifthFoulRowPrintsRed)
{
    // Slot 10 of team A: red name and figures, black rules.
    const double top = 2.2 + 0.6 * 9;
    EXPECT_GT(Count(0.6, top + 0.05, 3, top + 0.55, Reddish), 10);
    EXPECT_EQ(Count(0.6, top - 0.55, 3, top - 0.05, Reddish), 0);
}

} // namespace
