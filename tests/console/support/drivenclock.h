#pragma once

#include "platform/tickclock.h"

#include <functional>

// A clock the test moves by hand. Seconds(n) raises one tick per second
// while enabled; a wait advances 100 ms per round, raising the ticks that
// fall due meanwhile (the window must drop them), and runs duringWait once
// on its first round, as a scorer's click inside the wait would.
class DrivenTickClock : public TickClock
{
public:
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool IsEnabled() const override { return enabled_; }
    quint32 TickCount() const override { return now_; }
    void RunPendingEvents() override;

    void Seconds(int count);

    std::function<void()> duringWait;
    int waitRounds = 0;
    int ticksDuringWait = 0;
    quint32 now_ = 0xFFFFF000u; // close to the wrap-around on purpose

private:
    bool enabled_ = false;
    quint32 sinceTick_ = 0;
};
