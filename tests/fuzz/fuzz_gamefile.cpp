// Opens arbitrary bytes as a game file (beside a valid, empty journal). A
// refused file must leave the game exactly as it was.

#include "fuzzsupport.h"

#include "model/game.h"
#include "util/cp932.h"

namespace {

QStringList Summary(Game& game)
{
    return {game.TournamentTitle(), game.Team(0).Name(), game.Team(1).Player(18).Name(),
            QString::number(game.Setting().QuarterMinutes()), QString::number(game.Journal().TopicCount(0))};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Game* game = [] {
        auto* g = new Game;
        g->Init();
        return g;
    }();
    static const QString path = fuzz::PathOf(QStringLiteral("g.txt"));
    static const bool journal = (fuzz::Put(fuzz::PathOf(QStringLiteral("g.Journal.txt")),
                                           EncodeCp932(QStringLiteral("クオーター,時計,チーム,背番号,選手名,トピック,パラメータ１,パラメータ２\r\n"))),
                                 true);
    (void)journal;

    fuzz::Put(path, fuzz::Input(data, size));
    game->Team(0).SetName(QStringLiteral("before"));
    const QStringList before = Summary(*game);
    try {
        game->ReadFile(path);
    } catch (const KorvexError&) {
        if (Summary(*game) != before)
            std::abort();
    }
    return 0;
}
