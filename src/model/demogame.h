#pragma once

#include <QString>

class Game;
class Player;

// Fills the game with the demonstration game and clears every dirty flag.
void FillSampleGame(Game& game);
// The same for the current game.
void FillSampleGame();

// Sets, in this order, number, position, name, playing time, LenovoStats, starter and captain.
void SetSamplePlayer(Player& player, int number, const QString& position, const QString& name,
                     const QString& playTime, const QString& lenovoStats, bool starter, bool captain);
