#pragma once

#include <QString>

// What the model needs of the main window. The window implements it and hands
// it to the game at start-up (Game::SetConsole); without one the model behaves
// as if no window were open.
class IConsole
{
public:
    virtual ~IConsole() = default;

    // Selected position (0 to 14) of that team's defence selector.
    virtual int DeffenceStyleIndex(int teamIndex) const = 0;
    // The game clock spinner's value: seconds left in the period.
    virtual int GameTimeSeconds() const = 0;
    // Cancels a pending time-out countdown (a refused time-out).
    virtual void TakeOverTimeOut() = 0;
    // The time-out refusal: text in a box titled "注意！", one OK button, no icon; returns when closed.
    virtual void ShowTimeOutRefusal(const QString& text) = 0;
};
