// Opens arbitrary bytes as a journal file beside a valid game file with two
// full rosters. A refused file must leave the game exactly as it was.

#include "fuzzsupport.h"

#include "model/game.h"

namespace {

int Entries(const Game& game)
{
    int count = 0;
    for (int q = 0; q < QuarterCode::Count; ++q)
        count += game.Journal().TopicCount(q);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = fuzz::PathOf(QStringLiteral("j.txt"));
    static Game* game = [] {
        auto* g = new Game;
        g->Init();
        for (int t = 0; t < 2; ++t) {
            for (int slot = 1; slot <= RosterSize; ++slot) {
                g->Team(t).Player(slot).SetUniformNumber(slot + 3);
                g->Team(t).Player(slot).SetIsStartingMember(slot <= 5);
            }
        }
        g->WriteFile(path);
        return g;
    }();

    fuzz::Put(fuzz::PathOf(QStringLiteral("j.Journal.txt")), fuzz::Input(data, size));
    game->SetTournamentTitle(QStringLiteral("before"));
    const int before = Entries(*game);
    try {
        game->ReadFile(path);
    } catch (const KorvexError&) {
        if (Entries(*game) != before || game->TournamentTitle() != QStringLiteral("before"))
            std::abort();
    }
    return 0;
}
