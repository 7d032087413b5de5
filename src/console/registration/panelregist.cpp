/*
 * Builds the registration page in code and keeps its fields in step with one Game. Text fields and
 * the date are written to the game when they lose focus, rule options when they are clicked, and
 * ShowContents goes the other way, from the game to the controls. Two teams share the same
 * building and writing code, told apart by index 0 or 1. Changes that concern other parts of the
 * console, such as a team name, the shot clock's visibility or cleared results, are announced by
 * signals. The controls must be built before the grids are bound or the colour is set.
 */
#include "console/registration/panelregist.h"

#include "console/shared/consolelayout.h"
#include "console/registration/dlgeditteam.h"
#include "console/shared/propertybag.h"
#include "console/registration/registfields.h"
#include "gridkit/flexgridhelper.h"
#include "platform/flexgrid.h"
#include "console/registration/teamtext.h"
#include "model/game.h"
#include "model/gamesetting.h"
#include "model/team.h"
#include "platform/messagebox.h"
#include "util/soundcues.h"
#include "util/ui/errorbox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

const QString keyBackColor = QStringLiteral("BackColor");

QLabel* BuddyLabel(QWidget* parent, const char* name, const QString& caption, const QRect& rect, QWidget* buddy)
{
    // The buddy receives the focus when the letter after "&" in the caption is pressed with Alt.
    QLabel* label = ConsoleLabel(parent, name, caption, rect);
    label->setBuddy(buddy);
    return label;
}

template <class Field>
Field* NamedField(QWidget* parent, const QString& name, const QRect& rect, const QString& toolTip)
{
    auto* field = new Field(parent);
    field->setObjectName(name);
    field->setGeometry(rect);
    field->setFont(ConsoleFont(9));
    field->setToolTip(toolTip);
    return field;
}

QRadioButton* Option(QWidget* frame, const QString& name, const QString& caption, const QRect& rect, const QString& toolTip)
{
    // The frame is the parent for a reason: Qt makes radio buttons with the same parent exclude
    // each other, so each rule's frame forms a group of its own. With the panel as parent,
    // choosing a foul limit would clear the quarter length.
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    option->setGeometry(rect);
    option->setFont(ConsoleFont(9));
    option->setToolTip(toolTip);
    return option;
}

// Selecting an option by code runs its click effect, as a click would.
template <class Handler>
void SelectOption(QRadioButton* option, Handler&& handler)
{
    // setChecked does not emit clicked, and the handlers are connected to clicked, so the handler
    // has to be called by hand.
    option->setChecked(true);
    handler();
}

} // namespace

PanelRegist::PanelRegist(Game& game, QWidget* parent, const PropertyBag* saved)
    : QWidget(parent)
    , game_(game)
{
    setObjectName(QStringLiteral("PanelRegist"));
    setFont(ConsoleFont(9));
    // All controls come first: BindKit and InitPlayersGrid work on the teams' controls, and
    // SetBackColor at the end paints the rule frames that BuildRules creates.
    BuildTournament();
    for (int i = 0; i < 2; ++i)
        BuildTeam(i);
    BuildRules();
    dtpTournamentDate_->SetCalendarStart(QDate::currentDate());
    for (int i = 0; i < 2; ++i) {
        BindKit(i);
        InitPlayersGrid(i);
    }
    IgnoreHandlerErrors([this] { RebuildClickOrders(); });
    // Without a saved bag the default colour is used. The PropertyChanged signal sent by this call
    // goes out during construction, before the creator can connect to it.
    SetBackColor(saved ? ReadColorProperty(*saved, keyBackColor, DefaultBackColor) : DefaultBackColor);
}

PanelRegist::~PanelRegist()
{
    // The grid helpers are ended and released here, while the grids still exist; Qt deletes the
    // child widgets only after this body has run. Term is wrapped because an exception leaving a
    // destructor would end the program.
    for (TeamControls& team : teams_) {
        if (team.fghPlayers)
            IgnoreHandlerErrors([&team] { team.fghPlayers->Term(); });
        team.fghPlayers.reset();
    }
}

// ---------------------------------------------------------------- layout

void PanelRegist::BuildTeam(int i)
{
    TeamControls& c = teams_[i];
    // Team 0 starts at x 8 and team 1 at x 230, and the rest of the team's layout is relative to
    // this.
    const int x = 8 + i * 222;
    c.lblTeamCap = ConsoleLabel(this, "", i == 0 ? QStringLiteral("Ａチーム") : QStringLiteral("Ｂチーム"),
                                QRect(x, 6, 120, 18), ConsoleFont(10, true));
    c.lblTeamCap->setObjectName(IndexedName("lblTeamCap", i));
    SetTextColour(c.lblTeamCap, i == 0 ? ColourCode::Red : ColourCode::Blue);

    c.cmdEdit = new QPushButton(this);
    c.cmdEdit->setObjectName(IndexedName("cmdEdit", i));
    c.cmdEdit->setGeometry(x + 174, 3, 24, 22);
    c.cmdEdit->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    c.cmdEdit->setToolTip(QStringLiteral("チームの編集が出来ます。"));
    // Connected without a guard because cmdEdit_Click brings its own.
    connect(c.cmdEdit, &QPushButton::clicked, this, [this, i] { cmdEdit_Click(i); });

    const int fieldX = x + 78, fieldW = 120;
    c.txtTeamName = NamedField<RegistTextBox>(this, IndexedName("txtTeamName", i), QRect(fieldX, 26, fieldW, 20),
                                              i == 0 ? QStringLiteral("チーム名を全角8文字以内で入力してください。")
                                                     : QStringLiteral("チーム名を全角8文字以内入力してください。"));
    c.lblTeam = BuddyLabel(this, "", QStringLiteral("チーム名(&N) :"), QRect(x, 26, 76, 20), c.txtTeamName);
    c.txtCoach = NamedField<RegistTextBox>(this, IndexedName("txtCoach", i), QRect(fieldX, 49, fieldW, 20),
                                           QStringLiteral("コーチ名を空白を入れずに入力してください。"));
    c.lblCoach = BuddyLabel(this, "", QStringLiteral("コーチ(&C) :"), QRect(x, 49, 76, 20), c.txtCoach);
    c.txtACoach = NamedField<RegistTextBox>(this, IndexedName("txtACoach", i), QRect(fieldX, 72, fieldW, 20),
                                            QStringLiteral("アシスタントコーチ名を空白を入れずに入力してください。"));
    c.lblACoach = BuddyLabel(this, "", QStringLiteral("Ａコーチ(&O) :"), QRect(x, 72, 76, 20), c.txtACoach);
    c.lblTeam->setObjectName(IndexedName("lblTeam", i));
    c.lblCoach->setObjectName(IndexedName("lblCoach", i));
    c.lblACoach->setObjectName(IndexedName("lblACoach", i));
    // The three fields share one handler. The captured pointer tells WriteTeamField which of them
    // lost the focus, and i tells it the team.
    for (RegistTextBox* field : {c.txtTeamName, c.txtCoach, c.txtACoach})
        connect(field, &RegistTextBox::LostFocus, this, [this, i, field] { GuardHandler([&] { WriteTeamField(i, field); }); });

    c.grdPlayers = new FlexGrid(this);
    c.grdPlayers->setObjectName(QStringLiteral("grdPlayers%1").arg(i));
    c.grdPlayers->move(x, 111);
    c.lblPlayers = BuddyLabel(this, "", QStringLiteral("選手リスト(&P) :"), QRect(x, 95, 120, 16), c.grdPlayers);
    c.lblPlayers->setObjectName(IndexedName("lblPlayers", i));

    // The in-place editors lie hidden beside their grid.
    c.txtEditor = new QLineEdit(this);
    c.txtEditor->setObjectName(QStringLiteral("txtEditor%1").arg(i));
    c.cboEditor = new QComboBox(this);
    c.cboEditor->setObjectName(QStringLiteral("cboEditor%1").arg(i));
    c.PoEditor = new QComboBox(this);
    c.PoEditor->setObjectName(QStringLiteral("PoEditor%1").arg(i));
    // The editors are created without a position or size and start hidden; only their font is set
    // here.
    for (QWidget* editor : std::initializer_list<QWidget*>{c.txtEditor, c.cboEditor, c.PoEditor}) {
        editor->setFont(ConsoleFont(9));
        editor->hide();
    }
}

void PanelRegist::BuildTournament()
{
    const int x = 452, fieldX = x + 62, fieldW = 166;
    lblTournament_ = ConsoleLabel(this, "lblTournament", QStringLiteral("大会情報"), QRect(x, 6, 120, 18), ConsoleFont(10, true));
    struct Row
    {
        const char* label;
        const char* field;
        const char* caption;
        const char* toolTip;
        // Points to the member that receives the new text box. Null marks the date row, which gets
        // a date picker instead.
        RegistTextBox** target;
        int width;
    };
    const Row rows[] = {
        {"lblTournamentTitle", "txtTournamentTitle", "名称(&T) :", "大会名を入力してください。", &txtTournamentTitle_, fieldW},
        {"lblTournamentNo", "txtTournamentNo", "&No :", "半角英数3文字以内でNo.を入力してください。", &txtTournamentNo_, 60},
        {"lblTournamentDate", "dtpTournamentDate", "日付(&D) :", "日付を選択してください。", nullptr, 110},
        {"lblTournamentTimeString", "txtTournamentTimeString", "時刻(&M) :", "試合開始時刻を入力してください。", &txtTournamentTimeString_, 110},
        {"lblTournamentPlace", "txtTournamentPlace", "場所(&P) :", "会場名を入力してください。", &txtTournamentPlace_, fieldW},
    };
    int y = 30;
    for (const Row& row : rows) {
        const QRect rect(fieldX, y, row.width, 21);
        QWidget* field = nullptr;
        // The member is filled before the connection is made, and WriteTournamentField later
        // compares the captured field with these same members. A row whose target pointed to the
        // wrong member would write into the wrong game value.
        if (row.target) {
            *row.target = NamedField<RegistTextBox>(this, QLatin1String(row.field), rect, QString::fromUtf8(row.toolTip));
            field = *row.target;
            connect(*row.target, &RegistTextBox::LostFocus, this,
                    [this, field] { GuardHandler([&] { WriteTournamentField(field); }); });
        } else {
            dtpTournamentDate_ = NamedField<RegistDatePicker>(this, QLatin1String(row.field), rect, QString::fromUtf8(row.toolTip));
            field = dtpTournamentDate_;
            connect(dtpTournamentDate_, &RegistDatePicker::LostFocus, this,
                    [this, field] { GuardHandler([&] { WriteTournamentField(field); }); });
        }
        BuddyLabel(this, row.label, QString::fromUtf8(row.caption), QRect(x, y, 60, 21), field);
        // Rows are 21 high and 25 apart, so the five start at y 30, 55, 80, 105 and 130. The last
        // ends at 151, just above the rules heading at 160; a sixth row would run into it.
        y += 25;
    }
}

void PanelRegist::BuildRules()
{
    // As constants these can be used inside the lambda below without being captured.
    constexpr int x = 452, width = 228;
    lblRule_ = ConsoleLabel(this, "lblRule", QStringLiteral("試合ルール"), QRect(x, 160, 120, 18), ConsoleFont(10, true));
    auto frame = [this](int index, const char* labelName, const char* frameName, const QString& caption, int y, int height) {
        auto* box = new QFrame(this);
        box->setObjectName(QLatin1String(frameName));
        // The frame starts 17 below its label, which is 16 high. For the quarter length, label y
        // 182 puts the frame at 199 to 245, clear of the next label at 250.
        box->setGeometry(x, y + 17, width, height);
        box->setFrameShape(QFrame::StyledPanel);
        ruleFrames_[index] = box;
        BuddyLabel(this, labelName, caption, QRect(x, y, width, 16), box);
        return box;
    };

    QFrame* quarter = frame(0, "lblQuarterMinutes", "fraQuarterMinutes", QStringLiteral("ゲーム時間(&T) :"), 182, 46);
    // The index carries the meaning: option k stands for k + 5 minutes, and ShowContents and the
    // click handler rely on the same offset. Options are set three to a row, so k 2 is 7 minutes
    // at x 152, y 3, and k 3 would start the second row at x 8, y 23.
    for (int k = 0; k < QuarterOptionCount; ++k) {
        const QString tip = k <= 1   ? QStringLiteral("延長戦、再延長戦は3分間")
                            : k == 2 ? QStringLiteral("延長戦、再延長戦は３分間")
                                     : QStringLiteral("延長戦、再延長戦は５分間");
        optQuarterMinutes_[k] = Option(quarter, IndexedName("optQuarterMinutes", k), QStringLiteral("%1分間").arg(k + 5),
                                       QRect(8 + (k % 3) * 72, 3 + (k / 3) * 20, 70, 20), tip);
        connect(optQuarterMinutes_[k], &QRadioButton::clicked, this,
                [this, k] { GuardHandler([&] { optQuarterMinutes_Click(qint16(k)); }); });
    }

    QFrame* shot = frame(1, "lblShotClockSecond", "fraShotClockSecond", QStringLiteral("ショットクロック(&S) :"), 250, 26);
    const QString shotCaptions[] = {QStringLiteral("24秒"), QStringLiteral("30秒"), QStringLiteral("非表示")};
    for (int k = 0; k < ShotClockOptionCount; ++k) {
        optShotClockSecond_[k] = Option(shot, IndexedName("optShotClockSecond", k), shotCaptions[k], QRect(8 + k * 72, 3, 70, 20),
                                        k < 2 ? QStringLiteral("ショットクロックを選択してください。")
                                              : QStringLiteral("非表示にする場合に選択してください。"));
        connect(optShotClockSecond_[k], &QRadioButton::clicked, this,
                [this, k] { GuardHandler([&] { optShotClockSecond_Click(k); }); });
    }
    // Only the mark is set. No click handler runs, so building the panel neither changes the
    // game's seconds nor emits ShotClockControlsVisible.
    optShotClockSecond_[0]->setChecked(true);

    QFrame* teamFoul = frame(2, "lblTeamFoulMax", "fraTeamFoulMax", QStringLiteral("チームファウル(&F) :"), 298, 26);
    optTeamFoulMax_ = Option(teamFoul, IndexedName("optTeamFoulMax", 0), QStringLiteral("5回"), QRect(8, 3, 70, 20), {});
    connect(optTeamFoulMax_, &QRadioButton::clicked, this, [this] { GuardHandler([&] { optTeamFoulMax_Click(0); }); });

    QFrame* playerFoul = frame(3, "lblPlayerFoulMax", "fraPlayerFoulMax", QStringLiteral("個人ファウル(&G) :"), 346, 26);
    optPlayerFoulMax_ = Option(playerFoul, IndexedName("optPlayerFoulMax", 0), QStringLiteral("5回"), QRect(8, 3, 70, 20), {});
    connect(optPlayerFoulMax_, &QRadioButton::clicked, this, [this] { GuardHandler([&] { optPlayerFoulMax_Click(0); }); });

    cmdClearResult_ = new QPushButton(QStringLiteral("試合結果のクリア(&C)"), this);
    cmdClearResult_->setObjectName(QStringLiteral("cmdClearResult"));
    cmdClearResult_->setGeometry(x, 404, width, 30);
    cmdClearResult_->setFont(ConsoleFont(9));
    cmdClearResult_->setToolTip(QStringLiteral("全ての入力が終わったら必ずクリックしてください。"));
    connect(cmdClearResult_, &QPushButton::clicked, this, [this] { cmdClearResult_Click(); });
}

// ---------------------------------------------------------------- fields

void PanelRegist::WriteTeamField(int i, RegistTextBox* field)
{
    Team& team = game_.Team(i);
    const TeamControls& c = teams_[i];
    // The field is recognised by its pointer, not by its object name. Only the team name is
    // announced by a signal; the coach names are just stored.
    if (field == c.txtTeamName) {
        team.SetName(field->text());
        emit ChangeTeamName(qint16(i));
    } else if (field == c.txtCoach) {
        team.Coach().SetName(field->text());
    } else if (field == c.txtACoach) {
        team.ACoach().SetName(field->text());
    }
}

void PanelRegist::WriteTournamentField(QWidget* field)
{
    // A field that is none of these changes nothing.
    if (field == dtpTournamentDate_)
        game_.SetTournamentDate(dtpTournamentDate_->Value());
    else if (field == txtTournamentTitle_)
        game_.SetTournamentTitle(txtTournamentTitle_->text());
    else if (field == txtTournamentNo_)
        game_.SetTournamentNo(txtTournamentNo_->text());
    else if (field == txtTournamentTimeString_)
        game_.SetTournamentTimeString(txtTournamentTimeString_->text());
    else if (field == txtTournamentPlace_)
        game_.SetTournamentPlace(txtTournamentPlace_->text());
}

// The reverse of the two write methods for text fields: it gives what the game holds, which can
// differ from what is typed until the field loses focus. The date picker is not covered, and an
// unknown field gives an empty string.
QString PanelRegist::GameText(const RegistTextBox* field) const
{
    const Game& game = game_;
    for (int i = 0; i < 2; ++i) {
        const Team& team = game.Team(i);
        const TeamControls& c = teams_[i];
        if (field == c.txtTeamName)
            return team.Name();
        if (field == c.txtCoach)
            return team.Coach().Name();
        if (field == c.txtACoach)
            return team.ACoach().Name();
    }
    if (field == txtTournamentTitle_)
        return game.TournamentTitle();
    if (field == txtTournamentNo_)
        return game.TournamentNo();
    if (field == txtTournamentTimeString_)
        return game.TournamentTimeString();
    if (field == txtTournamentPlace_)
        return game.TournamentPlace();
    return {};
}

void PanelRegist::SetCalendarStart(const QDate& date)
{
    dtpTournamentDate_->SetCalendarStart(date);
}

void PanelRegist::SetBackColor(quint32 color)
{
    backColor_ = color;
    SetBackColour(this, color);
    // The rule frames are painted separately from the panel, so a frame added later has to be in
    // ruleFrames_ to follow the colour.
    for (QFrame* frame : ruleFrames_)
        SetBackColour(frame, color);
    emit PropertyChanged(keyBackColor);
}

void PanelRegist::WriteProperties(PropertyBag& bag) const
{
    // Cleared first so that nothing from an earlier save remains beside the colour.
    bag.Clear();
    bag.WriteProperty(keyBackColor, backColor_, DefaultBackColor);
}

// ---------------------------------------------------------------- rules

void PanelRegist::optQuarterMinutes_Click(qint16 Index)
{
    // An index outside the options is ignored, so the game keeps its quarter length. Index 3
    // stores 8 minutes.
    if (Index < 0 || Index >= QuarterOptionCount)
        return;
    game_.Setting().SetQuarterMinutes(Index + 5);
}

void PanelRegist::optShotClockSecond_Click(int Index)
{
    switch (Index) {
    case 0:
        game_.Setting().SetShotClockSecond(24);
        emit ShotClockControlsVisible(true);
        break;
    case 1:
        game_.Setting().SetShotClockSecond(30);
        emit ShotClockControlsVisible(true);
        break;
    case 2:
        // Hiding leaves the stored seconds alone, so the game still holds 24 or 30 while the clock
        // is not shown.
        emit ShotClockControlsVisible(false);
        break;
    default:
        break;
    }
}

void PanelRegist::optTeamFoulMax_Click(int Index)
{
    game_.Setting().SetTeamFoulMax(Index == 0 ? 5 : 7);
}

void PanelRegist::optPlayerFoulMax_Click(int)
{
    // The limit is 5 whatever index is passed, which is why the parameter has no name.
    game_.Setting().SetPlayerFoulMax(5);
}

// ---------------------------------------------------------------- refresh

void PanelRegist::ShowContents()
{
    ShowTeam(0);
    ShowTeam(1);
    RebuildClickOrders();
    const Game& game = game_;
    txtTournamentTitle_->setText(game.TournamentTitle());
    txtTournamentNo_->setText(game.TournamentNo());
    txtTournamentTimeString_->setText(game.TournamentTimeString());
    txtTournamentPlace_->setText(game.TournamentPlace());
    dtpTournamentDate_->ShowDate(game.TournamentDate());
    // setText leaves the cursor at the end, so a title wider than its box would show only its
    // tail. Position 0 brings the beginning into view.
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{txtTournamentTitle_, txtTournamentNo_, txtTournamentTimeString_, txtTournamentPlace_})
        field->setCursorPosition(0);

    const GameSetting& setting = game.Setting();
    // Eight minutes give index 3, and the handler stores 3 + 5 = 8 again. A length with no option,
    // such as 4 with index -1, leaves the current mark and the game's value as they are.
    const int quarter = setting.QuarterMinutes() - 5;
    if (quarter >= 0 && quarter < QuarterOptionCount)
        SelectOption(optQuarterMinutes_[quarter], [&] { optQuarterMinutes_Click(qint16(quarter)); });
    // The options offer only 5, so another limit in the game is neither marked nor overwritten.
    if (setting.TeamFoulMax() == 5)
        SelectOption(optTeamFoulMax_, [&] { optTeamFoulMax_Click(0); });
    if (setting.PlayerFoulMax() == 5)
        SelectOption(optPlayerFoulMax_, [&] { optPlayerFoulMax_Click(0); });
    // A hidden shot clock stays hidden; otherwise the option shown is the
    // game's own, so a game read with 30 seconds never shows "24秒". Only
    // the mark moves: the seconds are the game's already, and the shot
    // clock is left as shown or hidden as it is.
    if (!optShotClockSecond_[2]->isChecked()) {
        // Seconds other than 24 or 30 give -1, and the mark stays where it was.
        const int shot = setting.ShotClockSecond() == 24 ? 0 : setting.ShotClockSecond() == 30 ? 1 : -1;
        if (shot >= 0)
            optShotClockSecond_[shot]->setChecked(true);
    }
}

// ---------------------------------------------------------------- buttons

QString PanelRegist::GetTeamText(int TeamIndex) const
{
    // The leading "::" picks the free function. Without it the name would find this member, which
    // takes an index and not a team.
    return ::GetTeamText(game_.Team(TeamIndex));
}

void PanelRegist::SetTeamText(int TeamIndex, const QString& Text)
{
    // The model is changed first because ShowTeam draws from it. ChangeTeamName is not sent from
    // here; cmdEdit_Click does that itself, and other callers must do so if the new name matters
    // elsewhere.
    StoreTeamText(game_.Team(TeamIndex), Text);
    ShowTeam(TeamIndex);
}

void PanelRegist::cmdEdit_Click(int i)
{
    GuardHandler([this, i] {
        // Parented to the window, which may close while the dialog is open.
        QPointer<dlgEditTeam> dialog = new dlgEditTeam(window());
        dialog->SetText(GetTeamText(i));
        // exec runs its own event loop, so the window can be destroyed before it returns and take
        // the dialog with it. The QPointer is then null, and the handler must leave at once,
        // because this panel may be gone too.
        dialog->exec();
        if (!dialog)
            return;
        // The result is copied before the delete, since Text and OKClick read the dialog's
        // members. Without the delete, each press would leave another hidden dialog attached to
        // the window.
        const bool ok = dialog->OKClick();
        const QString text = dialog->Text();
        delete dialog.data();
        // After Cancel neither the team nor its display is touched.
        if (!ok)
            return;
        SetTeamText(i, text);
        emit ChangeTeamName(qint16(i));
    });
}

void PanelRegist::AssignMissingNumbers(Team& team)
{
    // Numbers start at 4 for each team and go up only when one is given out. With names in slots 1
    // to 3 and a number already in slot 2, slot 1 gets 4 and slot 3 gets 5. Slots without a name
    // stay without a number.
    int next = 4;
    for (int slot = 1; slot <= RosterSize; ++slot) {
        Player& player = team.Player(slot);
        if (!player.Name().isEmpty() && player.UniformNumberString().isEmpty())
            player.SetUniformNumber(next++);
    }
}

void PanelRegist::AssignDefaultPositions(Team& team)
{
    // The position depends on the slot, not on how many were filled before. If slot 2 already has
    // a position, slot 3 still gets "SF". Only the first five slots are looked at, one for each
    // entry, so the loop limit and this table must change together.
    static const char* const positions[] = {"PG", "SG", "SF", "PF", "C"};
    for (int slot = 1; slot <= 5; ++slot) {
        Player& player = team.Player(slot);
        if (!player.Name().isEmpty() && player.PositionString().isEmpty())
            player.SetPosition(QLatin1String(positions[slot - 1]));
    }
}

void PanelRegist::cmdClearResult_Click()
{
    GuardHandler([this] {
        PlaySwit006();
        const QString text = QStringLiteral("入力済みの試合結果をクリアします。\r\nよろしいですか？\r\n\r\n"
                                            "※大会情報やチーム情報はクリアされません。\r\n");
        // Any answer but Yes leaves before the game is changed; only the cue has been played by
        // then.
        if (ShowMessageBox(this, MessageIcon::Question, ApplicationTitle(), text, MessageButtons::YesNo) != MessageResult::Yes)
            return;
        // Numbers and positions are completed before ClearResult is sent, so its receivers find
        // the teams in their final state.
        for (int t = 0; t < 2; ++t)
            AssignMissingNumbers(game_.Team(t));
        for (int t = 0; t < 2; ++t)
            AssignDefaultPositions(game_.Team(t));
        // The turnover totals are reset here directly, ahead of the signal, so a receiver that
        // redraws them reads zero.
        game_.SetTeamATurnOverPoint(0);
        game_.SetTeamBTurnOverPoint(0);
        emit ClearResult();
    });
}
