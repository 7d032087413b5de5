/*
 * Checks the fixed texts and the look of the registration panel as it stands when newly built.
 * Each row of a table names one control with its expected caption and hint, and the parameterized
 * test finds the control by object name and compares both exactly. A separate test covers bold
 * titles, team colours and the shot clock choice that is preselected.
 */
#include "console/support/panelfixture.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

// Every control's own caption and hint, control by control, so a text that
// lands on the neighbouring control is caught as well as a wrong character.
struct ControlText
{
    const char* name;
    const char* caption; // nullptr: the control has none to check
    // An empty string is a real expectation here: the control must have no hint. There is no value
    // that skips this check, unlike the caption.
    const char* toolTip;
};

void PrintTo(const ControlText& c, std::ostream* os) { *os << c.name; }

class RegistControlText : public PanelFixture, public ::testing::WithParamInterface<ControlText>
{
};

// Labels and buttons share no base class with a text() method, so each is tried in turn; radio
// buttons count as buttons. Other widgets, such as line edits, yield an empty string, which is why
// their rows use nullptr.
QString CaptionOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return {};
}

TEST_P(RegistControlText, IsTheControlsOwn)
{
    const ControlText& c = GetParam();
    QWidget* widget = Find<QWidget>(QLatin1String(c.name));
    // Stops the case when the name finds no widget, before the pointer is used below.
    ASSERT_NE(widget, nullptr);
    // Tests the pointer and not the text: "" for cmdEdit_0 demands an empty caption, while nullptr
    // leaves the caption unchecked.
    if (c.caption) {
        // The caption includes the & that marks the shortcut letter, so moving it from "&No :" to
        // another letter fails the case.
        EXPECT_EQ(CaptionOf(widget), QString::fromUtf8(c.caption));
    }
    EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.toolTip));
}

// Hints shared by several controls are kept once, so those rows cannot drift apart.
const char* const CoachTip = "コーチ名を空白を入れずに入力してください。";
const char* const ACoachTip = "アシスタントコーチ名を空白を入れずに入力してください。";
const char* const ShotTip = "ショットクロックを選択してください。";

// Rows that look alike are not interchangeable, since the comparison is exact. The hints of the
// two team name fields differ by one character, and optQuarterMinutes_1 has a half-width 3 where
// optQuarterMinutes_2 has a full-width ３. The overtime in the hints changes from 3 to 5 minutes at
// the 8 minute choice.
INSTANTIATE_TEST_SUITE_P(
    Controls, RegistControlText,
    ::testing::Values(
        ControlText{"lblTeamCap_0", "Ａチーム", ""}, ControlText{"lblTeamCap_1", "Ｂチーム", ""},
        ControlText{"lblTeam_0", "チーム名(&N) :", ""}, ControlText{"lblTeam_1", "チーム名(&N) :", ""},
        ControlText{"txtTeamName_0", nullptr, "チーム名を全角8文字以内で入力してください。"},
        ControlText{"txtTeamName_1", nullptr, "チーム名を全角8文字以内入力してください。"},
        ControlText{"lblCoach_0", "コーチ(&C) :", ""}, ControlText{"lblCoach_1", "コーチ(&C) :", ""},
        ControlText{"txtCoach_0", nullptr, CoachTip}, ControlText{"txtCoach_1", nullptr, CoachTip},
        ControlText{"lblACoach_0", "Ａコーチ(&O) :", ""}, ControlText{"lblACoach_1", "Ａコーチ(&O) :", ""},
        ControlText{"txtACoach_0", nullptr, ACoachTip}, ControlText{"txtACoach_1", nullptr, ACoachTip},
        ControlText{"lblPlayers_0", "選手リスト(&P) :", ""}, ControlText{"lblPlayers_1", "選手リスト(&P) :", ""},
        ControlText{"cmdEdit_0", "", "チームの編集が出来ます。"}, ControlText{"cmdEdit_1", "", "チームの編集が出来ます。"},
        ControlText{"lblTournament", "大会情報", ""},
        ControlText{"lblTournamentTitle", "名称(&T) :", ""},
        ControlText{"txtTournamentTitle", nullptr, "大会名を入力してください。"},
        ControlText{"lblTournamentNo", "&No :", ""},
        ControlText{"txtTournamentNo", nullptr, "半角英数3文字以内でNo.を入力してください。"},
        ControlText{"lblTournamentDate", "日付(&D) :", ""},
        ControlText{"dtpTournamentDate", nullptr, "日付を選択してください。"},
        ControlText{"lblTournamentTimeString", "時刻(&M) :", ""},
        ControlText{"txtTournamentTimeString", nullptr, "試合開始時刻を入力してください。"},
        ControlText{"lblTournamentPlace", "場所(&P) :", ""},
        ControlText{"txtTournamentPlace", nullptr, "会場名を入力してください。"},
        ControlText{"lblRule", "試合ルール", ""},
        ControlText{"lblQuarterMinutes", "ゲーム時間(&T) :", ""},
        ControlText{"optQuarterMinutes_0", "5分間", "延長戦、再延長戦は3分間"},
        ControlText{"optQuarterMinutes_1", "6分間", "延長戦、再延長戦は3分間"},
        ControlText{"optQuarterMinutes_2", "7分間", "延長戦、再延長戦は３分間"},
        ControlText{"optQuarterMinutes_3", "8分間", "延長戦、再延長戦は５分間"},
        ControlText{"optQuarterMinutes_4", "9分間", "延長戦、再延長戦は５分間"},
        ControlText{"optQuarterMinutes_5", "10分間", "延長戦、再延長戦は５分間"},
        ControlText{"lblShotClockSecond", "ショットクロック(&S) :", ""},
        ControlText{"optShotClockSecond_0", "24秒", ShotTip}, ControlText{"optShotClockSecond_1", "30秒", ShotTip},
        ControlText{"optShotClockSecond_2", "非表示", "非表示にする場合に選択してください。"},
        ControlText{"lblTeamFoulMax", "チームファウル(&F) :", ""}, ControlText{"optTeamFoulMax_0", "5回", ""},
        ControlText{"lblPlayerFoulMax", "個人ファウル(&G) :", ""}, ControlText{"optPlayerFoulMax_0", "5回", ""},
        ControlText{"cmdClearResult", "試合結果のクリア(&C)", "全ての入力が終わったら必ずクリックしてください。"}));

TEST_F(PanelFixture, TheBlockTitlesAreBoldAndTheTeamTitlesInTheirColours)
{
    for (const char* name : {"lblTeamCap_0", "lblTeamCap_1", "lblTournament", "lblRule"})
        EXPECT_TRUE(Find<QLabel>(QLatin1String(name))->font().bold()) << name;
    // WindowText is the palette role a label draws its text with, so the colours are read there.
    const QColor red = Find<QLabel>(QStringLiteral("lblTeamCap_0"))->palette().color(QPalette::WindowText);
    const QColor blue = Find<QLabel>(QStringLiteral("lblTeamCap_1"))->palette().color(QPalette::WindowText);
    EXPECT_EQ(red, QColor(Qt::red));
    EXPECT_EQ(blue, QColor(Qt::blue));
    // Nothing is clicked or loaded beforehand in this test, so this is the choice the panel starts
    // with.
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optShotClockSecond_0"))->isChecked()) << "a new panel offers 24 seconds";
}

} // namespace
