/*
 * Moves a test's clock without real time passing, by whole seconds or in wait rounds of 100 ms
 * that can also run one injected action.
 */
#include "console/support/drivenclock.h"

void DrivenTickClock::RunPendingEvents()
{
    ++waitRounds;
    now_ += 100;
    if (duringWait) {
        // Taken out of the member before the call, so an action that waits again does not run
        // itself a second time.
        auto action = std::move(duringWait);
        duringWait = nullptr;
        action();
    }
    sinceTick_ += 100;
    if (sinceTick_ >= 1000) {
        sinceTick_ = 0;
        if (enabled_) {
            ++ticksDuringWait;
            emit Tick();
        }
    }
}

void DrivenTickClock::Seconds(int count)
{
    for (int i = 0; i < count; ++i) {
        now_ += 1000;
        if (enabled_)
            emit Tick();
    }
}
