#pragma once

#include "platform/surfacerecording.h"
#include "print/printengine.h"

#include <gtest/gtest.h>

#include <vector>

// A recording surface scaled like the preview (21 by 29.8 units) and an
// engine on it, with text 0.2 wide a character and 0.4 high.
class RecordingPage : public ::testing::Test
{
protected:
    explicit RecordingPage(float widthCm = 21.0f, float heightCm = 29.8f);

    void Begin(float left = 0, float top = 0, float right = 0, float bottom = 0, bool monochrome = false);
    std::vector<SurfaceOp> OpsOf(SurfaceOp::Kind kind) const;
    std::vector<SurfaceOp> Texts() const { return OpsOf(SurfaceOp::Kind::Text); }
    const SurfaceOp& Only(SurfaceOp::Kind kind) const;

    RecordingSurface surface_;
    PrintEngine engine_;
    mutable std::vector<SurfaceOp> only_;
};

// Two points of a logged line or box.
void ExpectPoints(const SurfaceOp& op, float x1, float y1, float x2, float y2);
