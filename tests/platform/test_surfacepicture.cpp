/*
 * Checks that a QPicture passed to PaintPicture is stretched to exactly the rectangle asked for.
 * One test samples pixels on images of two resolutions, the other reads the corners a
 * RecordingSurface logs.
 */
#include "platform/surfacepainter.h"
#include "platform/surfacerecording.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A black square filling its 100 by 100 box.
QPicture Square()
{
    QPicture picture;
    QPainter painter(&picture);
    // Without a pen no outline sticks out over the 100 by 100 box.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(0, 0, 100, 100);
    painter.end();
    picture.setBoundingRect(QRect(0, 0, 100, 100));
    return picture;
}

} // namespace

class DrawnPicture : public ::testing::TestWithParam<int>
{
};

// A drawn picture is stretched to the rectangle asked for on a device of
// any resolution (a printer's as well as the screen's).
TEST_P(DrawnPicture, FillsExactlyItsRectangle)
{
    const int dpi = GetParam();
    QImage image(int(std::lround(4 / 2.54 * dpi)), int(std::lround(4 / 2.54 * dpi)), QImage::Format_RGB32);
    // Tells the surface the image's resolution: 96 dots an inch are 3780 a metre. The centimetre
    // sizes below depend on it.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    {
        // The surface lives in its own block, so painting has ended before pixels are read.
        PainterSurface surface(image);
        surface.Scale(0, 0, 4, 4);
        // One unit is one centimetre here, so the square covers x 1 to 2 and y 1 to 3.
        surface.PaintPicture(Square(), 1, 1, 1, 2);
    }
    const double perCm = dpi / 2.54;
    auto at = [&](double x, double y) { return image.pixelColor(int(x * perCm), int(y * perCm)); };
    EXPECT_EQ(at(1.5, 2.0), QColor(Qt::black));
    EXPECT_EQ(at(1.1, 2.9), QColor(Qt::black));
    EXPECT_EQ(at(2.2, 2.0), QColor(Qt::white));
    EXPECT_EQ(at(1.5, 3.2), QColor(Qt::white));
    EXPECT_EQ(at(0.8, 0.8), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Resolutions, DrawnPicture, ::testing::Values(96, 600));

TEST(DrawnPictureRecording, LoggedAsAPictureOverItsRectangle)
{
    RecordingSurface surface;
    surface.PaintPicture(Square(), 1, 1, 0.6f, 2.1f);
    ASSERT_EQ(surface.Ops().size(), 1u);
    const SurfaceOp& op = surface.Ops()[0];
    EXPECT_EQ(op.kind, SurfaceOp::Kind::Picture);
    EXPECT_NEAR(op.x2, 1.6f, 1e-4);
    EXPECT_NEAR(op.y2, 3.1f, 1e-4);
}
