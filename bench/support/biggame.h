#pragma once

class Game;

// The demonstration game (150 entries) made current afresh, with further
// entries up to n: attempts, made shots, rebounds, assists and substitutions
// on both teams in every period. It ends in practice, as after start-up.
Game& MainGameWithEntries(int n);
