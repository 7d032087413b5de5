// A program of its own for the crash tests of saving: it saves or opens one
// game, or ends itself at a chosen step of a save as a crash would, so that
// every open after a crash runs in a fresh process.
//
//   save <path> <variant> [<step>]      saves variant 0 or 1; with a step
//                                       number, ends (_exit 77) right after
//                                       that step, naming it
//   open <path> [<step>] [unprivileged] prints what the open read, or why it
//                                       was refused; "unprivileged" first
//                                       gives up root, so that a folder
//                                       without write permission stops it
//   loop <path>                         prints "ready", then saves variants
//                                       1, 0, 1, ... until it is killed

#include "model/files/savevariants.h"
#include "model/files/snapshot.h"
#include "model/game.h"
#include "support/scopedfilefaults.h"
#include "util/errors.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

constexpr int EndedAtStep = 77;

std::unique_ptr<ScopedCommitStepHook> EndAtStep(int argc, char** argv, int index)
{
    if (argc <= index || std::atoi(argv[index]) <= 0)
        return nullptr;
    const int step = std::atoi(argv[index]);
    return std::make_unique<ScopedCommitStepHook>([step, count = 0](const char* name) mutable {
        if (++count == step) {
            std::printf("ended at %s\n", name);
            std::fflush(stdout);
            ::_exit(EndedAtStep);
        }
    });
}

int Open(const QString& path)
{
    Game game;
    game.Init();
    game.Clear();
    try {
        game.ReadFile(path);
    } catch (const KorvexError& error) {
        std::printf("refused %s\n", error.Description().toUtf8().constData());
        return 0;
    }
    const Player& player = game.Team(0).Player(1);
    const QByteArray digest =
        QCryptographicHash::hash(filetest::Snapshot(game).join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex();
    std::printf("game %s number %d points %d team %d\n", digest.left(16).constData(), player.UniformNumber(),
                player.TotalScore(), game.Team(0).TotalScore());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QByteArray command = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    try {
        if (command == "save" && argc >= 4) {
            Game& game = filetest::SaveVariant(std::atoi(argv[3]));
            const auto hook = EndAtStep(argc, argv, 4);
            game.WriteFile(path);
            std::printf("saved\n");
            return 0;
        }
        if (command == "open") {
            if (argc >= 5 && QByteArray(argv[4]) == "unprivileged" && ::geteuid() == 0
                && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                return 5;
            const auto hook = EndAtStep(argc, argv, 3);
            return Open(path);
        }
        if (command == "loop") {
            std::printf("ready\n");
            std::fflush(stdout);
            for (int round = 1;; ++round)
                filetest::SaveVariant(round % 2).WriteFile(path);
        }
    } catch (const KorvexError& error) {
        std::printf("error %s\n", error.Description().toUtf8().constData());
        return 4;
    }
    return 2;
}
