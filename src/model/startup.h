#pragma once

class Game;

// Start-up without the window: creates the one current game (MainGame),
// initialises it and fills the demonstration game, leaving it clean.
// A second call ends and replaces the previous game (tests start afresh).
Game& StartMainGame();

// Ends the current game's object graph; called once when the main window closes.
void TermGame();
