#pragma once

#include <QString>
#include <Qt>

class FlexGrid;

// Input as the scorer gives it: keys go to whatever has the focus.
void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
void TypeText(const QString& text);
// A click on a grid cell, the focus given on the press as the window system does.
void ClickGridCell(FlexGrid* grid, int row, int col);
// Types the text into the cell (opening its editor) and presses Enter; an
// empty text presses Delete instead.
void TypeIntoGridCell(FlexGrid* grid, int row, int col, const QString& text);
