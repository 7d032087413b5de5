/*
 * Sets the default rules and sends each setter through Store, so that writing 7 over 7 leaves the
 * dirty flag alone.
 */
#include "model/gamesetting.h"

GameSetting::GameSetting() { Clear(); }

void GameSetting::Clear()
{
    quarterMinutes_ = 7;
    shotClockSecond_ = 24;
    teamFoulMax_ = 5;
    playerFoulMax_ = 5;
    dirty_ = false;
}

void GameSetting::Store(int& field, int value)
{
    if (field == value)
        return;
    field = value;
    dirty_ = true;
}

void GameSetting::SetQuarterMinutes(int value) { Store(quarterMinutes_, value); }
void GameSetting::SetShotClockSecond(int value) { Store(shotClockSecond_, value); }
void GameSetting::SetTeamFoulMax(int value) { Store(teamFoulMax_, value); }
void GameSetting::SetPlayerFoulMax(int value) { Store(playerFoulMax_, value); }

// An 8-minute quarter gives extra periods of 5 minutes and a 7-minute one of 3; lengths outside 5
// to 10 are used unchanged, so 12 stays 12.
int GameSetting::ExtraQuarterMinutes() const
{
    if (quarterMinutes_ >= 5 && quarterMinutes_ <= 7)
        return 3;
    if (quarterMinutes_ >= 8 && quarterMinutes_ <= 10)
        return 5;
    return quarterMinutes_;
}
