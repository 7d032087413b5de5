// The score sheet drawn with the real faces, at the preview's three zooms
// and on a 600-dpi printer page: the texts that must stay on one line do.
#include "model/game.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"
#include "platform/surfacepainter.h"
#include "print/printcommandparser.h"
#include "reports/scoresheetcommander.h"
#include "renderdir.h"

#include <QDir>
#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One call of DoText: a text broken over two lines leaves two of these.
struct DrawnText {
    QString text;
    QString family;
};

// Paints as the preview and the printer do, noting every line of text.
class NotingSurface : public PainterSurface
{
public:
    using PainterSurface::PainterSurface;
    std::vector<DrawnText> texts;

protected:
    void DoText(const QString& text, double x, double y) override
    {
        // Building the string from pointer and length copies the characters. A plain QString copy
        // would share the data, which may belong to a buffer the caller reuses.
        texts.push_back({QString(text.constData(), text.size()), Font().family()});
        // The text is still painted, so the saved picture and PDF show the real page.
        PainterSurface::DoText(text, x, y);
    }
};

struct Page {
    const char* name;
    double zoom; // 0: the printer
};

void PrintTo(const Page& page, std::ostream* os)
{
    *os << page.name;
}

class ScoreSheetTextFit : public ::testing::TestWithParam<Page>
{
protected:
    ScoreSheetTextFit() : game_(StartMainGame()) {}

    // The texts of one run of the score sheet on the page.
    std::vector<DrawnText> Draw()
    {
        RScoreSheetCommander report;
        report.Init(game_);
        PrintCommandParser runner;
        const double zoom = GetParam().zoom;
        if (zoom > 0) {
            // Zoom changes the number of pixels only: Scale below keeps the page at 21 by 29.8
            // units, so the report draws at the same coordinates at each zoom.
            QImage picture = NewSurfacePicture(21 * zoom, 29.8 * zoom);
            NotingSurface surface(picture);
            surface.Scale(0, 0, 21, 29.8f);
            runner.Execute(report, surface, 0.5f, 0, 0.4f, 0, false);
            picture.save(QDir(RenderDir()).filePath(QStringLiteral("scoresheet-textfit-%1.png").arg(GetParam().name)));
            return surface.texts;
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(work_.filePath(QStringLiteral("sheet.pdf")));
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(5, 6, 5, 6), QPageLayout::Millimeter);
        NotingSurface surface(printer);
        // A4 less the margins: 210 - 2 * 5 = 200 mm and 297 - 2 * 6 = 285 mm, hence 20 by 28.5
        // units of a centimetre.
        surface.Scale(0, 0, 20, 28.5f);
        runner.Execute(report, surface, 0, 0, 0, 0, false);
        // The PDF has to be finished before it is copied. The copy is needed because work_ deletes
        // its directory along with the fixture.
        surface.EndDoc();
        QFile::copy(printer.outputFileName(), QDir(RenderDir()).filePath(QStringLiteral("scoresheet-textfit.pdf")));
        return surface.texts;
    }
    // Counts exact matches, so a text that was split or shortened does not count.
    static int Count(const std::vector<DrawnText>& texts, const QString& text)
    {
        int count = 0;
        for (const DrawnText& drawn : texts)
            count += drawn.text == text;
        return count;
    }

    Game& game_;
    QTemporaryDir work_;
};

TEST_P(ScoreSheetTextFit, PlInHeadingStaysOnOneLine)
{
    const std::vector<DrawnText> texts = Draw();
    // One heading for each of the two team blocks.
    EXPECT_EQ(Count(texts, QStringLiteral("Pl･In")), 2);
}

TEST_P(ScoreSheetTextFit, TenKatakanaNameStaysInItsRowInTheProportionalFace)
{
    Player& player = game_.Team(0).Player(2);
    // A captain's name is drawn with "(C)" after it and would not match the plain name below.
    ASSERT_FALSE(player.IsCaptain());
    player.SetName(QStringLiteral("マイケル・ジョーダン"));
    const std::vector<DrawnText> texts = Draw();
    ASSERT_EQ(Count(texts, QStringLiteral("マイケル・ジョーダン")), 1);
    std::size_t at = 0;
    // The search needs no end check: the ASSERT above has made sure the name is there.
    while (texts[at].text != QStringLiteral("マイケル・ジョーダン"))
        ++at;
    EXPECT_EQ(texts[at].family.toStdString(), "ＭＳ Ｐゴシック");
    // His first figure follows; the figures keep the face with half-width digits.
    ASSERT_LT(at + 1, texts.size());
    EXPECT_EQ(texts[at + 1].text, QString::number(player.TwoPointShotTCount()));
    EXPECT_EQ(texts[at + 1].family.toStdString(), "ＭＳ ゴシック");
}

// Zoom 0 selects the printer branch of Draw().
INSTANTIATE_TEST_SUITE_P(Pages, ScoreSheetTextFit,
                         ::testing::Values(Page{"Preview50", 0.5}, Page{"Preview100", 1}, Page{"Preview200", 2},
                                           Page{"Printer", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
