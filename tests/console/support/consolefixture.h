#pragma once

#include "console/recording/clockspinner.h"
#include "console/window/frmmain.h"
#include "console/support/drivenclock.h"
#include "model/game.h"
#include "support/recordedseams.h"
#include "support/typing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

// A fresh demonstration game and its main window on a driven clock, with
// every sound, message box, file dialog and error box recorded instead of shown.
class ConsoleFixture : public ::testing::Test, protected RecordedSeams
{
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T>
    T* Find(const QString& name) const
    {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QPushButton* ButtonNamed(const QString& name) const { return Find<QPushButton>(name); }
    ClockSpinner* Spinner(const QString& name) const { return Find<ClockSpinner>(name); }
    QString Text(const QString& labelName) const { return Find<QLabel>(labelName)->text(); }
    Game& game() const { return CurrentGame(); }

    // A real click: a disabled button takes none.
    void Click(const QString& buttonName);
    void ShowConsolePage();
    void StartGame() { Click(QStringLiteral("cmdGameStart")); }
    void PauseButton() { Click(QStringLiteral("cmdGamePause")); }
    // From Stopped: one second left on the game clock, resumed, one tick.
    void RunOutPeriod();
    QString PauseCaption() const { return ButtonNamed(QStringLiteral("cmdGamePause"))->text(); }
    // The ten players on court, team A first.
    QStringList PlayTimesOnCourt() const;
    void GiveTeamFoul(int team);
    // Types over a field's text, leaving the focus there: the next field's focus writes it.
    void TypeInto(const QString& name, const QString& text) { TypeOverField(Find<QLineEdit>(name), text); }
    void ClickOption(const QString& name) { ClickOptionButton(Find<QRadioButton>(name)); }
    // Every label, shown text field and grid cell of the window, the running
    // clocks aside: what the scorer reads of the game. Grid cells are keyed
    // by the grid's owner and name, so the two players grids stay apart.
    std::map<QString, QString> ShownTexts() const;

    DrivenTickClock clock;
    std::unique_ptr<frmMain> window;
};
