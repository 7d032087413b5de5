/*
 * Triggers the main window's menu actions by object name and checks what reaches the two preview
 * canvases and the printer seam. The score sheet's canvas stays blank until its view action shows
 * it, so ink counts before and after a trigger tell whether the report was drawn. Printing goes to
 * a PDF in a temporary directory that the fixture owns.
 */
#include "console/previews/panelboxscorepreview.h"
#include "console/previews/panelpreview.h"
#include "console/support/consolefixture.h"
#include "console/support/inkedpixels.h"
#include "console/support/pdfprinterseam.h"

#include <QAction>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

class PreviewPages : public ConsoleFixture
{
protected:
    void Show(const char* action) { window->findChild<QAction*>(QLatin1String(action))->trigger(); }
    PreviewPanel* Panel(const char* name) const { return Find<PreviewPanel>(QLatin1String(name)); }

    // Declared before the printer seam, whose file path is built from it.
    QTemporaryDir work;
    PdfPrinterSeam printers{work.filePath(QStringLiteral("page.pdf"))};
    ScopedPrinterSeam printerScope{&printers};
};

} // namespace

TEST_F(PreviewPages, EachPageDrawsItsReportWhenShown)
{
    PreviewPanel* sheet = Panel("PanelPreview");
    PreviewPanel* box = Panel("PanelBoxscorePreview");
    EXPECT_NE(qobject_cast<PanelPreview*>(sheet), nullptr);
    EXPECT_NE(qobject_cast<PanelBoxscorePreview*>(box), nullptr);
    EXPECT_EQ(sheet->BackColor(), 0x8000000Fu);
    EXPECT_EQ(box->BackColor(), 0x8000000Fu);
    EXPECT_EQ(InkedPixels(sheet->Canvas()->Image()), 0);

    Show("mnuViewPreview");
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_GT(InkedPixels(sheet->Canvas()->Image()), 1000);
    Show("mnuViewBoxScorePreview");
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_GT(InkedPixels(box->Canvas()->Image()), 1000);

    // A zoom chosen on the hidden page is drawn when the page comes back.
    sheet->findChild<QRadioButton*>(QStringLiteral("optZoom_2"))->setChecked(true);
    // Changing the zoom wiped the earlier drawing, so zero here shows the hidden page has not been
    // drawn again.
    EXPECT_EQ(InkedPixels(sheet->Canvas()->Image()), 0);
    Show("mnuViewPreview");
    EXPECT_EQ(sheet->Canvas()->Image().size(), QSize(1587, 2253));
    EXPECT_GT(InkedPixels(sheet->Canvas()->Image()), 1000);
}

TEST_F(PreviewPages, TheFileMenusPrintsGoToTheDefaultPrinter)
{
    Show("mnuFilePrint");
    EXPECT_EQ(printers.made, 1);
    EXPECT_TRUE(QFileInfo(work.filePath(QStringLiteral("page.pdf"))).size() > 0);
    Show("mnuBoxscorePrint");
    EXPECT_EQ(printers.made, 2);

    // From here the seam offers no printer, so the same action must end in one message box.
    printers.noPrinter = true;
    Show("mnuFilePrint");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, NoPrinterMessage());
}
