#pragma once

#include "console/registration/panelregist.h"
#include "model/game.h"
#include "platform/flexgrid.h"
#include "support/recordedseams.h"
#include "support/typing.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The registration panel alone in a shown window over a fresh
// demonstration game, with its events, sounds, boxes and file dialogs
// recorded. Keys go to whatever has the focus, as typing would.
class PanelFixture : public ::testing::Test, protected RecordedSeams
{
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T>
    T* Find(const QString& name) const
    {
        T* widget = panel->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    Game& game() const { return CurrentGame(); }
    FlexGrid* Grid(int team) const { return panel->PlayersGrid(team); }
    QString Cell(int team, int row, int col) const { return Grid(team)->TextMatrix(row, col); }

    void ClickCell(int team, int row, int col) { ClickGridCell(Grid(team), row, col); }
    void TypeIntoCell(int team, int row, int col, const QString& text) { TypeIntoGridCell(Grid(team), row, col, text); }
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) { TypeKey(key, modifiers, text); }
    // Focuses the field, replaces its text as typed and leaves it.
    void EnterField(const QString& name, const QString& text);
    void FocusAway();
    void ClickOption(const QString& name);
    std::vector<int> StarterRows(int team) const;

    std::unique_ptr<QWidget> host;
    PanelRegist* panel = nullptr;
    QLineEdit* elsewhere = nullptr;
    std::vector<int> teamNameChanges;
    int clearResults = 0;
    std::vector<bool> shotClockShown;
};
