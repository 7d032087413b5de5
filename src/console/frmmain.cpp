/*
 * Runs the scorer's console: it builds the window, binds it to the current game and counts that
 * game down. The constructor creates all widgets first, and Form_Load then attaches the game and
 * puts the controls into standby. One tick source drives everything: a tick lowers a ClockSpinner,
 * the spinner's change handler rewrites its label, and for the game clock it also moves the
 * playing times of the players on court. The spinners hold the clock values, while the pause
 * button's caption records whether play is running, because the same timer also counts time-outs
 * during a pause. A period's end is handled inside a tick that waits while events go on, so
 * inTick_, generation_ and closing_ guard that stretch.
 */
#include "console/frmmain.h"

#include "console/clockspinner.h"
#include "console/coachesgrid.h"
#include "console/consolebutton.h"
#include "console/consolelayout.h"
#include "console/foulgauge.h"
#include "console/frmversion.h"
#include "console/pagecontainer.h"
#include "console/playersgrid.h"
#include "console/propertybag.h"
#include "model/game.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/consolehelp.h"
#include "platform/messagebox.h"
#include "platform/tabs.h"
#include "platform/tickclock.h"
#include "platform/toolbar.h"
#include "util/paths.h"
#include "util/soundcues.h"
#include "util/ui/errorbox.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>

namespace {

// The pause button's captions name what a click will do, so the "stop the clock" text stands while
// play is running. They are also the state itself: PauseIfRunning, stopGame, CheckEndOfPeriod and
// EndTimeOut compare the caption with these constants, so it must not be set to other text.
const QString Running = QStringLiteral("時計停止");
const QString Stopped = QStringLiteral("時計再開");

// Minutes and seconds, two digits each.
QString ClockText(int seconds)
{
    // 605 seconds gives "10:05". Minutes are not folded into hours, so 3600 gives "60:00".
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The reverse of ClockText; anything else reads 0.
int ClockSeconds(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return 0;
    // "09:59" gives 9 * 60 + 59 = 599. toInt yields 0 for a part that is not a number.
    return parts[0].toInt() * 60 + parts[1].toInt();
}

// A playing time ("0:12:34") moved by delta seconds, never below zero. A
// text that reads as no time ("DNP", empty) counts from zero, so a player
// on court never stops the clock with an error.
QString MovedPlayTime(const QString& playTime, int delta)
{
    int seconds = 0;
    const QStringList parts = playTime.split(QLatin1Char(':'));
    if (parts.size() == 3) {
        bool okH = false, okM = false, okS = false;
        const int h = parts[0].toInt(&okH), m = parts[1].toInt(&okM), s = parts[2].toInt(&okS);
        // One bad part discards the whole text, so a half-readable time never counts in part.
        if (okH && okM && okS)
            seconds = h * 3600 + m * 60 + s;
    }
    // "0:12:34" is 754 seconds; with +1 it becomes 755 and is written "0:12:35". "DNP" with +1
    // becomes "0:00:01", and 0 with -1 stays at "0:00:00".
    seconds = qMax(0, seconds + delta);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Indexed by page number, which is also the tab index. The menu arrays in BuildMenus, pageKeys in
// Toolbar_ButtonClick and the cases in PageWidget follow the same order, so a page can only be
// moved in all of them together.
const char* const PageCaptions[frmMain::PageCount] = {
    "チーム登録＆設定", "ゲーム記録", "ジャーナル", "スコアシート", "ボックススコア", "チームアべレージ",
};
const char* const PageTitles[frmMain::PageCount] = {
    "チーム登録＆設定", "ゲーム記録", "ジャーナル", "スコアシート", "ボックススコア", "チームアベレージ",
};

QString ApplicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

} // namespace

// Without a clock the window makes its own and owns it as its child; a clock that is passed in is
// not reparented here. The build steps come before Form_Load, which fills, hides and enables the
// widgets they create.
frmMain::frmMain(TickClock* clock, QWidget* parent)
    : QMainWindow(parent)
    , clock_(clock ? clock : new TimerTickClock(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Korvex"));
    setWindowIcon(ProgramIcon());
    setFont(ConsoleFont(9));
    connect(clock_, &TickClock::Tick, this, [this] { GuardHandler([this] { tmrCountDown_Timer(); }); });

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    // 705 by 547 pixels at 15 twips to the pixel. The size is fixed because the children are
    // placed by absolute coordinates.
    central->setFixedSize(TwipsSize(10575, 8205));
    setCentralWidget(central);

    BuildMenus();
    BuildToolbar(central);
    BuildScoreboard(central);
    BuildPages(central);
    Form_Load();
}

frmMain::~frmMain()
{
    // Ends a WaitMilliseconds loop that may still be on the stack.
    closing_ = true;
    // Detaches only if the game still points at this window, so a console attached later by
    // another window is left in place.
    if (gmCurrent_ && gmCurrent_->Console() == this)
        gmCurrent_->SetConsole(nullptr);
}

// ---------------------------------------------------------------- building

QPushButton* frmMain::Button(QWidget* parent, const QString& name, const QString& caption, const QRect& rect,
                             const QString& toolTip)
{
    auto* button = new ConsoleButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setToolTip(toolTip);
    return button;
}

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
    auto addMenu = [this, bar](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Action"));
        return menu;
    };
    auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); };
    // New, Open, Save, Save As and the prints are in place but do nothing
    // until the file commands and the reports are.
    QMenu* file = addMenu("mnuFile", QStringLiteral("ファイル(&F)"));
    MenuItem(file, "mnuFileNew", QStringLiteral("新規作成(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N));
    MenuItem(file, "mnuFileOpen", QStringLiteral("開く(&O)..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    separator(file, "mnuSep1");
    MenuItem(file, "mnuFileSave", QStringLiteral("上書き保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S));
    MenuItem(file, "mnuFileSaveAs", QStringLiteral("名前を付けて保存(&A)..."), QKeySequence());
    separator(file, "mnuFileSep2");
    MenuItem(file, "mnuFilePrint", QStringLiteral("スコアシート印刷(&P)"), QKeySequence(Qt::CTRL | Qt::Key_P));
    MenuItem(file, "mnuBoxscorePrint", QStringLiteral("ボックススコア印刷(&L)"), QKeySequence(Qt::CTRL | Qt::Key_L));
    separator(file, "mnuFileSep3");
    QAction* exit = MenuItem(file, "mnuFileExit", QStringLiteral("終了(&X)"), QKeySequence());
    // The same way out as the toolbar's Exit: close() leads through closeEvent, which stops the
    // clock.
    connect(exit, &QAction::triggered, this, [this] { GuardHandler([this] { close(); }); });

    QMenu* view = addMenu("mnuView", QStringLiteral("表示(&V)"));
    const char* const viewNames[PageCount] = {"mnuViewRegist",   "mnuViewGameRecord",      "mnuViewJuarnal",
                                              "mnuViewPreview",  "mnuViewBoxScorePreview", "mnuViewAveragePreview"};
    const char* const viewCaptions[PageCount] = {"チーム登録＆設定(&R)", "ゲーム記録(&G)",     "ジャーナル(&J)",
                                                 "スコアシート(&P)",     "ボックススコア(&K)", "チームアベレージ(&H)"};
    for (int page = 0; page < PageCount; ++page) {
        // Page 0 gets F2 and page 5 gets F7, matching the keys named in the toolbar's tool tips.
        // This relies on the function key codes being consecutive.
        QAction* item = MenuItem(view, viewNames[page], QString::fromUtf8(viewCaptions[page]),
                                 QKeySequence(Qt::Key_F2 + page));
        // Menu and toolbar only set the tab. Hiding, pausing and validating happen in
        // tabView_Click, so a page must not be shown past the tab view.
        connect(item, &QAction::triggered, this, [this, page] { GuardHandler([this, page] { tabView_->SetTab(page); }); });
    }

    QMenu* help = addMenu("mnuHelp", QStringLiteral("ヘルプ(&S)"));
    QAction* toc = MenuItem(help, "mnuHelpTOC", QStringLiteral("目次(&H)"), QKeySequence(Qt::Key_F1));
    connect(toc, &QAction::triggered, this, [this] { GuardHandler([this] { mnuHelpTOC_Click(); }); });
    separator(help, "mnuSep3");
    QAction* about = MenuItem(help, "mnuHelpAbout", QStringLiteral("バージョン情報(&A)"), QKeySequence());
    connect(about, &QAction::triggered, this, [this] { GuardHandler([this] { mnuHelpAbout_Click(); }); });

    // Opened only as popups by the console's buttons, never in the bar.
    const std::pair<const char*, const char*> popups[] = {
        {"mnuFoulFTitle", "Fファウル(&Z)"},
        {"mnuFoulF2Title", "F2ファウル(&X)"},
        {"mnuTOP1Title", "ターンオーバーポイント(&N)"},
        {"mnuTOP2Title", "ターンオアーバーポイント２(&M)"},
    };
    for (const auto& [name, caption] : popups) {
        // The window owns the menu as its parent. No pointer is kept here, so the object name is
        // the way to find it again.
        auto* menu = new QMenu(QString::fromUtf8(caption), this);
        menu->setObjectName(QLatin1String(name));
    }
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
    // The key is what ButtonClick delivers and Toolbar_ButtonClick compares. The image has a key
    // of its own, which can differ: "PanelBoxscorePreview" shows the "Stats" image.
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
    connect(Toolbar_, &Toolbar::ButtonClick, this,
            [this](const QString& key) { GuardHandler([this, &key] { Toolbar_ButtonClick(key); }); });
}

void frmMain::BuildScoreboard(QWidget* central)
{
    // Index 0 is team A, red and on the left; index 1 is team B, blue and on the right. The same
    // index picks the team in the game and in every pair of controls.
    for (int t = 0; t < 2; ++t) {
        const quint32 colour = t == 0 ? ColourCode::Red : ColourCode::Blue;
        const int nameLeft = t == 0 ? 600 : 7020;
        const int scoreLeft = t == 0 ? 3660 : 6180;
        lblTeamChar_[t] = ConsoleLabel(central, "", t == 0 ? QStringLiteral("A") : QStringLiteral("B"),
                                       Twips(t == 0 ? 240 : 10080, 540, 255, 375), ConsoleFont(15.75, true));
        lblTeamChar_[t]->setObjectName(IndexedName("lblTeamChar", t));
        SetTextColour(lblTeamChar_[t], colour);
        lblTeamChar_[t]->setAlignment(Qt::AlignCenter);

        // The frame is created before the label of the same rectangle, since later siblings are
        // stacked above earlier ones.
        ShapeFrame(central, IndexedName("shpTeamName", t), Twips(nameLeft, 540, 2955, 375), colour);
        lblTeamName_[t] = ConsoleLabel(central, "", QString(), Twips(nameLeft, 540, 2955, 375), ConsoleFont(18));
        lblTeamName_[t]->setObjectName(IndexedName("lblTeamName", t));
        lblTeamName_[t]->setAlignment(Qt::AlignCenter);

        ShapeFrame(central, IndexedName("shpTeamScore", t), Twips(scoreLeft, 540, 735, 375), colour);
        lblTeamScore_[t] = ConsoleLabel(central, "", QStringLiteral("0"), Twips(scoreLeft, 540, 735, 375), ConsoleFont(18));
        lblTeamScore_[t]->setObjectName(IndexedName("lblTeamScore", t));
        lblTeamScore_[t]->setAlignment(Qt::AlignCenter);
    }
    QLabel* vs = ConsoleLabel(central, "lblVS", QStringLiteral("v s"), Twips(4740, 420, 975, 495), ConsoleFont(24, true));
    vs->setAlignment(Qt::AlignCenter);
}

void frmMain::BuildPages(QWidget* central)
{
    tabView_ = new TabView(central);
    tabView_->setObjectName(QStringLiteral("tabView"));
    tabView_->setToolTip(QStringLiteral("Ctrlキー+Tabキーで移動します。"));
    tabView_->setGeometry(Twips(60, 1020, 10455, 7095));
    for (const char* caption : PageCaptions)
        tabView_->AddTab(QString::fromUtf8(caption));
    QWidget* area = tabView_->PageArea();
    // Sized by hand because the titles below are placed from the area's height, which must be
    // right before the window is first shown.
    area->resize(tabView_->width(), tabView_->height() - tabView_->TabBar()->sizeHint().height());

    // All pages share this rectangle and lie on top of one another. Only the current one is shown,
    // see ShowPage.
    const QRect containerRect = Twips(120, 120, 10275, 6615);
    auto plain = [area, &containerRect](const char* name) {
        auto* container = new QWidget(area);
        container->setObjectName(QLatin1String(name));
        container->setGeometry(containerRect);
        return container;
    };
    PanelRegist_ = plain("PanelRegist");
    // Counts from 1 so that the index equals the page number, which PageWidget relies on when it
    // returns picView_[page].
    for (int i = 1; i <= 2; ++i) {
        picView_[i] = new PageContainer(area);
        picView_[i]->setObjectName(IndexedName("picView", i));
        picView_[i]->setGeometry(containerRect);
        // Focus that lands on the page's container is handed on to the tab view, where Ctrl+Tab
        // changes the page.
        connect(picView_[i], &PageContainer::GotFocus, this,
                [this] { GuardHandler([this] { tabView_->setFocus(); }); });
    }
    PanelPreview_ = plain("PanelPreview");
    PanelBoxscorePreview_ = plain("PanelBoxscorePreview");
    TeamAverage_ = plain("TeamAverage");
    BuildConsolePage(picView_[1]);

    // Each page's small title lies at its foot, beneath the page's container.
    for (int page = 0; page < PageCount; ++page) {
        // Page 0 gets "Label2" and page 5 "Label7". The byte array is a named variable because
        // constData points into it during the call below.
        const QByteArray name = "Label" + QByteArray::number(page + 2);
        QLabel*& title = pageTitles_[page];
        title = ConsoleLabel(area, name.constData(), QString::fromUtf8(PageTitles[page]),
                             QRect(containerRect.right() - 160, area->height() - 14, 160, 12), ConsoleFont(9));
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetTextColour(title, ColourCode::Blue);
        title->setVisible(page == 0);
        title->lower();
    }
    // Connected last, because the handler uses the page containers and titles created above.
    connect(tabView_, &TabView::Click, this,
            [this](int previous) { GuardHandler([this, previous] { tabView_Click(previous); }); });
}

void frmMain::BuildConsolePage(QWidget* page)
{
    const PropertyBag gaugeSettings{
        {QStringLiteral("BackColor"), ColourCode::ButtonFace},
        {QStringLiteral("ForeColor"), ColourCode::ButtonText},
        {QStringLiteral("Font"), QVariant::fromValue(ConsoleFont(9))},
    };
    for (int t = 0; t < 2; ++t) {
        // 6000 twips are 400 pixels: the row beneath the grids is laid out once, and this shift
        // repeats it for team B.
        const int offset = t == 0 ? 0 : 6000;
        gauFoul_[t] = new FoulGauge(page, &gaugeSettings);
        gauFoul_[t]->setObjectName(IndexedName("gauFoul", t));
        gauFoul_[t]->setGeometry(Twips(t == 0 ? 0 : 9960, 15, 255, 6105));

        const PropertyBag gridSettings{
            {QStringLiteral("TeamColor"), t == 0 ? ColourCode::Red : ColourCode::Blue},
            {QStringLiteral("BackColorSel"), t == 0 ? quint32(0x8080FF) : quint32(0xFF8080)},
        };
        grdPlayers_[t] = new PlayersGrid(page, &gridSettings);
        grdPlayers_[t]->setObjectName(IndexedName("grdPlayers", t));
        grdPlayers_[t]->setGeometry(Twips(t == 0 ? 240 : 6000, 0, 3975, 6135));
        connect(grdPlayers_[t], &PlayersGrid::ChangeScore, this,
                [this, t] { GuardHandler([this, t] { grdPlayers_ChangeScore(t); }); });
        connect(grdPlayers_[t], &PlayersGrid::ChangeFoul, this,
                [this, t] { GuardHandler([this, t] { grdPlayers_ChangeFoul(t); }); });

        cmdTimeOut_[t] = Button(page, IndexedName("cmdTimeOut", t), QStringLiteral("TO"),
                                Twips(offset, 6180, 500, 375), QStringLiteral("タイムアウト"));
        // Connected without GuardHandler because cmdTimeOut_Click deals with errors step by step
        // and must carry on after one.
        connect(cmdTimeOut_[t], &QPushButton::clicked, this, [this, t] { cmdTimeOut_Click(t); });

        const quint32 colour = t == 0 ? ColourCode::Red : ColourCode::Blue;
        ShapeFrame(page, t == 0 ? QStringLiteral("Shape10") : QStringLiteral("Shape11"),
                   Twips(520 + offset, 6180, 855, 375), colour);
        // The spinner covers the label's right end; a slightly narrowed face
        // keeps "01:00" clear of it.
        QFont timeOutFont = ConsoleFont(15.75);
        timeOutFont.setStretch(85);
        lblTimeOut_[t] = ConsoleLabel(page, "", QString(), Twips(520 + offset, 6180, 855, 375), timeOutFont);
        lblTimeOut_[t]->setObjectName(IndexedName("lblTimeOut", t));
        lblTimeOut_[t]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblTimeOut_[t]->setIndent(2);
        SetTextColour(lblTimeOut_[t], colour);
        SetBackColour(lblTimeOut_[t], ColourCode::White);
        // The label has a white background, so it goes to the bottom of the stack; otherwise it
        // would paint over the coloured frame of the same rectangle. It also keeps the label
        // beneath the spinner, which overlaps it by 75 twips, or 5 pixels.
        lblTimeOut_[t]->lower();

        vsTimeOut_[t] = new ClockSpinner(page);
        vsTimeOut_[t]->setObjectName(IndexedName("vsTimeOut", t));
        vsTimeOut_[t]->setGeometry(Twips(1300 + offset, 6180, 135, 375));
        connect(vsTimeOut_[t], &ClockSpinner::Change, this,
                [this, t] { GuardHandler([this, t] { vsTimeOut_Change(t); }); });

        CmbDeffenceStyle_[t] = new QComboBox(page);
        CmbDeffenceStyle_[t]->setObjectName(IndexedName("CmbDeffenceStyle", t));
        CmbDeffenceStyle_[t]->setGeometry(Twips(1500 + offset, 6180, 1875, 315));
        CmbDeffenceStyle_[t]->setToolTip(QStringLiteral("ディフェンススタイルを選択してください。"));
        CmbDeffenceStyle_[t]->setEditable(false);
        // activated comes only from a choice by the user. The setCurrentIndex(0) calls in
        // Form_Load and CheckEndOfPeriod therefore do not reach the handler.
        connect(CmbDeffenceStyle_[t], &QComboBox::activated, this, [this, t] { CmbDeffenceStyle_Click(t); });

        CmdFFoul_[t] = Button(page, IndexedName("CmdFFoul", t), QStringLiteral("F"), Twips(3400 + offset, 6180, 255, 375),
                              QStringLiteral("ファイティングファウル"));
    }
    cmdTOP1_ = Button(page, QStringLiteral("cmdTOP1"), QStringLiteral("TOP"), Twips(3720, 6180, 495, 375),
                      QStringLiteral("ターンオーバーポイント"));
    cmdTOP2_ = Button(page, QStringLiteral("cmdTOP2"), QStringLiteral("TOP"), Twips(9720, 6180, 495, 375),
                      QStringLiteral("ターンオーバーポイント"));

    ShapeFrame(page, QStringLiteral("Shape1"), Twips(4320, 360, 1575, 1935), ColourCode::Green);
    ShapeFrame(page, QStringLiteral("Shape6"), Twips(4320, 2400, 1575, 1575), ColourCode::Green);
    ShapeFrame(page, QStringLiteral("shpQuarter"), Twips(4440, 60, 1335, 255), ColourCode::Green);
    lblQuarter_ = ConsoleLabel(page, "lblQuarter", QString(), Twips(4440, 60, 1335, 255), ConsoleFont(11.25, true));
    lblQuarter_->setAlignment(Qt::AlignCenter);
    SetTextColour(lblQuarter_, ColourCode::Red);

    ConsoleLabel(page, "lblTime", QStringLiteral("ゲームクロック"), Twips(4440, 480, 1335, 255))
        ->setAlignment(Qt::AlignCenter);
    ShapeFrame(page, QStringLiteral("Shape7"), Twips(4440, 840, 1200, 495), 0);
    lblGameTime_ = ConsoleLabel(page, "lblGameTime", QString(), Twips(4440, 840, 1200, 495), ConsoleFont(21.75));
    lblGameTime_->setAlignment(Qt::AlignCenter);
    vsGameTime_ = new ClockSpinner(page);
    vsGameTime_->setObjectName(QStringLiteral("vsGameTime"));
    vsGameTime_->setGeometry(Twips(5640, 840, 135, 495));
    connect(vsGameTime_, &ClockSpinner::Change, this, [this] { GuardHandler([this] { vsGameTime_Change(); }); });

    cmdGameStart_ = Button(page, QStringLiteral("cmdGameStart"), QStringLiteral("ゲーム開始"), Twips(4440, 1440, 1335, 375),
                           QStringLiteral("ゲーム開始時にクリックします。"));
    connect(cmdGameStart_, &QPushButton::clicked, this, [this] { GuardHandler([this] { cmdGameStart_Click(); }); });
    // The caption reads Running from the start although no clock runs yet. Until StartQuarter the
    // button is disabled, which is why PauseIfRunning tests that as well.
    cmdGamePause_ = Button(page, QStringLiteral("cmdGamePause"), Running, Twips(4440, 1800, 1335, 375),
                           QStringLiteral("時計を一時停止します。"));
    connect(cmdGamePause_, &QPushButton::clicked, this, [this] { GuardHandler([this] { cmdGamePause_Click(); }); });

    lblShotClock_ = ConsoleLabel(page, "lblShotClock", QStringLiteral("ショットクロック"), Twips(4440, 2520, 1335, 255));
    lblShotClock_->setAlignment(Qt::AlignCenter);
    // Kept in a member, as is the heading label, because SetShotClockControlsVisible hides them
    // together with the clock.
    Shape8_ = ShapeFrame(page, QStringLiteral("Shape8"), Twips(4440, 2880, 1215, 375), ColourCode::Blue);
    lbl24Second_ = ConsoleLabel(page, "lbl24Second", QString(), Twips(4440, 2880, 1215, 375), ConsoleFont(15.75, true));
    lbl24Second_->setAlignment(Qt::AlignCenter);
    SetTextColour(lbl24Second_, ColourCode::Blue);
    vs24Second_ = new ClockSpinner(page);
    vs24Second_->setObjectName(QStringLiteral("vs24Second"));
    vs24Second_->setGeometry(Twips(5640, 2880, 135, 375));
    connect(vs24Second_, &ClockSpinner::Change, this, [this] { GuardHandler([this] { vs24Second_Change(); }); });
    cmd24Reset_ = Button(page, QStringLiteral("cmd24Reset"), QStringLiteral("ショットクロック  リセット"),
                         Twips(4440, 3360, 1335, 495), QStringLiteral("ショットクロックをリセットします。"));
    connect(cmd24Reset_, &QPushButton::clicked, this, [this] { GuardHandler([this] { cmd24Reset_Click(); }); });

    ConsoleLabel(page, "Label1", QStringLiteral("コーチ陣のファウル"), Twips(4320, 4080, 1575, 255))
        ->setAlignment(Qt::AlignCenter);
    CoachesGrid1_ = new CoachesGrid(page, PropertyBag{{QStringLiteral("BackColorSel"), CoachesGrid::DefaultBackColorSel}});
    CoachesGrid1_->setObjectName(QStringLiteral("CoachesGrid1"));
    CoachesGrid1_->setGeometry(Twips(4320, 4320, 1575, 1455));

    // The undo itself comes with the journal's removal events.
    cmdUndo_ = Button(page, QStringLiteral("cmdUndo"), QStringLiteral("直前の記録を\n消去"), Twips(4320, 5880, 1575, 615),
                      QString());
}

// ---------------------------------------------------------------- loading

void frmMain::Form_Load()
{
    // The help file is looked for beside the executable, whatever the working directory is.
    helpFilePath_ = AddTrailingBackslash(QCoreApplication::applicationDirPath()) + QStringLiteral("KRVX-HTMLHelp.html");
    GuardHandler([this] {
        gmCurrent_ = &CurrentGame();
        // From here on the game can call back into this window through IConsole; the destructor
        // takes the pointer back.
        gmCurrent_->SetConsole(this);
        // The grids need their teams before RefreshAll has them show numbers and results.
        for (int t = 0; t < 2; ++t)
            grdPlayers_[t]->SetTeam(&gmCurrent_->Team(t));
        // The registration panel is the one container not hidden here, as page 0 is the first to
        // show.
        SetBackColour(PanelRegist_, ColourCode::ButtonFace);
        for (int i = 1; i <= 2; ++i) {
            SetBackColour(picView_[i], ColourCode::ButtonFace);
            picView_[i]->hide();
        }
        for (QWidget* panel : {PanelPreview_, PanelBoxscorePreview_}) {
            SetBackColour(panel, ColourCode::ButtonFace);
            panel->hide();
        }
        TeamAverage_->hide();
        for (int t = 0; t < 2; ++t) {
            QComboBox* selector = CmbDeffenceStyle_[t];
            selector->clear();
            // Position 0 is a heading, not a style, so the real styles sit at 1 to
            // DeffenceStyleCount. Index 0 therefore means that none is chosen, and
            // CmbDeffenceStyle_Click ignores it.
            selector->addItem(QStringLiteral("DeffenceStyles"));
            for (int position = 1; position <= DeffenceStyleCount; ++position)
                selector->addItem(DeffenceStyleName(position));
            selector->setCurrentIndex(0);
        }
        gmCurrent_->SetTeamATurnOverPoint(0);
        gmCurrent_->SetTeamBTurnOverPoint(0);
        // Needs gmCurrent_, since the clocks take their lengths from the game's settings.
        SetStandbyState();
        RefreshAll();
    });
}

// ---------------------------------------------------------------- pages

QWidget* frmMain::PageWidget(int page) const
{
    switch (page) {
    case 0:
        return PanelRegist_;
    case 1:
    case 2:
        return picView_[page];
    case 3:
        return PanelPreview_;
    case 4:
        return PanelBoxscorePreview_;
    case 5:
        return TeamAverage_;
    default:
        // No container for a number outside 0 to 5; both callers test for null.
        return nullptr;
    }
}

void frmMain::ShowPage(int page)
{
    if (QWidget* container = PageWidget(page))
        container->show();
    for (int i = 0; i < PageCount; ++i)
        pageTitles_[i]->setVisible(i == page);
}

// Runs after the tab has changed: previousTab is the page being left, and tabView_->Tab() is
// already the new one.
void frmMain::tabView_Click(int previousTab)
{
    if (QWidget* container = PageWidget(previousTab))
        container->hide();
    // Play is entered on page 1 only, so leaving it stops the clock. Coming back does not start it
    // again.
    if (previousTab == 1)
        PauseIfRunning();
    ShowPage(tabView_->Tab());

    // Settings are checked on leaving the registration page. The new page is already showing when
    // the message appears. SetTab(0) then leads back into this handler with the refused page as
    // previousTab, which hides it and brings the panel back. That second pass does not validate,
    // since previousTab is not 0.
    if (previousTab == 0) {
        const QString problems = gmCurrent_->Validate();
        if (!problems.isEmpty()) {
            ShowMessageBox(this, MessageIcon::Exclamation, ApplicationTitle(), problems);
            tabView_->SetTab(0);
            return;
        }
    }
    // Names and numbers may have been changed on another page, so the grids are read afresh on
    // entry.
    if (tabView_->Tab() == 1)
        RefreshPlayerGrids();
}

void frmMain::Toolbar_ButtonClick(const QString& key)
{
    // In page order, so the loop index is the tab to select. The strings must match the keys given
    // to AddButton in BuildToolbar.
    static const char* const pageKeys[PageCount] = {"Regist",  "GameRecord",           "Journal",
                                                    "Preview", "PanelBoxscorePreview", "AveragePreview"};
    for (int page = 0; page < PageCount; ++page) {
        if (key == QLatin1String(pageKeys[page])) {
            tabView_->SetTab(page);
            return;
        }
    }
    if (key == QLatin1String("Help"))
        mnuHelpTOC_Click();
    else if (key == QLatin1String("Exit"))
        close();
    // New, Open, Save and the two prints do nothing until the file commands
    // and reports are in place; unknown keys do nothing at all.
}

void frmMain::mnuHelpTOC_Click()
{
    OpenHelpFile(helpFilePath_);
}

void frmMain::mnuHelpAbout_Click()
{
    // Made on first use and reused afterwards, so a second click brings the same box to the front
    // instead of opening another.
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

void frmMain::closeEvent(QCloseEvent* event)
{
    // Goes first, while the caption still tells whether play is running, so that the controls are
    // left in the paused state as well.
    GuardHandler([this] { PauseIfRunning(); });
    // A time-out countdown would go on ticking behind a closed window.
    SetTimerEnabled(false);
    // Both are for a CheckEndOfPeriod that may be waiting further up the stack: closing_ ends its
    // wait, and either one makes it return without moving the game on.
    closing_ = true;
    ++generation_;
    event->accept();
}

// ---------------------------------------------------------------- refresh

void frmMain::RefreshTeamName(int t)
{
    lblTeamName_[t]->setText(gmCurrent_->Team(t).Name());
}

void frmMain::RefreshTeamScore(int t)
{
    lblTeamScore_[t]->setText(QString::number(gmCurrent_->Team(t).TotalScore()));
}

void frmMain::RefreshTeamFoul(int t)
{
    // Together, so that a limit below the shown count is never refused.
    gauFoul_[t]->SetMaxAndValue(gmCurrent_->Setting().TeamFoulMax(), gmCurrent_->Team(t).CurrentQuarterFoulCount());
}

// The foul gauges belong here because they show the current quarter's count, which changes with
// the quarter.
void frmMain::RefreshQuarterDisplay()
{
    lblQuarter_->setText(gmCurrent_->QuarterString());
    RefreshTeamFoul(0);
    RefreshTeamFoul(1);
}

void frmMain::RefreshScoreboard()
{
    lblQuarter_->setText(gmCurrent_->QuarterString());
    for (int t = 0; t < 2; ++t) {
        RefreshTeamName(t);
        RefreshTeamScore(t);
        RefreshTeamFoul(t);
        grdPlayers_[t]->ShowNumbers();
        grdPlayers_[t]->ShowResult();
    }
}

void frmMain::RefreshPlayerGrids()
{
    for (PlayersGrid* grid : grdPlayers_) {
        grid->ShowNumbers();
        grid->ShowResult();
    }
}

void frmMain::RefreshAll()
{
    RefreshScoreboard();
}

void frmMain::PanelRegist_ChangeTeamName(int t)
{
    GuardHandler([this, t] { RefreshTeamName(t); });
}

void frmMain::PanelRegist_ClearResult()
{
    // The game is cleared before the standby state is set, so that the clocks and the display are
    // built from the cleared game.
    GuardHandler([this] {
        gmCurrent_->ClearResult();
        SetStandbyState();
        RefreshAll();
    });
}

void frmMain::grdPlayers_ChangeScore(int t)
{
    RefreshTeamScore(t);
}

void frmMain::grdPlayers_ChangeFoul(int t)
{
    RefreshTeamFoul(t);
}

// ---------------------------------------------------------------- IConsole

int frmMain::DeffenceStyleIndex(int teamIndex) const
{
    // 0 stands for the heading, that is, no style chosen.
    return CmbDeffenceStyle_.at(teamIndex)->currentIndex();
}

int frmMain::GameTimeSeconds() const
{
    // Seconds left in the period, not seconds played.
    return vsGameTime_->Value();
}

void frmMain::TakeOverTimeOut()
{
    // Clears only the flag; timer, spinner and buttons stay as they are. cmdTimeOut_Click looks at
    // the flag again after calling TimeOut and leaves the timer off if it has been cleared.
    timeOutState_.Active = false;
}

void frmMain::ShowTimeOutRefusal(const QString& text)
{
    ShowMessageBox(this, MessageIcon::None, QStringLiteral("注意！"), text);
}

// ---------------------------------------------------------------- states

QString frmMain::PauseCaption() const
{
    return cmdGamePause_->text();
}

bool frmMain::IsClockRunning() const
{
    // Also true while a time-out is counted, as that uses the same timer. Whether play itself is
    // running is told by PauseCaption.
    return clock_->IsEnabled();
}

void frmMain::SetTimerEnabled(bool enabled)
{
    clock_->SetEnabled(enabled);
}

void frmMain::SetTeamRows(int t, bool statistics, bool substitution)
{
    grdPlayers_[t]->SetEnabledResult(statistics);
    grdPlayers_[t]->SetEnabledChange(substitution);
}

void frmMain::SetEntryButtons(bool enabled)
{
    for (int t = 0; t < 2; ++t) {
        CmbDeffenceStyle_[t]->setEnabled(enabled);
        CmdFFoul_[t]->setEnabled(enabled);
    }
    cmdTOP1_->setEnabled(enabled);
    cmdTOP2_->setEnabled(enabled);
}

void frmMain::SetCoachesRows(bool enabled)
{
    CoachesGrid1_->SetEnabledResult(enabled);
}

// The state before a game: only the start button and the statistic rows are live, and all clocks
// stand at full length.
void frmMain::SetStandbyState()
{
    // Tells a CheckEndOfPeriod still in its five-second wait that the game was set back, so it
    // must not advance the quarter afterwards.
    ++generation_;
    ResetGameClock();
    vsGameTime_->setEnabled(false);
    cmdGameStart_->setEnabled(true);
    cmdGamePause_->setEnabled(false);
    ResetShotClock();
    vs24Second_->setEnabled(false);
    cmd24Reset_->setEnabled(false);
    for (int t = 0; t < 2; ++t) {
        SetTeamRows(t, true, false);
        ResetTimeOutClock(t);
        cmdTimeOut_[t]->setEnabled(false);
        vsTimeOut_[t]->setEnabled(false);
        CmbDeffenceStyle_[t]->setEnabled(false);
    }
    SetEntryButtons(false);
    SetCoachesRows(true);
}

void frmMain::StartQuarter()
{
    // The first start leaves practice: whatever was recorded until then is cleared before the
    // quarter moves on. Later quarters were already prepared by AdvanceQuarter and skip this
    // block.
    if (gmCurrent_->Quarter() == QuarterCode::Practice) {
        gmCurrent_->ClearResult();
        gmCurrent_->NextQuarter();
        RefreshAll();
        // The rules may have changed since standby reset the clocks.
        ResetGameClock();
        ResetShotClock();
    }
    vsGameTime_->setEnabled(false);
    cmdGameStart_->setEnabled(false);
    cmdGamePause_->setEnabled(true);
    // Set outright because the button still reads Stopped after the previous period's end.
    cmdGamePause_->setText(Running);
    vs24Second_->setEnabled(false);
    cmd24Reset_->setEnabled(true);
    for (int t = 0; t < 2; ++t) {
        SetTeamRows(t, true, false);
        cmdTimeOut_[t]->setEnabled(false);
    }
    SetEntryButtons(true);
    SetCoachesRows(true);
    // Switched on, not toggled through pauseGame, so the result does not depend on the timer's
    // earlier state.
    SetTimerEnabled(true);
}

// Sets the controls to match the clock without touching the timer. Clock corrections,
// substitutions and time-outs are open only while play stands; statistics can be entered either
// way. A time-out button also needs its team to have one left in this quarter.
void frmMain::ApplyClockRunning(bool running)
{
    vsGameTime_->setEnabled(!running);
    vs24Second_->setEnabled(!running);
    cmdGamePause_->setText(running ? Running : Stopped);
    for (int t = 0; t < 2; ++t) {
        SetTeamRows(t, true, !running);
        cmdTimeOut_[t]->setEnabled(!running && gmCurrent_->Team(t).CanCurrentQuarterTimeOut());
    }
    SetCoachesRows(true);
}

// A toggle: the timer is switched first and the controls then follow its new state. Callers that
// need a definite result must check the state beforehand, as PauseIfRunning does.
void frmMain::pauseGame()
{
    SetTimerEnabled(!clock_->IsEnabled());
    ApplyClockRunning(clock_->IsEnabled());
}

// Acts only when play is paused, and then sets it running. CheckEndOfPeriod calls it just before
// pauseGame, so that the toggle there ends in a pause from either state.
void frmMain::stopGame()
{
    if (PauseCaption() == Stopped)
        pauseGame();
}

void frmMain::PauseIfRunning()
{
    // Both tests are needed. In standby the caption reads Running while the button is disabled,
    // and toggling there would start the clock.
    if (cmdGamePause_->isEnabled() && PauseCaption() != Stopped)
        pauseGame();
}

void frmMain::AdvanceQuarter()
{
    gmCurrent_->NextQuarter();
    // Read after NextQuarter, which decides whether another period follows. A finished game gets
    // no fresh clocks.
    if (gmCurrent_->Quarter() == QuarterCode::GameOver) {
        SetGameOverState();
        return;
    }
    RefreshQuarterDisplay();
    // Must follow NextQuarter, because IsExtraQuarter then answers for the new period and picks
    // its length.
    ResetGameClock();
    vsGameTime_->setEnabled(true);
    cmdGameStart_->setEnabled(true);
    cmdGamePause_->setEnabled(false);
    ResetShotClock();
    vs24Second_->setEnabled(true);
    cmd24Reset_->setEnabled(true);
    // The break between periods: substitutions are open and statistics closed. CheckEndOfPeriod
    // calls pauseGame after this, and ApplyClockRunning then sets the rows and the time-out
    // buttons once more.
    for (int t = 0; t < 2; ++t) {
        SetTeamRows(t, false, true);
        ResetTimeOutClock(t);
        cmdTimeOut_[t]->setEnabled(false);
        vsTimeOut_[t]->setEnabled(false);
    }
    SetEntryButtons(false);
    SetCoachesRows(false);
}

void frmMain::SetGameOverState()
{
    ++generation_;
    RefreshQuarterDisplay();
    // The type is spelled out because the pointers are of different classes, from which a plain
    // braced list cannot deduce one.
    for (QWidget* control : std::initializer_list<QWidget*>{vsGameTime_, cmdGameStart_, cmdGamePause_, vs24Second_, cmd24Reset_})
        control->setEnabled(false);
    for (int t = 0; t < 2; ++t) {
        SetTeamRows(t, false, false);
        cmdTimeOut_[t]->setEnabled(false);
        vsTimeOut_[t]->setEnabled(false);
    }
    SetEntryButtons(false);
    SetCoachesRows(false);
}

// ---------------------------------------------------------------- clocks

void frmMain::ResetGameClock()
{
    const GameSetting& setting = gmCurrent_->Setting();
    // Extra periods have a length of their own. Ten minutes give the label "10:00" and the spinner
    // 600.
    const int minutes = gmCurrent_->IsExtraQuarter() ? setting.ExtraQuarterMinutes() : setting.QuarterMinutes();
    // The label first: the change that follows then moves no playing time.
    lblGameTime_->setText(QStringLiteral("%1:00").arg(minutes, 2, 10, QLatin1Char('0')));
    vsGameTime_->SetMin(minutes * 60);
    // With the label already at "10:00", vsGameTime_Change compares 600 with 600 and moves
    // nothing. Had the label still read "00:00", it would have taken a second from everyone on
    // court.
    vsGameTime_->SetValue(minutes * 60);
}

void frmMain::ResetShotClock()
{
    const int seconds = gmCurrent_->Setting().ShotClockSecond();
    // A setting of 24 reads "00:24". Playing time hangs on the game clock alone, so the order of
    // label and spinner does not matter here.
    lbl24Second_->setText(QStringLiteral("00:%1").arg(seconds, 2, 10, QLatin1Char('0')));
    vs24Second_->SetMin(seconds);
    vs24Second_->SetValue(seconds);
}

void frmMain::ResetTimeOutClock(int t)
{
    lblTimeOut_[t]->setText(QStringLiteral("01:00"));
    vsTimeOut_[t]->SetMin(60);
    vsTimeOut_[t]->SetValue(60);
}

void frmMain::vs24Second_Change()
{
    lbl24Second_->setText(ClockText(vs24Second_->Value()));
}

void frmMain::vsTimeOut_Change(int t)
{
    lblTimeOut_[t]->setText(ClockText(vsTimeOut_[t]->Value()));
    // Reached by a tick or by turning the spinner down by hand; either way the time-out ends here.
    if (lblTimeOut_[t]->text() == QLatin1String("00:00"))
        EndTimeOut();
}

void frmMain::vsGameTime_Change()
{
    // The label still holds the time before this change, which makes it the only record of the
    // direction. It must be read before it is overwritten below.
    const int before = ClockSeconds(lblGameTime_->text());
    const int now = vsGameTime_->Value();
    // Stores the time left as a time of day counted from midnight: 599 seconds become 00:09:59.
    gmCurrent_->SetTimeOnQuarter(QTime(0, 0).addSecs(now));
    lblGameTime_->setText(ClockText(now));
    // Only the direction counts, and one change is worth one second of playing time. From "10:00"
    // to 599 the clock went down, so each player on court gains a second; turning it back up takes
    // one away.
    if (now < before)
        MovePlayingTime(+1);
    else if (now > before)
        MovePlayingTime(-1);
}

void frmMain::MovePlayingTime(int seconds)
{
    for (int t = 0; t < 2; ++t) {
        const ::Team& team = gmCurrent_->Team(t);
        // Places count from 1, and the places up to GameMemberCount are the players on court. Both
        // teams move together.
        for (int place = 1; place <= GameMemberCount; ++place) {
            ::Player& player = team.GameMember(place);
            player.SetPlayTime(MovedPlayTime(player.PlayTime(), seconds));
        }
    }
}

void frmMain::SetShotClockControlsVisible(bool visible)
{
    // The spinner's hidden state doubles as the switch for the shot clock: tmrCountDown_Timer asks
    // vs24Second_->isHidden() and counts no shot clock while it is hidden.
    for (QWidget* control : std::initializer_list<QWidget*>{lbl24Second_, cmd24Reset_, lblShotClock_, vs24Second_, Shape8_})
        control->setVisible(visible);
}

void frmMain::tmrCountDown_Timer()
{
    // WaitMilliseconds lets events run inside a tick, so further ticks can arrive before the first
    // has returned. They are dropped; otherwise the period's end would be handled again within
    // itself.
    if (inTick_)
        return;
    const QScopedValueRollback<bool> inTick(inTick_, true);

    // A time-out has the tick to itself: game clock and shot clock stand still until it ends.
    if (timeOutState_.Active) {
        ClockSpinner* spinner = vsTimeOut_[timeOutState_.TeamIndex];
        spinner->SetValue(spinner->Value() - 1);
        // The warning sound, ten seconds before the time-out is over.
        if (spinner->Value() == 10)
            PlayWatch();
        // Normally the spinner's change handler has already called EndTimeOut at "00:00" and set
        // the spinner back to 60, so this test fails and the ending is not run twice.
        if (spinner->Value() == 0)
            EndTimeOut();
        return;
    }

    // Hidden by the registration panel's option, not merely off screen.
    const bool shotClockShown = !vs24Second_->isHidden();
    if (shotClockShown) {
        if (vs24Second_->Value() > 0)
            vs24Second_->SetValue(vs24Second_->Value() - 1);
        // Sounds at 5, 4, 3, 2 and 1 as the clock runs out. Zero is left to the buzzer further
        // down.
        if (vs24Second_->Value() >= 1 && vs24Second_->Value() <= 5)
            PlayDecide();
    } else {
        vs24Second_->setEnabled(false);
    }
    // Lowering the spinner also updates the label, the game's time and the playing times, through
    // vsGameTime_Change.
    if (vsGameTime_->Value() > 0)
        vsGameTime_->SetValue(vsGameTime_->Value() - 1);

    // Comes before the shot clock's end. If both run out in one tick and the quarter advances, the
    // shot clock has been reset by then and its buzzer stays silent. On false the console belongs
    // to another command, and nothing more may be changed in this tick.
    if (!CheckEndOfPeriod())
        return;

    if (vs24Second_->Value() == 0) {
        if (!vs24Second_->isHidden()) {
            PlayBuzzer();
            ResetShotClock();
            // Only a running clock is paused: after the game's last tick the
            // caption already reads stopped and nothing is enabled again.
            if (PauseCaption() == Running)
                pauseGame();
        } else {
            vs24Second_->setEnabled(false);
        }
    }
}

// Returns true when the tick may go on, which on an ordinary tick is at once. False means the game
// was set back or the window closed during the wait.
bool frmMain::CheckEndOfPeriod()
{
    if (vsGameTime_->Value() != 0)
        return true;
    // Quarter, foul counts and generation are noted before the wait, so that what happens in those
    // five seconds can be told apart afterwards.
    const int quarter = gmCurrent_->Quarter();
    const int fouls0 = gmCurrent_->Team(0).QuarterFoulCount(quarter);
    const int fouls1 = gmCurrent_->Team(1).QuarterFoulCount(quarter);
    const quint64 generation = generation_;
    PlayBuzzer2();
    // Events keep running here, so a foul called on the final buzzer can still be entered, and the
    // pause button still works.
    WaitMilliseconds(5000);
    // The game was set back or the window closed meanwhile: that command
    // already put the console in order.
    if (closing_ || generation != generation_)
        return false;

    const bool foulInWait = gmCurrent_->Team(0).QuarterFoulCount(quarter) != fouls0 ||
                            gmCurrent_->Team(1).QuarterFoulCount(quarter) != fouls1;
    // The quarter moves on only if no foul count changed and play was not paused during the wait.
    // After a pause the clock stays at 0, so the first tick after resuming comes through here
    // again.
    if (!foulInWait && PauseCaption() == Running) {
        AdvanceQuarter();
        PlaySwit001();
    }
    // A late foul keeps the period open with one second left. Going from 0 to 1 also takes back
    // one second of playing time, which the next running tick adds again before the period ends
    // anew.
    if (foulInWait)
        vsGameTime_->SetValue(1);
    // After the last period the timer is switched off directly. pauseGame is avoided because
    // ApplyClockRunning would enable controls that SetGameOverState has just disabled.
    if (gmCurrent_->Quarter() == QuarterCode::GameOver) {
        SetTimerEnabled(false);
        cmdGamePause_->setText(Stopped);
    } else {
        // Together these end in a pause whatever the wait left behind. With play running, stopGame
        // does nothing and pauseGame stops it; if it was paused, stopGame starts it and pauseGame
        // stops it again.
        stopGame();
        pauseGame();
    }
    // Puts both selectors back to the heading, so a style must be chosen again for the next
    // stretch of play.
    for (QComboBox* selector : CmbDeffenceStyle_)
        selector->setCurrentIndex(0);
    return true;
}

void frmMain::EndTimeOut()
{
    PlayBusy();
    // The team comes from timeOutState_, since both the tick and the spinner's change handler lead
    // here.
    const int t = timeOutState_.TeamIndex;
    timeOutState_.Active = false;
    ResetTimeOutClock(t);
    // Asked again now, because the time-out just taken may have been the team's last in this
    // quarter.
    cmdTimeOut_[t]->setEnabled(gmCurrent_->Team(t).CanCurrentQuarterTimeOut());
    vsTimeOut_[t]->setEnabled(false);
    // Play does not resume by itself; the scorer restarts it with the pause button.
    SetTimerEnabled(false);
    // Paused and resumed during the time-out: the caption must say stopped
    // too, or the next pause-if-running would start the clock.
    if (PauseCaption() == Running && cmdGamePause_->isEnabled())
        ApplyClockRunning(false);
}

void frmMain::WaitMilliseconds(quint32 ms)
{
    const quint32 start = clock_->TickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 0x20, or 32 milliseconds. closing_ ends the wait early, so a closing window is not
    // held up.
    while (static_cast<quint32>(clock_->TickCount() - start) < ms && !closing_)
        clock_->RunPendingEvents();
}

// ---------------------------------------------------------------- buttons

void frmMain::cmdGameStart_Click()
{
    PlaySwit006();
    // Serves every period, from the first start to the extra ones; StartQuarter tells them apart
    // by the game's quarter.
    StartQuarter();
}

void frmMain::cmdGamePause_Click()
{
    PlaySwit006();
    pauseGame();
}

void frmMain::cmdTimeOut_Click(int t)
{
    // Errors here are ignored: the countdown still starts.
    IgnoreHandlerErrors([] { PlaySwit006(); });
    // Set before TimeOut is called, so that a TakeOverTimeOut arriving during that call is not
    // overwritten.
    timeOutState_.Active = true;
    timeOutState_.TeamIndex = t;
    IgnoreHandlerErrors([this, t] { gmCurrent_->Team(t).TimeOut(); });
    cmdTimeOut_[t]->setEnabled(false);
    vsTimeOut_[t]->setEnabled(true);
    IgnoreHandlerErrors([this] {
        // The timer follows the flag: normally it starts the countdown while play stays paused and
        // the caption still reads Stopped. If the flag was cleared, it stays off, and the test
        // below brings a caption that reads Running back in line with it.
        SetTimerEnabled(timeOutState_.Active);
        if (!timeOutState_.Active && PauseCaption() == Running && cmdGamePause_->isEnabled())
            ApplyClockRunning(false);
    });
}

void frmMain::CmbDeffenceStyle_Click(int t)
{
    IgnoreHandlerErrors([this, t] {
        // The heading at position 0 is no style, so choosing it records nothing and plays no
        // sound.
        if (CmbDeffenceStyle_[t]->currentIndex() == 0)
            return;
        PlaySwit001();
        gmCurrent_->Team(t).Deffence(static_cast<qint16>(t));
    });
}

void frmMain::cmd24Reset_Click()
{
    PlaySwit006();
    // Only the shot clock goes back to full; the timer and the game clock carry on as they were,
    // so this can be used during play.
    ResetShotClock();
}
