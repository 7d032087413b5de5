/*
 * Turns the clock's seconds left into the running minute and keeps it in one store shared by all
 * games: ComputeElapsedMinutes overwrites it and ElapsedMinutes reads it, giving 0 before the
 * first computation.
 */
#include "model/elapsedtime.h"

#include "model/game.h"
#include "model/iconsole.h"
#include "util/errors.h"

#include <array>

namespace {

std::array<qint16, TimeOutSlotCount> ElapsedMinutesStore{};

} // namespace

qint16 ElapsedMinuteOf(int periodMinutes, int secondsLeft)
{
    // The division drops the fraction: in a 10-minute period, 600 seconds left give 0, 599 give 1.
    return static_cast<qint16>(periodMinutes - secondsLeft / 60);
}

void ComputeElapsedMinutes(const Game& game)
{
    const GameSetting& setting = game.Setting();
    const int minutes = game.IsExtraQuarter() ? setting.ExtraQuarterMinutes() : setting.QuarterMinutes();
    // The spinner's value is a 16-bit quantity.
    const qint16 secondsLeft = static_cast<qint16>(
        game.Console() ? game.Console()->GameTimeSeconds() : QTime(0, 0).secsTo(game.TimeOnQuarter()));
    ElapsedMinutesStore.fill(ElapsedMinuteOf(minutes, secondsLeft));
}

qint16 ElapsedMinutes(int index)
{
    if (index < 0 || index >= TimeOutSlotCount)
        RaiseOutOfRange(QStringLiteral("ElapsedMinutes"));
    return ElapsedMinutesStore[index];
}
