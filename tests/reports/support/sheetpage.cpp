/*
 * Runs a report on a recording surface and answers questions about the logged drawing by kind or
 * by place. Run empties the log first, so the queries see the latest run alone. The cell functions
 * turn team, column and row numbers into page rectangles whose edges can be handed to the area
 * queries.
 */
#include "reports/support/sheetpage.h"

#include "print/printcommandparser.h"

SheetPage::SheetPage()
{
    surface.Scale(0, 0, 21.0f, 29.8f);
    surface.SetTextMetrics(0.15f, 0.3f);
}

void SheetPage::Run(IPrintCommander& report, bool monochrome)
{
    surface.ClearOps();
    PrintCommandParser runner;
    runner.Execute(report, surface, 0.5f, 0, 0.4f, 0, monochrome);
}

std::vector<SurfaceOp> SheetPage::OpsOf(SurfaceOp::Kind kind) const
{
    std::vector<SurfaceOp> ops;
    for (const SurfaceOp& op : surface.Ops())
        if (op.kind == kind)
            ops.push_back(op);
    return ops;
}

std::vector<SurfaceOp> SheetPage::TextsIn(float left, float top, float right, float bottom) const
{
    std::vector<SurfaceOp> found;
    for (const SurfaceOp& op : surface.Ops()) {
        if (op.kind != SurfaceOp::Kind::Text)
            continue;
        const float x = (op.x1 + op.x2) / 2;
        const float y = (op.y1 + op.y2) / 2;
        // The comparison is strict, so a text centred exactly on a shared border belongs to
        // neither neighbour.
        if (x > left && x < right && y > top && y < bottom)
            found.push_back(op);
    }
    return found;
}

QString SheetPage::TextIn(float left, float top, float right, float bottom) const
{
    QString joined;
    for (const SurfaceOp& op : TextsIn(left, top, right, bottom))
        joined += op.text;
    return joined;
}

std::vector<SurfaceOp> SheetPage::LinesIn(float left, float top, float right, float bottom) const
{
    // Ruled lines lie on the cell borders themselves, so the edges count as inside and float
    // rounding must not push a line out.
    constexpr float slack = 1e-3f;
    std::vector<SurfaceOp> found;
    for (const SurfaceOp& op : surface.Ops()) {
        if (op.kind != SurfaceOp::Kind::Line)
            continue;
        const bool inside = std::min(op.x1, op.x2) >= left - slack && std::max(op.x1, op.x2) <= right + slack
                         && std::min(op.y1, op.y2) >= top - slack && std::max(op.y1, op.y2) <= bottom + slack;
        if (inside)
            found.push_back(op);
    }
    return found;
}

std::vector<SurfaceOp> SheetPage::CirclesIn(float left, float top, float right, float bottom) const
{
    std::vector<SurfaceOp> found;
    // Just the point x1, y1 is tested; the circle's size plays no part.
    for (const SurfaceOp& op : surface.Ops())
        if (op.kind == SurfaceOp::Kind::Circle && op.x1 > left && op.x1 < right && op.y1 > top && op.y1 < bottom)
            found.push_back(op);
    return found;
}

float TeamBlockTop(int team)
{
    return team == 0 ? 3.25f : 12.9f;
}

BlockCell LeftCell(int team, int column, int row)
{
    // Columns and rows count from 1: team 1, column 2, row 3 gives left 0.4 and top 12.9 + 0.8 =
    // 13.7.
    const float left = 0.4f * float(column - 1);
    const float top = TeamBlockTop(team) + 0.4f * float(row - 1);
    return {left, top, left + 0.4f, top + 0.4f};
}

BlockCell RightCell(int team, int column, int row)
{
    const float left = 8.0f + 0.5f * float(column - 1);
    const float top = TeamBlockTop(team) + 0.4f * float(row - 1);
    return {left, top, left + 0.5f, top + 0.4f};
}

BlockCell RunningCell(int team, int column, int total)
{
    // Sixty totals fill one group, and totals count from 1. Total 60 is the last row of group 1
    // and total 61 the first row of group 2; for team 1, column 2 the latter starts at 12.6 + 2.4
    // + 1.1 + 0.55 = 16.65.
    const int group = (total - 1) / 60 + 1;
    const int row = (total - 1) % 60 + 1;
    const float left = 12.6f + 2.4f * float(group - 1) + 1.1f * float(team) + 0.55f * float(column - 1);
    const float top = 4.05f + 0.4f * float(row - 1);
    return {left, top, left + 0.55f, top + 0.4f};
}
