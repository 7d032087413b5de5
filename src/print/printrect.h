#pragma once

// A rectangle of the page in surface units, before the origin offset. The
// flips say which way the line it stands for runs.
struct PrintRect {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    bool FlipX = false;
    bool FlipY = false;
};

// Where a block of text sits in its rectangle. 0 to 2 follow a label's
// left, right, centre; 3 to 8 run left, centre, right.
namespace AlignmentCode {
constexpr int TopLeft = 0;
constexpr int TopRight = 1;
constexpr int TopCenter = 2;
constexpr int MiddleLeft = 3;
constexpr int MiddleCenter = 4;
constexpr int MiddleRight = 5;
constexpr int BottomLeft = 6;
constexpr int BottomCenter = 7;
constexpr int BottomRight = 8;
} // namespace AlignmentCode

// One side or diagonal of a box; other values draw nothing.
namespace BorderSide {
constexpr int Left = 1;
constexpr int Top = 2;
constexpr int Right = 3;
constexpr int Bottom = 4;
constexpr int TopLeftToBottomRight = 5;
constexpr int BottomLeftToTopRight = 6;
} // namespace BorderSide
