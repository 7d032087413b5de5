// The main window's menus, toolbar and help commands.
#include "console/window/frmmain.h"

#include "console/shared/consolelayout.h"
#include "console/window/frmversion.h"
#include "platform/consolehelp.h"
#include "platform/tabs.h"
#include "platform/toolbar.h"
#include "util/ui/guardedconnect.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <utility>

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
        menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Action"));
        return menu;
    };
    auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); };
    QMenu* file = addMenu("mnuFile", QStringLiteral("ファイル(&F)"));
    auto command = [this](QAction* item, void (frmMain::*handler)()) {
        ConnectGuarded(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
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
    const char* const viewNames[PageCount] = {"mnuViewRegist",   "mnuViewGameRecord",      "mnuViewJuarnal",
                                              "mnuViewPreview",  "mnuViewBoxScorePreview", "mnuViewAveragePreview"};
    const char* const viewCaptions[PageCount] = {"チーム登録＆設定(&R)", "ゲーム記録(&G)",     "ジャーナル(&J)",
                                                 "スコアシート(&P)",     "ボックススコア(&K)", "チームアベレージ(&H)"};
    for (int page = 0; page < PageCount; ++page) {
        QAction* item = MenuItem(view, viewNames[page], QString::fromUtf8(viewCaptions[page]),
                                 QKeySequence(Qt::Key_F2 + page));
        ConnectGuarded(item, &QAction::triggered, this, [this, page] { tabView_->SetTab(page); });
    }

    QMenu* help = addMenu("mnuHelp", QStringLiteral("ヘルプ(&S)"));
    QAction* toc = MenuItem(help, "mnuHelpTOC", QStringLiteral("目次(&H)"), QKeySequence(Qt::Key_F1));
    ConnectGuarded(toc, &QAction::triggered, this, [this] { mnuHelpTOC_Click(); });
    separator(help, "mnuSep3");
    QAction* about = MenuItem(help, "mnuHelpAbout", QStringLiteral("バージョン情報(&A)"), QKeySequence());
    ConnectGuarded(about, &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });
    // The console's popup menus are built with its recording commands.
}

void frmMain::BuildToolbar(QWidget* central)
{
    Toolbar_ = new Toolbar(central);
    Toolbar_->setObjectName(QStringLiteral("Toolbar"));
    Toolbar_->setGeometry(0, 0, central->width(), 28);
    struct Entry
    {
        const char* key;
        const char* toolTip;
        const char* image;
        bool gapAfter;
    };
    static const Entry entries[] = {
        {"New", "新規作成 Ctrl + N", "New", false},
        {"Open", "開く... Ctrl + O", "Open", false},
        {"Save", "保存 Ctrl + S", "Save", false},
        {"Print", "スコアシート印刷 Ctrl + P", "Print", false},
        {"BoxscorePrint", "ボックススコア印刷 Ctrl + L", "BoxscorePrint", true},
        {"Regist", "チーム登録＆設定 F2", "Regist", false},
        {"GameRecord", "ゲーム記録 F3", "GameRecord", false},
        {"Journal", "ジャーナル F4", "Journal", false},
        {"Preview", "スコアシートプレビュー F5", "Preview", false},
        {"PanelBoxscorePreview", "ボックススコア F6", "Stats", false},
        {"AveragePreview", "チームアベレージ F7", "Average", true},
        {"Help", "ヘルプ F1", "Help", true},
        {"Exit", "", "Exit", false},
    };
    for (const Entry& entry : entries) {
        Toolbar_->AddButton(QLatin1String(entry.key), ToolbarImage(QLatin1String(entry.image)),
                            QString::fromUtf8(entry.toolTip));
        if (entry.gapAfter)
            Toolbar_->AddGap();
    }
    ConnectGuarded(Toolbar_, &Toolbar::ButtonClick, this, [this](const QString& key) { Toolbar_ButtonClick(key); });
}

void frmMain::Toolbar_ButtonClick(const QString& key)
{
    static const char* const pageKeys[PageCount] = {"Regist",  "GameRecord",           "Journal",
                                                    "Preview", "PanelBoxscorePreview", "AveragePreview"};
    for (int page = 0; page < PageCount; ++page) {
        if (key == QLatin1String(pageKeys[page])) {
            tabView_->SetTab(page);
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

void frmMain::mnuHelpAbout_Click()
{
    if (!versionBox_)
        versionBox_ = new frmVersion();
    versionBox_->show();
    versionBox_->raise();
    versionBox_->activateWindow();
}

frmVersion* frmMain::VersionBox() const
{
    return versionBox_;
}

