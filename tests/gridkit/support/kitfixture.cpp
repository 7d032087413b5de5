/*
 * Puts an active window with a grid, two editors and a bound kit under a test, and supplies its
 * mouse and locking steps. SetUp calls Bind only after the widgets exist, since the kit works on
 * pointers to them; TearDown therefore drops the kit before the window that owns them.
 */
#include "gridkit/support/kitfixture.h"

#include <QApplication>
#include <QTest>

void KitFixture::SetUp()
{
    errorSeam = std::make_unique<ScopedErrorBoxSeam>(&errors);
    window = std::make_unique<QWidget>();
    window->resize(500, 400);
    grid = new FlexGrid(window.get());
    grid->setObjectName(QStringLiteral("grdPlayers0"));
    grid->Move(150, 150, 5400, 4200);
    grid->SetRows(7);
    grid->SetCols(5);
    grid->SetColWidth(-1, 450);
    grid->SetRowHeight(-1, 300);
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            grid->SetTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    text = new QLineEdit(window.get());
    text->setObjectName(QStringLiteral("txtEditor0"));
    combo = new QComboBox(window.get());
    combo->setObjectName(QStringLiteral("PoEditor0"));
    combo->setEditable(true);
    combo->addItems({"PG", "SG", "G-F", "SF", "PF", "C-F", "C"});
    window->show();
    window->activateWindow();
    // A widget has the focus only in an active window, so the focus checks would fail without this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Bind();
    grid->SetFocus();
    ASSERT_TRUE(grid->hasFocus());
}

void KitFixture::TearDown()
{
    // A failed ASSERT can end SetUp before Bind, and TearDown still runs then, so kit may be null.
    if (kit)
        kit->Term();
    kit.reset();
    window.reset();
    errorSeam.reset();
}

void KitFixture::Bind()
{
    if (kit)
        kit->Term();
    kit = std::make_unique<FlexGridHelper>();
    kit->Init(grid, text);
    kit->SetEditorFromControl(2, combo);
    // Row and Col are read while Change is raised, so the log shows which cell was current for it.
    QObject::connect(kit.get(), &FlexGridHelper::Change, [this] {
        changes << QStringLiteral("%1,%2=%3").arg(grid->Row()).arg(grid->Col()).arg(grid->Text());
    });
}

void KitFixture::DoubleClickCell(int row, int col)
{
    const QPoint at = grid->CellCenter(row, col);
    grid->setFocus(Qt::MouseFocusReason);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
}

void KitFixture::SelectCell(int row, int col)
{
    ClickCell(row, col);
    ASSERT_EQ(grid->Row(), row);
    ASSERT_EQ(grid->Col(), col);
}

void KitFixture::Lock(int row, int col, quint32 color)
{
    grid->SetFillStyle(FlexFill::Single);
    const int r = grid->Row(), c = grid->Col();
    // The current cell moves only for the painting; with signals blocked, nothing connected to the
    // grid hears of the detour.
    const QSignalBlocker quiet(grid);
    grid->SetRow(row);
    grid->SetCol(col);
    grid->SetCellBackColor(color);
    grid->SetRow(r);
    grid->SetCol(c);
}
