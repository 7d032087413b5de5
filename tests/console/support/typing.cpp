/*
 * Sends keys and clicks to widgets as a user would give them. The focus is looked up again for
 * each character, because the first one typed into a grid cell can open an editor that takes the
 * focus, and the rest of the text must go there.
 */
#include "console/support/typing.h"

#include "platform/flexgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& typed)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    if (typed.isEmpty()) {
        QTest::keyClick(target, key, modifiers);
        return;
    }
    // A typed character may have no key code of its own, as with Japanese text, so the events are
    // built by hand and carry it as text.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
    QApplication::sendEvent(target, &release);
}

void TypeText(const QString& typed)
{
    for (const QChar ch : typed)
        TypeKey(Qt::Key_unknown, {}, QString(ch));
}

void ClickGridCell(FlexGrid* grid, int row, int col)
{
    grid->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellCenter(row, col));
}

void TypeIntoGridCell(FlexGrid* grid, int row, int col, const QString& text)
{
    ClickGridCell(grid, row, col);
    // If the click had selected another cell, the text would land there, so typing stops here.
    ASSERT_EQ(grid->Row(), row);
    ASSERT_EQ(grid->Col(), col);
    if (text.isEmpty()) {
        TypeKey(Qt::Key_Delete);
        return;
    }
    TypeText(text);
    TypeKey(Qt::Key_Return);
}
