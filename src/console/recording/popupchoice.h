#pragma once

class Game;

// Whether a choice from a recording popup may still record. A popup can stay
// open across the game's last wait; once the game is over nothing recorded
// would ever be saved, so the choice must record nothing.
bool PopupChoiceRecords(const Game& game);
