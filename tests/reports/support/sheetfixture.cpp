/*
 * Starts the demonstration game before each test and draws its score sheet with a fresh report, so
 * changes made to the game before Draw can be seen on the page.
 */
#include "reports/support/sheetfixture.h"

#include "model/startup.h"

void ScoreSheetTest::SetUp()
{
    game_ = &StartMainGame();
}

void ScoreSheetTest::Draw(bool monochrome)
{
    RScoreSheetCommander report;
    report.Init(*game_);
    page.Run(report, monochrome);
}

void ScoreSheetTest::AddFouls(Player& person, int period, const std::vector<const char*>& codes)
{
    // Foul is given no period, so the game's period has to be set first; it stays set afterwards.
    game_->SetQuarter(period);
    for (const char* code : codes)
        person.Foul(QString::fromLatin1(code));
}
