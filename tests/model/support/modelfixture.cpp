/*
 * Records a game's journal events for tests and gives each test its own initialised game with a
 * settable period and clock.
 */
#include "model/support/modelfixture.h"

EventLog::EventLog(Game& game)
{
    insertConnection_ = QObject::connect(&game, &Game::JournalAfterInsert,
                     [this](int quarter, int index) { inserts.emplace_back(quarter, index); });
    deleteConnection_ = QObject::connect(&game, &Game::JournalAfterDelete,
                     [this](int quarter, int index, int team) { deletes.emplace_back(quarter, index, team); });
}

EventLog::~EventLog()
{
    // The lambdas capture this, and the game may outlive the log, so both connections must end
    // here.
    QObject::disconnect(insertConnection_);
    QObject::disconnect(deleteConnection_);
}

ModelTest::ModelTest()
{
    game.Init();
    game.SetConsole(&console);
}

ModelTest::~ModelTest() { game.Term(); }

void ModelTest::At(int quarter, int minutes, int seconds)
{
    game.SetQuarter(quarter);
    game.SetTimeOnQuarter(QTime(0, minutes, seconds));
}
