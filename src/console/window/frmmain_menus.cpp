// The main window's menus, toolbar and help commands.
#include "console/window/frmmain.h"

#include "console/shared/consolelayout.h"
#include "console/window/frmversion.h"
#include "platform/consolehelp.h"
#include "platform/toolbar.h"
#include "util/ui/guardedconnect.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <utility>

// Adds one item and returns it unconnected, so the caller must attach the handler. The menu owns
// the action. An empty key sequence leaves the item without a shortcut; any other works while this
// window is the active one.
QAction* frmMain::MenuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WindowShortcut);
    return item;
}

void frmMain::BuildMenus()
{
    QMenuBar* bar = menuBar();
    auto addMenu = [bar](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        // A menu and the action that opens it from the bar are two objects, so they get two names:
        // mnuFile and mnuFileAction.
        menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Action"));
        return menu;
    };
    auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); };
    QMenu* file = addMenu("mnuFile", QStringLiteral("ファイル(&F)"));
    // Ties an item to a member function without arguments. The inner lambda copies the handler
    // pointer, since it is called long after this function has returned.
    auto command = [this](QAction* item, void (frmMain::*handler)()) {
        ConnectGuarded(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    // From here on the order of the calls is the order of the items in the menu.
    command(MenuItem(file, "mnuFileNew", QStringLiteral("新規作成(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N)),
            &frmMain::mnuFileNew_Click);
    command(MenuItem(file, "mnuFileOpen", QStringLiteral("開く(&O)..."), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &frmMain::mnuFileOpen_Click);
    separator(file, "mnuSep1");
    command(MenuItem(file, "mnuFileSave", QStringLiteral("上書き保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &frmMain::mnuFileSave_Click);
    command(MenuItem(file, "mnuFileSaveAs", QStringLiteral("名前を付けて保存(&A)..."), QKeySequence()),
            &frmMain::mnuFileSaveAs_Click);
    separator(file, "mnuFileSep2");
    command(MenuItem(file, "mnuFilePrint", QStringLiteral("スコアシート印刷(&P)"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &frmMain::mnuFilePrint_Click);
    command(MenuItem(file, "mnuBoxscorePrint", QStringLiteral("ボックススコア印刷(&L)"),
                     QKeySequence(Qt::CTRL | Qt::Key_L)),
            &frmMain::mnuBoxscorePrint_Click);
    separator(file, "mnuFileSep3");
    command(MenuItem(file, "mnuFileExit", QStringLiteral("終了(&X)"), QKeySequence()), &frmMain::mnuFileExit_Click);

    QMenu* view = addMenu("mnuView", QStringLiteral("表示(&V)"));
    // The page items come from PageTable, as do the toolbar's page buttons and the tabs, so a page
    // added to the table appears in these three places. The page is copied into the lambda because
    // the loop's reference is gone by the time the item is chosen.
    for (const PageEntry& entry : PageTable) {
        QAction* item = MenuItem(view, entry.menuName, QString::fromUtf8(entry.menuCaption), QKeySequence(entry.shortcut));
        ConnectGuarded(item, &QAction::triggered, this, [this, page = entry.page] { SelectPage(page); });
    }

    QMenu* help = addMenu("mnuHelp", QStringLiteral("ヘルプ(&S)"));
    QAction* toc = MenuItem(help, "mnuHelpTOC", QStringLiteral("目次(&H)"), QKeySequence(Qt::Key_F1));
    ConnectGuarded(toc, &QAction::triggered, this, [this] { mnuHelpTOC_Click(); });
    separator(help, "mnuSep3");
    QAction* about = MenuItem(help, "mnuHelpAbout", QStringLiteral("バージョン情報(&A)"), QKeySequence());
    ConnectGuarded(about, &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });
    // The console's popup menus are built with its recording commands.
}

// Each button carries a key, and the key is what a click reports to Toolbar_ButtonClick. A button
// added here therefore needs a matching key in PageTable or in that method's command list, or
// clicking it does nothing.
void frmMain::BuildToolbar(QWidget* central)
{
    Toolbar_ = new Toolbar(central);
    Toolbar_->setObjectName(QStringLiteral("Toolbar"));
    // Pixels, not twips as elsewhere in the window. The width is read from the central widget
    // once, so that widget needs its size before this runs.
    Toolbar_->setGeometry(0, 0, central->width(), 28);
    auto button = [this](const char* key, const char* toolTip, const char* image) {
        Toolbar_->AddButton(QLatin1String(key), ToolbarImage(QLatin1String(image)), QString::fromUtf8(toolTip));
    };
    button("New", "新規作成 Ctrl + N", "New");
    button("Open", "開く... Ctrl + O", "Open");
    button("Save", "保存 Ctrl + S", "Save");
    button("Print", "スコアシート印刷 Ctrl + P", "Print");
    button("BoxscorePrint", "ボックススコア印刷 Ctrl + L", "BoxscorePrint");
    Toolbar_->AddGap();
    // The same keys are compared again in Toolbar_ButtonClick, which reads them from this table
    // too.
    for (const PageEntry& entry : PageTable)
        button(entry.toolbarKey, entry.toolTip, entry.toolbarImage);
    Toolbar_->AddGap();
    button("Help", "ヘルプ F1", "Help");
    Toolbar_->AddGap();
    button("Exit", "", "Exit");
    ConnectGuarded(Toolbar_, &Toolbar::ButtonClick, this, [this](const QString& key) { Toolbar_ButtonClick(key); });
}

// Looks the key up twice: first among the pages, then among the commands. "Print", for example,
// matches no page entry unless the table uses that key, and then runs mnuFilePrint_Click. Because
// pages come first, a page key equal to a command name would hide the command.
void frmMain::Toolbar_ButtonClick(const QString& key)
{
    for (const PageEntry& entry : PageTable) {
        if (key == QLatin1String(entry.toolbarKey)) {
            SelectPage(entry.page);
            return;
        }
    }
    // The file commands' buttons run the same handlers as their menu items.
    static const std::pair<const char*, void (frmMain::*)()> commands[] = {
        {"New", &frmMain::mnuFileNew_Click},         {"Open", &frmMain::mnuFileOpen_Click},
        {"Save", &frmMain::mnuFileSave_Click},       {"Print", &frmMain::mnuFilePrint_Click},
        {"BoxscorePrint", &frmMain::mnuBoxscorePrint_Click}, {"Help", &frmMain::mnuHelpTOC_Click},
        {"Exit", &frmMain::mnuFileExit_Click},
    };
    for (const auto& [name, handler] : commands) {
        if (key == QLatin1String(name)) {
            (this->*handler)();
            return;
        }
    }
    // A key that matches none does nothing.
}

void frmMain::mnuHelpTOC_Click()
{
    OpenHelpFile(helpFilePath_);
}

// Keeps one version box at a time: a second choice of the command brings the open box forward
// instead of building another. The box deletes itself when closed, so building a new one later
// depends on versionBox_ reading null after that.
void frmMain::mnuHelpAbout_Click()
{
    // Created without a parent, so it is a window of its own and the main window does not delete
    // it as a child.
    if (!versionBox_)
        versionBox_ = new frmVersion();
    versionBox_->show();
    // show() changes nothing on a box that is already visible; raising and activating bring it out
    // from behind other windows and give it the keyboard.
    versionBox_->raise();
    versionBox_->activateWindow();
}

// Null until the about command has built a box, so callers must test the result.
frmVersion* frmMain::VersionBox() const
{
    return versionBox_;
}

