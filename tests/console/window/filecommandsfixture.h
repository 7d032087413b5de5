#pragma once

// The main window with a temporary folder for the games it saves and opens,
// and a printer that prints to a file there.

#include "console/support/consolefixture.h"
#include "console/support/pdfprinterseam.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/tabs.h"
#include "platform/toolbar.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class FileCommandsWindowTest : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    QString InDir(const QString& name) const { return dir.filePath(name); }
    QAction* Item(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    void ToolbarButton(const char* key) const
    {
        window->findChild<Toolbar*>(QStringLiteral("Toolbar"))->Button(QLatin1String(key))->trigger();
    }
    int Page() const { return Find<TabView>(QStringLiteral("tabView"))->Tab(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(window.get(), key, modifiers);
    }
    std::map<QString, QString> Displays() const { return ShownTexts(); }
    // From practice into the first quarter, one basket, clock stopped.
    void PlayABit()
    {
        ShowConsolePage();
        StartGame();
        clock.Seconds(3);
        game().Team(0).GameMember(1).TwoPointShot();
        PauseButton();
    }

    QTemporaryDir dir;
    // Prints go to a file, never to this machine's printer.
    PdfPrinterSeam printers{dir.filePath(QStringLiteral("printed.pdf"))};
    ScopedPrinterSeam printerScope{&printers};
};
