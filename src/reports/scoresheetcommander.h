#pragma once

#include "print/iprintcommander.h"
#include "print/printrect.h"
#include "reports/scoresheetstyle.h"

#include <QString>
#include <QtGlobal>

class Game;
class Player;
class PrintEngine;

// The official score sheet of one game on one A4 portrait page: title, game
// information, score block, both team blocks, running score and legend. It
// only reads the game and keeps nothing between runs.
class RScoreSheetCommander : public IPrintCommander
{
public:
    // Keeps the game to report on; called before every run.
    void Init(const Game& game);
    void ExecuteCommand(PrintEngine& engine) override;

    const ScoreSheetStyle& Style() const { return style_; }

    // Red for periods 1 and 3, black for every other value.
    static quint32 QuarterColor(int period);
    // (x, y, w, h); mirrored, the left edge is reflected within a strip of width.
    static PrintRect MirroredRect(bool mirror, float width, float x, float y, float w, float h);
    // The left-right mirror of an alignment code when mirror is set.
    static int MirrorAlignment(bool mirror, int code);

    // Running-score geometry; meaningful once DrawRunningScore has set it.
    struct ScorePosition {
        int group;
        int row;
    };
    int RunningScoreCapacity() const;
    float RunningScoreWidth() const;
    float RunningScoreHeight() const;
    // That team's number column and mark column, 1 or 2.
    static int ScoreNumberColumn(int teamIndex);
    static int PlayerNumberColumn(int teamIndex);
    ScorePosition RunningScorePosition(int total) const;
    PrintRect RunningScoreRect(int group, int teamIndex, float column, float row, float columns, float rows,
                               float inset) const;
    PrintRect RunningScoreCellRect(int teamIndex, int column, int total, float inset) const;
    bool IsOverRunningScore(int total) const;
    // Sets the geometry as DrawRunningScore does, for callers of the helpers.
    void SetRunningScoreGeometry(float cellWidth, float cellHeight, float groupGap, int rowsPerGroup);

private:
    const Game& CurrentReportGame() const;

    void DrawSheetBackground(PrintEngine& engine);
    void DrawGameInfoBlock(PrintEngine& engine, float x, float y, float captionWidth, float valueWidth,
                           float rowHeight);
    void DrawScoreBlock(PrintEngine& engine, float x, float y, float scoreLeft, float scoreWidth, float height);
    void DrawTeamBlock(PrintEngine& engine, float x, float y, float leftCellWidth, float rightCellWidth,
                       float foulGap, float foulCellWidth, float rowHeight, float blockSpacing);
    void DrawPlayerTable(PrintEngine& engine, int teamIndex);
    void DrawTimeOutsAndEntries(PrintEngine& engine, int teamIndex);
    void DrawTeamFouls(PrintEngine& engine, int teamIndex);
    void DrawPlayerFouls(PrintEngine& engine, int teamIndex, int firstColumn, int row, int rowOffset,
                         const Player& person, int boxes);
    void DrawRunningScore(PrintEngine& engine, float x, float y, float cellWidth, float groupGap, float cellHeight,
                          int rowsPerGroup);
    void DrawRunningScoreBands(PrintEngine& engine);
    void DrawRunningScoreMarks(PrintEngine& engine, int teamIndex);
    void DrawLegend(PrintEngine& engine, float x, float y, float width, float rowHeight);
    void DrawLegendLine(PrintEngine& engine, int row, const QString& code, const QString& text);

    const Game* game_ = nullptr;
    ScoreSheetStyle style_;
    float cellWidth_ = 0;
    float cellHeight_ = 0;
    float groupGap_ = 0;
    int rowsPerGroup_ = 0;
};
