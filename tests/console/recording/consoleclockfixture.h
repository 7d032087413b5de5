#pragma once

// The main window on its console page, on the driven clock.

#include "console/support/consolefixture.h"
#include "model/player.h"
#include "model/team.h"

const QString Running = QStringLiteral("時計停止");
const QString Stopped = QStringLiteral("時計再開");

class ConsoleClockTest : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        ShowConsolePage();
    }

    // Started and paused: the clock is stopped in period 1.
    void StartStopped()
    {
        StartGame();
        PauseButton();
        sounds.names.clear();
    }
    int GameClock() const { return Spinner(QStringLiteral("vsGameTime"))->Value(); }
};
