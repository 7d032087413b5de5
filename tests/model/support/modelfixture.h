#pragma once

#include "model/game.h"
#include "model/iconsole.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <tuple>
#include <vector>

// Stands in for the main window: answers the model's questions and notes its calls.
class FakeConsole : public IConsole
{
public:
    int DeffenceStyleIndex(int teamIndex) const override { return deffenceIndex[teamIndex]; }
    int GameTimeSeconds() const override { return gameTimeSeconds; }
    void TakeOverTimeOut() override { ++takeOverCalls; }
    void ShowTimeOutRefusal(const QString& text) override { refusals << text; }

    int deffenceIndex[2] = {0, 0};
    int gameTimeSeconds = 0;
    int takeOverCalls = 0;
    QStringList refusals;
};

// Notes every event a game raises.
class EventLog
{
public:
    explicit EventLog(Game& game);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::vector<std::pair<int, int>> inserts;
    std::vector<std::tuple<int, int, int>> deletes;

private:
    QMetaObject::Connection insertConnection_;
    QMetaObject::Connection deleteConnection_;
};

// A fresh, initialised game of its own (not the current one), clean, with a fake console.
class ModelTest : public ::testing::Test
{
protected:
    ModelTest();
    ~ModelTest() override;

    Team& A() { return game.Team(0); }
    Team& B() { return game.Team(1); }
    // Period q and the clock reading m:ss.
    void At(int quarter, int minutes = 0, int seconds = 0);

    Game game;
    FakeConsole console;
};
