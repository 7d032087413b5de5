// The box score as the scorer meets it: on the fifth page at 100 % and
// printed with Ctrl+L, always in colour.
#include "console/previews/previewpanel.h"
#include "console/support/consolefixture.h"
#include "console/support/pdfprinterseam.h"
#include "pdftools.h"
#include "model/player.h"
#include "model/team.h"
#include "renderdir.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QColor Band(0xD8, 0xE4, 0xF8);
constexpr double DotsPerCm = 96 / 2.54;

bool Reddish(QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
bool Ink(QColor c) { return qGray(c.rgb()) < 110; }

// How many pixels of the box (centimetres of the picture) pass the test.
template <typename Test>
int Count(const QImage& image, double x1, double y1, double x2, double y2, Test test)
{
    int count = 0;
    for (int y = int(y1 * DotsPerCm); y <= int(y2 * DotsPerCm); ++y)
        for (int x = int(x1 * DotsPerCm); x <= int(x2 * DotsPerCm); ++x)
            count += test(image.pixelColor(x, y));
    return count;
}

QColor At(const QImage& image, double x, double y)
{
    return image.pixelColor(int(x * DotsPerCm), int(y * DotsPerCm));
}

class BoxscorePage : public ConsoleFixture
{
protected:
    PreviewPanel* Panel() const { return Find<PreviewPanel>(QStringLiteral("PanelBoxscorePreview")); }

    QTemporaryDir work;
    QString pdf = work.filePath(QStringLiteral("boxscore.pdf"));
    PdfPrinterSeam printers{pdf};
    ScopedPrinterSeam printerScope{&printers};
};

TEST_F(BoxscorePage, ShownAtOneHundredPerCent)
{
    QTest::keyClick(window.get(), Qt::Key_F6);
    ASSERT_TRUE(Panel()->isVisible());
    const QImage page = Panel()->Canvas()->Image();
    page.save(QDir(RenderDir()).filePath(QStringLiteral("main-boxscore-canvas.png")));
    window->grab().save(QDir(RenderDir()).filePath(QStringLiteral("main-boxscore-page.png")));
    // The preview's page: 0.5 cm of left margin, then team A's stripes,
    // slot 10's red row and team B's turnover line near the foot.
    const double left = 0.5;
    EXPECT_EQ(At(page, left + 8, 2.2 + 0.6 * 12 + 0.3), Band);
    EXPECT_EQ(At(page, left + 8, 2.2 + 0.6 * 13 + 0.3), QColor(Qt::white));
    EXPECT_GT(Count(page, left + 0.6, 7.65, left + 3, 8.15, Reddish), 10);
    EXPECT_GT(Count(page, left + 16.55, 27.7, left + 19.5, 28.0, Ink), 20);
    // Drawing it turned the "DNP" of team A's slot 11 into no time.
    EXPECT_EQ(game().Team(0).Player(11).PlayTime(), QStringLiteral("00:00:00"));
}

TEST_F(BoxscorePage, CtrlLPrintsItOnOneA4PageInColour)
{
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(printers.made, 1);
    EXPECT_TRUE(boxes.shown.empty());
    if (!HavePdfTools())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString info = PdfInfo(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QImage page = PdfPage(pdf);
    ASSERT_FALSE(page.isNull());
    page.save(QDir(RenderDir()).filePath(QStringLiteral("printed-boxscore.png")));
    // The printer's page starts at the printable area's corner, 0.5 cm in
    // and 0.6 cm down, with no margins of the report's own.
    const double left = 0.5, top = 0.6;
    EXPECT_EQ(At(page, left + 8, top + 2.2 + 0.6 * 12 + 0.3), Band);
    EXPECT_GT(Count(page, left + 0.6, top + 7.65, left + 3, top + 8.15, Reddish), 10);
    // Team B's turnover line lies inside the 28.5 cm printed page.
    EXPECT_GT(Count(page, left + 16.55, top + 27.7, left + 19.5, top + 28.0, Ink), 20);
}

TEST_F(BoxscorePage, PrintedBeforeEverShownItCarriesWhatAFirstDrawingShows)
{
    int notPlayed = 0;
    for (int t = 0; t < 2; ++t)
        for (int slot = 1; slot <= 18; ++slot)
            notPlayed += game().Team(t).Player(slot).PlayTime() == QStringLiteral("DNP");
    ASSERT_GT(notPlayed, 0);
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(printers.made, 1);
    const QString text = PdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(text.count(QStringLiteral("DNP")), notPlayed) << text.toStdString();
}

} // namespace
