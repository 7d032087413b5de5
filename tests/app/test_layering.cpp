// The layers include downwards only: a lower layer never includes a higher
// layer's header, and the model and the plain routines include no widget or
// drawing header.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Lowest first; "util/ui" sits between the plain routines and the model's
// users, so the model may not reach it.
const QStringList Layers = {"util", "model", "util/ui", "platform", "gridkit", "print", "reports", "console", "app"};

// A file's layer: the longest layer folder its path starts with.
int LayerOf(const QString& path)
{
    // Stays -1 for a path in none of the layer folders.
    int found = -1;
    int length = 0;
    for (int i = 0; i < Layers.size(); ++i) {
        // The slash ends the folder name, so "utility/x.h" does not count as "util".
        const QString folder = Layers[i] + QLatin1Char('/');
        // Layer folders can nest: "util/ui/errorbox.h" first matches "util/" (5 characters), then
        // "util/ui/" (8), and ends as index 2, not 0.
        if (path.startsWith(folder) && folder.size() > length) {
            found = i;
            length = folder.size();
        }
    }
    return found;
}

// Inside the window layer each page keeps to its own folder and the widgets
// every page shares; only the main window brings the pages together.
const QStringList Pages = {"registration", "recording", "journal", "previews", "average"};

// The window-layer folder a path lies in ("console/journal/x.h": "journal"),
// or empty outside the window layer.
QString ConsoleFolderOf(const QString& path)
{
    if (!path.startsWith(QLatin1String("console/")))
        return {};
    return path.section(QLatin1Char('/'), 1, 1);
}

// Why a file of the window layer may not include a header of it, or empty.
QString ConsoleRuleBroken(const QString& path, const QString& header)
{
    const QString from = ConsoleFolderOf(path);
    const QString to = ConsoleFolderOf(header);
    if (from.isEmpty() || to.isEmpty() || from == to || from == QLatin1String("window"))
        return {};
    if (to == QLatin1String("window"))
        return QStringLiteral(" reaches up into the main window: ");
    if (from == QLatin1String("shared"))
        return QStringLiteral(" is shared but includes a page's header: ");
    if (Pages.contains(from) && Pages.contains(to))
        return QStringLiteral(" includes another page's header: ");
    return {};
}

const QStringList DrawingHeaders = {"QWidget", "QApplication", "QGuiApplication", "QPainter", "QColor", "QFont",
                                    "QImage", "QPixmap", "QPalette", "QLabel", "QMessageBox", "QIcon", "QPrinter"};

QStringList Violations()
{
    const QDir src(QStringLiteral(KORVEX_SOURCE_DIR "/src"));
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"),
                                     QRegularExpression::MultilineOption);
    QStringList found;
    QDirIterator files(src.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = src.relativeFilePath(files.next());
        const int layer = LayerOf(path);
        if (layer < 0)
            continue;
        QFile file(src.filePath(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : include.globalMatch(text)) {
            const QString header = m.captured(2);
            if (m.captured(1) == QLatin1String("\"")) {
                const int target = LayerOf(header);
                if (target > layer)
                    found << path + QStringLiteral(" includes ") + header;
                const QString broken = ConsoleRuleBroken(path, header);
                if (!broken.isEmpty())
                    found << path + broken + header;
            } else if (layer <= Layers.indexOf(QStringLiteral("model"))) {
                const QString name = header.section(QLatin1Char('/'), -1);
                if (DrawingHeaders.contains(name) || header.startsWith(QLatin1String("QtWidgets")) ||
                    header.startsWith(QLatin1String("QtGui")))
                    found << path + QStringLiteral(" includes <") + header + QStringLiteral(">");
            }
        }
    }
    return found;
}

TEST(Layering, NoLayerIncludesAHigherLayersHeader)
{
    const QStringList found = Violations();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// Pins LayerOf on fixed paths: if it gave -1 for everything, the scan above would skip each file
// and pass.
TEST(Layering, TheRuleSeesAnUpwardInclude)
{
    EXPECT_LT(LayerOf(QStringLiteral("model/game.h")), LayerOf(QStringLiteral("util/ui/errorbox.h")));
    EXPECT_LT(LayerOf(QStringLiteral("platform/flexgrid.h")), LayerOf(QStringLiteral("console/frmmain.h")));
    EXPECT_EQ(LayerOf(QStringLiteral("util/ui/colourcode.h")), Layers.indexOf(QStringLiteral("util/ui")));
    EXPECT_EQ(LayerOf(QStringLiteral("elsewhere/x.h")), -1);
}

TEST(Layering, TheRuleSeesAPageReachingIntoAnother)
{
    EXPECT_FALSE(ConsoleRuleBroken(QStringLiteral("console/journal/a.cpp"), QStringLiteral("console/recording/b.h")).isEmpty());
    EXPECT_FALSE(ConsoleRuleBroken(QStringLiteral("console/shared/a.cpp"), QStringLiteral("console/previews/b.h")).isEmpty());
    EXPECT_FALSE(ConsoleRuleBroken(QStringLiteral("console/average/a.cpp"), QStringLiteral("console/window/frmmain.h")).isEmpty());
    EXPECT_TRUE(ConsoleRuleBroken(QStringLiteral("console/window/a.cpp"), QStringLiteral("console/recording/b.h")).isEmpty());
    EXPECT_TRUE(ConsoleRuleBroken(QStringLiteral("console/journal/a.cpp"), QStringLiteral("console/shared/b.h")).isEmpty());
    EXPECT_TRUE(ConsoleRuleBroken(QStringLiteral("console/journal/a.cpp"), QStringLiteral("console/journal/b.h")).isEmpty());
}

} // namespace
