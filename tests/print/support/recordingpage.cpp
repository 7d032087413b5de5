/*
 * Implements the fixture that lets a PrintEngine draw on a recording surface and picks operations
 * out of the log by kind.
 */
#include "print/support/recordingpage.h"

RecordingPage::RecordingPage(float widthCm, float heightCm) : surface_(widthCm, heightCm)
{
    surface_.Scale(0, 0, 21.0f, 29.8f);
    surface_.SetTextMetrics(0.2f, 0.4f);
}

void RecordingPage::Begin(float left, float top, float right, float bottom, bool monochrome)
{
    engine_.BeginPage(surface_, left, top, right, bottom, monochrome);
}

std::vector<SurfaceOp> RecordingPage::OpsOf(SurfaceOp::Kind kind) const
{
    std::vector<SurfaceOp> ops;
    for (const SurfaceOp& op : surface_.Ops())
        if (op.kind == kind)
            ops.push_back(op);
    return ops;
}

const SurfaceOp& RecordingPage::Only(SurfaceOp::Kind kind) const
{
    // Kept in a member so that the returned reference stays valid, but just until the next call of
    // Only.
    only_ = OpsOf(kind);
    EXPECT_EQ(only_.size(), 1u);
    // After a failed count an empty operation stands in, so callers can still read the result.
    if (only_.empty())
        only_.emplace_back();
    return only_.front();
}

void ExpectPoints(const SurfaceOp& op, float x1, float y1, float x2, float y2)
{
    constexpr double tolerance = 1e-4;
    EXPECT_NEAR(op.x1, x1, tolerance);
    EXPECT_NEAR(op.y1, y1, tolerance);
    EXPECT_NEAR(op.x2, x2, tolerance);
    EXPECT_NEAR(op.y2, y2, tolerance);
}
