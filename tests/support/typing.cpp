/*
 * Synthesises keyboard and mouse input for widget tests. Typing ends in TypeKeyInto, which either
 * lets QTest click a key or sends a hand-built press and release pair. The text functions feed it
 * one character at a time, and the mouse functions aim at cell centres in the grid's viewport.
 * TypeIntoGridCell joins the two: click, check the current cell, type, confirm.
 */
#include "support/typing.h"

#include "platform/flexgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

void TypeKeyInto(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& typed)
{
    // A null target records a failure and returns from here only; the caller goes on with its next
    // key.
    ASSERT_NE(target, nullptr);
    if (typed.isEmpty()) {
        QTest::keyClick(target, key, modifiers);
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
    QApplication::sendEvent(target, &release);
}

void TypeTextInto(const std::function<QWidget*()>& focus, const QString& typed)
{
    // The focus is asked for again before each character, because one character may open an editor
    // that must receive the rest.
    for (const QChar ch : typed)
        TypeKeyInto(focus(), Qt::Key_unknown, {}, QString(ch));
}

void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& typed)
{
    TypeKeyInto(QApplication::focusWidget(), key, modifiers, typed);
}

void TypeText(const QString& typed)
{
    TypeTextInto(&QApplication::focusWidget, typed);
}

void TypeOverField(QLineEdit* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(field->hasFocus());
    field->selectAll();
    if (text.isEmpty())
        TypeKey(Qt::Key_Delete);
    else
        TypeText(text);
}

void ClickOptionButton(QRadioButton* option)
{
    ASSERT_NE(option, nullptr);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

void ClickGridCell(FlexGrid* grid, int row, int col, Qt::KeyboardModifiers modifiers)
{
    const QPoint at = grid->CellCenter(row, col);
    grid->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, at);
}

void PointAtTrackedCell(QWidget* window, const QPoint& outside, FlexGrid* grid, int row, int col)
{
    QTest::mouseMove(window, outside);
    QTest::mouseMove(grid->viewport(), grid->CellCenter(row, col));
}

void ClickTrackedCell(QWidget* window, const QPoint& outside, FlexGrid* grid, int row, int col)
{
    PointAtTrackedCell(window, outside, grid, row, col);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellCenter(row, col));
}

void TypeIntoGridCell(FlexGrid* grid, int row, int col, const QString& text)
{
    ClickGridCell(grid, row, col);
    // Keys go to whatever has the focus, so a click that did not make this cell current must stop
    // here, before the text lands elsewhere.
    ASSERT_EQ(grid->Row(), row);
    ASSERT_EQ(grid->Col(), col);
    if (text.isEmpty()) {
        TypeKey(Qt::Key_Delete);
        return;
    }
    TypeText(text);
    TypeKey(Qt::Key_Return);
}
