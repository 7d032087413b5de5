/*
 * Creates the controls of the console page from one table and hands back typed pointers to those
 * listed in ConsolePage. Build takes the rows in three groups, because the order of creation also
 * sets the default focus order, and Make turns each row into a widget owned by the page. The
 * widgets are filed in a hash under their object names, and the pointers are then looked up by the
 * same names, so table and lookups must change together.
 */
#include "console/recording/consolepage.h"

#include "console/recording/clockspinner.h"
#include "console/recording/coachesgrid.h"
#include "console/shared/consolebutton.h"
#include "console/shared/consolelayout.h"
#include "console/recording/foulgauge.h"
#include "console/recording/playersgrid.h"
#include "console/shared/propertybag.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>

namespace {

// Make needs a case for each kind: without one the widget would stay null, and the code after the
// switch uses it unchecked.
enum class Kind { Label, Shape, Button, Spinner, Selector, Gauge, Players, Coaches };

// Stands for the team's own colour (red for A, blue for B).
constexpr quint32 TeamColour = 0xFFFFFFFEu;
// Means that no colour was given, so a label keeps the one it has. It cannot be 0, because Shape7
// asks for 0 as a real colour.
constexpr quint32 NoColour = 0xFFFFFFFFu;

// Single bits, so a row can combine them: the time-out labels use Lowered | Narrow | FixedPitch, 1
// + 2 + 8 = 11. Make reads those three for labels only; AfterTeams is read by Build.
enum Flag : unsigned {
    None = 0,
    Lowered = 1,    // behind the frame and spinner drawn over it
    Narrow = 2,     // a slightly narrowed face keeps "01:00" clear of the spinner
    AfterTeams = 4, // a team's control made after both teams' others
    FixedPitch = 8, // clock digits: the proportional face's are too wide for their frames
};

// One control. A team's control has a name and a left edge for each team;
// the others leave nameB empty. Positions in twips.
struct Item
{
    Kind kind;
    const char* nameA;
    // Must be an empty string, not null, for a middle-column control: Build reads its first
    // character to tell the two sorts of row apart.
    const char* nameB;
    int leftA;
    int leftB;
    int top;
    int width;
    int height;
    const char* text = "";
    const char* toolTip = "";
    qreal points = 9;
    bool bold = false;
    quint32 fore = NoColour;
    // Read for labels only and, unlike fore, not passed through ColourFor, so TeamColour would not
    // become a team's colour here.
    quint32 back = NoColour;
    Qt::Alignment align = Qt::AlignCenter;
    unsigned flags = None;
};

// Team controls first (team A's, then team B's), then the middle column, in
// the order the focus moves through them.
const Item Layout[] = {
    {Kind::Gauge, "gauFoul_0", "gauFoul_1", 0, 9960, 15, 255, 6105},
    {Kind::Players, "grdPlayers_0", "grdPlayers_1", 240, 6000, 0, 3975, 6135},
    {Kind::Button, "cmdTimeOut_0", "cmdTimeOut_1", 0, 6000, 6180, 500, 375, "TO", "タイムアウト"},
    {Kind::Shape, "Shape10", "Shape11", 520, 6520, 6180, 855, 375, "", "", 9, false, TeamColour},
    {Kind::Label, "lblTimeOut_0", "lblTimeOut_1", 520, 6520, 6180, 855, 375, "", "", 15.75, false, TeamColour,
     ColourCode::White, Qt::AlignLeft | Qt::AlignVCenter, Lowered | Narrow | FixedPitch},
    {Kind::Spinner, "vsTimeOut_0", "vsTimeOut_1", 1300, 7300, 6180, 135, 375},
    {Kind::Selector, "CmbDeffenceStyle_0", "CmbDeffenceStyle_1", 1500, 7500, 6180, 1875, 315, "",
     "ディフェンススタイルを選択してください。"},
    {Kind::Button, "CmdFFoul_0", "CmdFFoul_1", 3400, 9400, 6180, 255, 375, "F", "ファイティングファウル"},
    {Kind::Button, "cmdTOP1", "cmdTOP2", 3720, 9720, 6180, 495, 375, "TOP", "ターンオーバーポイント", 9, false,
     NoColour, NoColour, Qt::AlignCenter, AfterTeams},

    {Kind::Shape, "Shape1", "", 4320, 0, 360, 1575, 1935, "", "", 9, false, ColourCode::Green},
    {Kind::Shape, "Shape6", "", 4320, 0, 2400, 1575, 1575, "", "", 9, false, ColourCode::Green},
    {Kind::Shape, "shpQuarter", "", 4440, 0, 60, 1335, 255, "", "", 9, false, ColourCode::Green},
    {Kind::Label, "lblQuarter", "", 4440, 0, 60, 1335, 255, "", "", 11.25, true, ColourCode::Red},
    {Kind::Label, "lblTime", "", 4440, 0, 480, 1335, 255, "ゲームクロック"},
    {Kind::Shape, "Shape7", "", 4440, 0, 840, 1200, 495, "", "", 9, false, 0},
    {Kind::Label, "lblGameTime", "", 4440, 0, 840, 1200, 495, "", "", 21.75, false, NoColour, NoColour,
     Qt::AlignCenter, FixedPitch},
    {Kind::Spinner, "vsGameTime", "", 5640, 0, 840, 135, 495},
    {Kind::Button, "cmdGameStart", "", 4440, 0, 1440, 1335, 375, "ゲーム開始", "ゲーム開始時にクリックします。"},
    {Kind::Button, "cmdGamePause", "", 4440, 0, 1800, 1335, 375, "時計停止", "時計を一時停止します。"},
    {Kind::Label, "lblShotClock", "", 4440, 0, 2520, 1335, 255, "ショットクロック"},
    {Kind::Shape, "Shape8", "", 4440, 0, 2880, 1215, 375, "", "", 9, false, ColourCode::Blue},
    {Kind::Label, "lbl24Second", "", 4440, 0, 2880, 1215, 375, "", "", 15.75, true, ColourCode::Blue},
    {Kind::Spinner, "vs24Second", "", 5640, 0, 2880, 135, 375},
    {Kind::Button, "cmd24Reset", "", 4440, 0, 3360, 1335, 495, "ショットクロック  リセット",
     "ショットクロックをリセットします。"},
    {Kind::Label, "Label1", "", 4320, 0, 4080, 1575, 255, "コーチ陣のファウル"},
    {Kind::Coaches, "CoachesGrid1", "", 4320, 0, 4320, 1575, 1455},
    // The undo itself comes with the journal's removal events.
    {Kind::Button, "cmdUndo", "", 4320, 0, 5880, 1575, 615, "直前の記録を\n消去"},
};

// Turns the TeamColour marker into red for team 0 and blue otherwise. Other codes pass unchanged,
// NoColour included, so the result can still be tested against NoColour.
quint32 ColourFor(quint32 code, int team)
{
    if (code == TeamColour)
        return team == 0 ? ColourCode::Red : ColourCode::Blue;
    return code;
}

// Builds one widget from a row, with page as its Qt parent and owner. Team 1 takes nameB and
// leftB; team 0, which also serves the middle column, takes nameA and leftA. The cmdTimeOut row
// thus gives cmdTimeOut_0 at left 0 and cmdTimeOut_1 at left 6000, both at top 6180.
QWidget* Make(const Item& item, int team, QWidget* page, Game& game)
{
    const QString name = QString::fromUtf8(team == 1 ? item.nameB : item.nameA);
    const QRect rect = Twips(team == 1 ? item.leftB : item.leftA, item.top, item.width, item.height);
    const quint32 fore = ColourFor(item.fore, team);
    QWidget* widget = nullptr;
    switch (item.kind) {
    case Kind::Label: {
        QFont font = (item.flags & FixedPitch) ? ConsoleFixedPitchFont(item.points, item.bold)
                                               : ConsoleFont(item.points, item.bold);
        if (item.flags & Narrow)
            font.setStretch(85);
        QLabel* label = ConsoleLabel(page, "", QString::fromUtf8(item.text), rect, font);
        label->setAlignment(item.align);
        if (item.flags & Narrow)
            label->setIndent(2);
        if (fore != NoColour)
            SetTextColour(label, fore);
        if (item.back != NoColour)
            SetBackColour(label, item.back);
        // Puts the label below its siblings on the page, such as the Shape10 or Shape11 frame with
        // the same rectangle. The frame is made first, so without this the label would lie over
        // it.
        if (item.flags & Lowered)
            label->lower();
        widget = label;
        break;
    }
    case Kind::Shape:
        widget = ShapeFrame(page, name, rect, fore);
        break;
    case Kind::Button:
        widget = new ConsoleButton(QString::fromUtf8(item.text), page);
        break;
    case Kind::Spinner:
        widget = new ClockSpinner(page);
        break;
    case Kind::Selector: {
        auto* selector = new QComboBox(page);
        selector->setEditable(false);
        widget = selector;
        break;
    }
    case Kind::Gauge: {
        // This bag lives only until the end of the case, which is enough because FoulGauge reads
        // it inside its constructor. Max and Value are left out, so the gauge falls back on its
        // defaults for them.
        const PropertyBag settings{
            {QStringLiteral("BackColor"), ColourCode::ButtonFace},
            {QStringLiteral("ForeColor"), ColourCode::ButtonText},
            {QStringLiteral("Font"), QVariant::fromValue(ConsoleFont(9))},
        };
        widget = new FoulGauge(page, &settings);
        break;
    }
    case Kind::Players: {
        const PropertyBag settings{
            {QStringLiteral("TeamColor"), team == 0 ? ColourCode::Red : ColourCode::Blue},
            {QStringLiteral("BackColorSel"), team == 0 ? quint32(0x8080FF) : quint32(0xFF8080)},
        };
        widget = new PlayersGrid(page, &settings);
        break;
    }
    case Kind::Coaches:
        // The window's instance comes from its saved settings, so it takes clicks.
        widget = new CoachesGrid(game, page,
                                 PropertyBag{{QStringLiteral("BackColorSel"), CoachesGrid::DefaultBackColorSel}});
        break;
    }
    widget->setObjectName(name);
    widget->setGeometry(rect);
    if (*item.toolTip)
        widget->setToolTip(QString::fromUtf8(item.toolTip));
    return widget;
}

} // namespace

ConsolePage ConsolePage::Build(QWidget* page, Game& game)
{
    QHash<QString, QWidget*> made;
    auto add = [&](const Item& item, int team) {
        QWidget* widget = Make(item, team, page, game);
        made.insert(widget->objectName(), widget);
    };
    // Team A's controls all come before team B's, except those marked AfterTeams, which wait for
    // the next loop. Swapping these loops or the rows changes the focus order.
    for (int team = 0; team < 2; ++team) {
        for (const Item& item : Layout) {
            if (*item.nameB && !(item.flags & AfterTeams))
                add(item, team);
        }
    }
    for (int team = 0; team < 2; ++team) {
        for (const Item& item : Layout) {
            if (*item.nameB && (item.flags & AfterTeams))
                add(item, team);
        }
    }
    for (const Item& item : Layout) {
        if (!*item.nameB)
            add(item, 0);
    }

    // A name missing from the hash, or a widget of another class, gives null without an error, so
    // a misspelt name shows up only when the pointer is used.
    auto take = [&made]<class T>(const QString& name, T*& into) { into = qobject_cast<T*>(made.value(name)); };
    auto takeBoth = [&]<class T>(const char* name, std::array<T*, 2>& into) {
        for (int t = 0; t < 2; ++t)
            take(IndexedName(name, t), into[t]);
    };
    ConsolePage controls;
    takeBoth("gauFoul", controls.gauFoul);
    takeBoth("grdPlayers", controls.grdPlayers);
    takeBoth("cmdTimeOut", controls.cmdTimeOut);
    takeBoth("lblTimeOut", controls.lblTimeOut);
    takeBoth("vsTimeOut", controls.vsTimeOut);
    takeBoth("CmbDeffenceStyle", controls.CmbDeffenceStyle);
    takeBoth("CmdFFoul", controls.CmdFFoul);
    take(QStringLiteral("cmdTOP1"), controls.cmdTOP1);
    take(QStringLiteral("cmdTOP2"), controls.cmdTOP2);
    take(QStringLiteral("CoachesGrid1"), controls.CoachesGrid1);
    take(QStringLiteral("lblQuarter"), controls.lblQuarter);
    take(QStringLiteral("lblGameTime"), controls.lblGameTime);
    take(QStringLiteral("vsGameTime"), controls.vsGameTime);
    take(QStringLiteral("cmdGameStart"), controls.cmdGameStart);
    take(QStringLiteral("cmdGamePause"), controls.cmdGamePause);
    take(QStringLiteral("lblShotClock"), controls.lblShotClock);
    take(QStringLiteral("lbl24Second"), controls.lbl24Second);
    take(QStringLiteral("vs24Second"), controls.vs24Second);
    // The only frame handed out. The others, like the fixed captions lblTime and Label1, can be
    // reached only as children of the page.
    take(QStringLiteral("Shape8"), controls.Shape8);
    take(QStringLiteral("cmd24Reset"), controls.cmd24Reset);
    take(QStringLiteral("cmdUndo"), controls.cmdUndo);
    return controls;
}
