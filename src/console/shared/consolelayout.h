#pragma once

#include "util/twips.h"
#include "util/ui/colourcode.h"

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

class QLabel;
class QFrame;
class QPalette;
class QWidget;

// Twips to pixels.
QRect Twips(int left, int top, int width, int height);
QSize TwipsSize(int width, int height);


// "ＭＳ Ｐゴシック" at that size.
QFont ConsoleFont(qreal pointSize, bool bold = false);
// "ＭＳ ゴシック", the fixed-pitch face of the same family, at that size.
QFont ConsoleFixedPitchFont(qreal pointSize, bool bold = false);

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
