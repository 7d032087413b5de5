#pragma once

#include <QString>
#include <Qt>

#include <functional>

class FlexGrid;
class QLineEdit;
class QPoint;
class QRadioButton;
class QWidget;

// Input as the user gives it. A key without text is a click of that key; a
// key with text is a press and release carrying it, as an input method
// delivers a character QTest cannot type.
void TypeKeyInto(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
// Each character of the text to the widget focus names as it is typed.
void TypeTextInto(const std::function<QWidget*()>& focus, const QString& text);

// The same to whatever has the application's focus.
void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
void TypeText(const QString& text);
// Focuses the field and types over its whole text (an empty text presses
// Delete); the focus stays there.
void TypeOverField(QLineEdit* field, const QString& text);
// A click on an option button's circle.
void ClickOptionButton(QRadioButton* option);
// A click on a grid cell, the focus given on the press as the window system does.
void ClickGridCell(FlexGrid* grid, int row, int col, Qt::KeyboardModifiers modifiers = {});
// A grid that tracks the pointer takes a click only after a move over the
// cell, and a move to where the pointer already is raises no event: the
// pointer comes from a point of the window outside the grid first.
void PointAtTrackedCell(QWidget* window, const QPoint& outside, FlexGrid* grid, int row, int col);
void ClickTrackedCell(QWidget* window, const QPoint& outside, FlexGrid* grid, int row, int col);
// Types the text into the cell (opening its editor) and presses Enter; an
// empty text presses Delete instead.
void TypeIntoGridCell(FlexGrid* grid, int row, int col, const QString& text);
