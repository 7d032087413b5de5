#pragma once

#include "model/game.h"
#include "reports/scoresheetcommander.h"
#include "reports/support/sheetpage.h"

#include <gtest/gtest.h>

#include <vector>

// The demonstration game right after start-up and its score sheet on the
// recording page.
class ScoreSheetTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void Draw(bool monochrome = false);
    Game& game() const { return *game_; }
    // Records fouls of one person in the given period.
    void AddFouls(Player& person, int period, const std::vector<const char*>& codes);

    Game* game_ = nullptr;
    SheetPage page;
};
