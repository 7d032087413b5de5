#pragma once

#include "gridkit/flexgridhelper.h"
#include "platform/flexgrid.h"
#include "util/ui/errorbox.h"
#include "support/recordingerrorbox.h"
#include "support/typing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// A shown window holding a 7 × 5 grid (one fixed row and column, cells of
// 450 × 300 twips, data texts "r,c"), a text box as the default editor and a
// combo for column 2, bound to a kit. Change is logged with the cell that was
// current and its text. Keys go to whatever has the focus, as typing would.
class KitFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Rebinds a fresh kit after the grid was reshaped.
    void Bind();
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
    {
        TypeKeyInto(window->focusWidget(), key, modifiers, text);
    }
    void TypeText(const QString& text)
    {
        TypeTextInto([this] { return window->focusWidget(); }, text);
    }
    void ClickCell(int row, int col, Qt::KeyboardModifiers modifiers = {}) { ClickGridCell(grid, row, col, modifiers); }
    void DoubleClickCell(int row, int col);
    void SelectCell(int row, int col);
    void Lock(int row, int col, quint32 color = 0xC0C0C0);
    QString Cell(int row, int col) const { return grid->TextMatrix(row, col); }
    bool EditorShown() const { return text->isVisible() || combo->isVisible(); }

    std::unique_ptr<QWidget> window;
    FlexGrid* grid = nullptr;
    QLineEdit* text = nullptr;
    QComboBox* combo = nullptr;
    std::unique_ptr<FlexGridHelper> kit;
    QStringList changes; // "row,col=text" per Change
    RecordingErrorBox errors;
    std::unique_ptr<ScopedErrorBoxSeam> errorSeam;
};
