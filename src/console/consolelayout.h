#pragma once

#include "platform/twips.h"

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

class QLabel;
class QFrame;
class QPalette;
class QWidget;

// Layouts are given in twips: 15 to a pixel at 96 dpi.
constexpr int ToPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
QRect Twips(int left, int top, int width, int height);
QSize TwipsSize(int width, int height);

// Colour codes: red in the low byte; the top bit names a system colour.
namespace ColourCode {
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Blue = 0xFF0000;
constexpr quint32 Green = 0x00FF00;
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Highlight = 0x8000000D;
constexpr quint32 WindowBackground = 0x80000005;
constexpr quint32 WindowText = 0x80000008;
constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 ButtonText = 0x80000012;
} // namespace ColourCode

// A system colour is resolved from the palette only here, when painting.
QColor ResolveColour(quint32 code, const QPalette& palette);

// "ＭＳ Ｐゴシック" at that size.
QFont ConsoleFont(qreal pointSize, bool bold = false);

QLabel* ConsoleLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect,
                     const QFont& font = ConsoleFont(9));
void SetTextColour(QWidget* widget, quint32 code);
void SetBackColour(QWidget* widget, quint32 code);
// A thin coloured frame drawn behind its label.
QFrame* ShapeFrame(QWidget* parent, const QString& name, const QRect& rect, quint32 colour);

QString IndexedName(const char* name, int index);

QIcon ProgramIcon();
// The toolbar's images by their keys ("New", "Open", ... "Exit").
QIcon ToolbarImage(const QString& key);
