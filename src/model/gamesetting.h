/*
 * Holds the rule values of a game behind getters and setters, with a dirty flag that Game::IsDirty
 * takes into account and that Clear and ClearDirty reset.
 */
#pragma once

// The rules of one game. Setters mark the setting dirty only on a change.
class GameSetting
{
public:
    GameSetting();

    void Clear();

    int QuarterMinutes() const { return quarterMinutes_; }
    void SetQuarterMinutes(int value);
    int ExtraQuarterMinutes() const;
    int ShotClockSecond() const { return shotClockSecond_; }
    void SetShotClockSecond(int value);
    int TeamFoulMax() const { return teamFoulMax_; }
    void SetTeamFoulMax(int value);
    // The same for every game, so it has no field and no setter.
    static constexpr int CoachFoulMax() { return 3; }
    int PlayerFoulMax() const { return playerFoulMax_; }
    void SetPlayerFoulMax(int value);

    bool IsDirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }

private:
    void Store(int& field, int value);

    bool dirty_ = false;
    int quarterMinutes_ = 7;
    int shotClockSecond_ = 24;
    int teamFoulMax_ = 5;
    int playerFoulMax_ = 5;
};
