#pragma once

#include <QColor>
#include <QPalette>

// Colour codes: 24-bit RGB with red in the low byte, or a system colour (top
// bit set, its index in the low byte) resolved only when painting, so that
// comparing codes never depends on the theme. Grids, labels and reports
// resolve them here, through one table.
namespace ColourCode {
constexpr quint32 SystemBit = 0x80000000u;
constexpr quint32 Black = 0x000000;
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Blue = 0xFF0000;
constexpr quint32 Green = 0x00FF00;
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 AppWorkspace = 0x8000000C;
constexpr quint32 WindowBackground = 0x80000005;
constexpr quint32 WindowText = 0x80000008;
constexpr quint32 Highlight = 0x8000000D;
constexpr quint32 HighlightText = 0x8000000E;
constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 ButtonShadow = 0x80000010;
constexpr quint32 ButtonText = 0x80000012;
constexpr quint32 ButtonHighlight = 0x80000014;
} // namespace ColourCode

// The palette role a system colour stands for; an unknown one reads as the
// window colour.
QPalette::ColorRole SystemColourRole(quint32 code);
// The colour a code stands for under the palette.
QColor ColourFromCode(quint32 code, const QPalette& palette);
// The same under the application's palette.
QColor ColourFromCode(quint32 code);
