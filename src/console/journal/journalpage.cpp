#include "console/journal/journalpage.h"

#include "console/shared/consolebutton.h"
#include "console/shared/consolelayout.h"
#include "model/game.h"
#include "model/journal.h"
#include "platform/flexgrid.h"
#include "platform/tabs.h"
#include "util/errors.h"
#include "util/soundcues.h"
#include "util/ui/errorbox.h"
#include "util/ui/guardedconnect.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

namespace {

struct JournalColumn
{
    const char* header;
    int width; // twips
    int alignment;
};

const JournalColumn journalColumns[] = {
    {"", 300, FlexAlign::General},
    {"時間", 720, FlexAlign::CenterCenter},
    {"チーム", 720, FlexAlign::CenterCenter},
    {"背番号", 720, FlexAlign::RightCenter},
    {"選手名", 2400, FlexAlign::General},
    {"トピック種類", 4820, FlexAlign::General},
};
constexpr int journalCols = 6;
constexpr int teamCol = 2;

const char* const tabCaptions[JournalPage::TabCount] = {"練習", "1st", "2nd", "3rd", "4th", "OT", "2OT"};
constexpr int tabLabelLefts[JournalPage::TabCount] = {120, 720, 1200, 1680, 2160, 2640, 3120};

constexpr int gridLeft = 120;
constexpr int deleteLeft = 8340;

} // namespace

JournalPage::JournalPage(QWidget* page, JournalPageHost& host, QObject* parent)
    : QObject(parent)
    , host_(host)
{
    tabJournal_ = new TabView(page);
    tabJournal_->setObjectName(QStringLiteral("tabJournal"));
    tabJournal_->setToolTip(QStringLiteral("Ctrlキー+Tabキーで移動します。"));
    tabJournal_->setGeometry(Twips(0, 0, 10215, 6555));
    for (const char* caption : tabCaptions)
        tabJournal_->AddTab(QString::fromUtf8(caption));
    QWidget* area = tabJournal_->PageArea();
    area->resize(tabJournal_->width(), tabJournal_->height() - tabJournal_->TabBar()->sizeHint().height());

    // The page lies below the tab row, which takes its height off the grid:
    // the button and the labels keep their line at the foot.
    const int footTop = area->height() - PixelsFromTwips(375) - 4;
    grdJournal_ = new FlexGrid(area);
    grdJournal_->setObjectName(QStringLiteral("grdJournal"));
    grdJournal_->setFont(ConsoleFont(9));
    grdJournal_->setGeometry(QRect(PixelsFromTwips(gridLeft), PixelsFromTwips(120), PixelsFromTwips(9975), footTop - PixelsFromTwips(120) - 4));
    cmdDeleteJournal_ = new ConsoleButton(QStringLiteral("トピック削除(&D)"), area);
    cmdDeleteJournal_->setObjectName(QStringLiteral("cmdDeleteJournal"));
    cmdDeleteJournal_->setGeometry(QRect(PixelsFromTwips(deleteLeft), footTop, PixelsFromTwips(1875), PixelsFromTwips(375)));
    cmdDeleteJournal_->setToolTip(QStringLiteral("指定した行を削除します。"));
    for (int tab = 0; tab < TabCount; ++tab) {
        const QByteArray name = "Label" + QByteArray::number(tab + 8);
        QLabel* label = ConsoleLabel(area, name.constData(), QString::fromUtf8(tabCaptions[tab]),
                                     QRect(PixelsFromTwips(tabLabelLefts[tab]), footTop + 4, PixelsFromTwips(1200), PixelsFromTwips(250)),
                                     ConsoleFont(9));
        SetTextColour(label, ColourCode::Blue);
        label->setVisible(tab == 0);
        journalLabels_[tab] = label;
    }

    ConnectGuarded(tabJournal_, &TabView::Click, this, [this](int previous) { tabJournal_Click(previous); });
    ConnectGuarded(cmdDeleteJournal_, &QPushButton::clicked, this, [this] { cmdDeleteJournal_Click(); });
}

void JournalPage::SetGame(Game* game)
{
    for (const QMetaObject::Connection& connection : gameEvents_)
        disconnect(connection);
    game_ = game;
    if (!game)
        return;
    // The one listener of the game's journal events, called from inside the
    // model's add and remove.
    gameEvents_ = {
        ConnectGuarded(game, &Game::JournalAfterInsert, this,
                       [this](int quarter, int index) { JournalAfterInsert(quarter, index); }),
        ConnectGuarded(game, &Game::JournalAfterDelete, this,
                       [this](int quarter, int index, int team) { JournalAfterDelete(quarter, index, team); }),
    };
}

Game& JournalPage::game() const
{
    if (!game_)
        RaiseInvalidArgument(QStringLiteral("JournalPage"), QStringLiteral("Game"));
    return *game_;
}

void JournalPage::InitJournalGrid()
{
    grdJournal_->SetCols(journalCols);
    grdJournal_->SetFixedCols(1);
    grdJournal_->SetRows(1);
    grdJournal_->SetFixedRows(1);
    // A header press would select the whole period for the delete button.
    grdJournal_->SetAllowBigSelection(false);
    SetJournalGridHeader();
}

void JournalPage::SetJournalGridHeader()
{
    grdJournal_->SetRow(0);
    for (int c = 0; c < journalCols; ++c) {
        grdJournal_->SetCol(c);
        grdJournal_->SetText(QString::fromUtf8(journalColumns[c].header));
        grdJournal_->SetColWidth(c, journalColumns[c].width);
        if (journalColumns[c].alignment != FlexAlign::General)
            grdJournal_->SetColAlignment(c, journalColumns[c].alignment);
    }
}

int JournalPage::JournalTab() const
{
    return tabJournal_->Tab();
}

void JournalPage::grdJournal_AddItem(int Quarter, int Index)
{
    // Positions are full ints: a period may hold more entries than 16 bits reach.
    // Errors here are ignored: a row that could not be added or coloured
    // leaves the rest of the grid as it was.
    IgnoreHandlerErrors([&] {
        const JournalTopic& topic = game().Journal().Topic(Quarter, Index);
        grdJournal_->AddItem(QStringLiteral("\t") + topic.ClipText(), Index);
    });
    IgnoreHandlerErrors([&] {
        // Every row is coloured by its own team letter when it is added, and
        // rows keep their colours when others come and go: colouring the new
        // row alone gives the whole grid recoloured, at a cost that does not
        // grow with the number of rows.
        const bool redraw = grdJournal_->Redraw();
        grdJournal_->SetRedraw(false);
        grdJournal_->SetFillStyle(FlexFill::Single);
        const quint32 colour = grdJournal_->TextMatrix(Index, teamCol) == QLatin1String("A") ? ColourCode::Red
                                                                                             : ColourCode::Blue;
        grdJournal_->SetRow(Index);
        for (int c = 1; c < journalCols; ++c) {
            grdJournal_->SetCol(c);
            grdJournal_->SetCellForeColor(colour);
        }
        // The selection ends on the last row, as a full pass over the grid leaves it.
        grdJournal_->SetRow(grdJournal_->Rows() - 1);
        grdJournal_->SetCol(journalCols - 1);
        grdJournal_->SetRedraw(redraw);
    });
}

void JournalPage::FillJournalGrid()
{
    const int q = JournalTab();
    const bool redraw = grdJournal_->Redraw();
    grdJournal_->SetRedraw(false);
    grdJournal_->SetRows(1);
    const int count = game().Journal().TopicCount(q);
    for (int i = 1; i <= count; ++i)
        grdJournal_AddItem(q, i);
    grdJournal_->SetRedraw(redraw);
}

void JournalPage::JournalAfterInsert(int Quarter, int TopicIndex)
{
    if (Quarter == JournalTab())
        grdJournal_AddItem(Quarter, TopicIndex);
}

void JournalPage::JournalAfterDelete(int Quarter, int TopicIndex, int TeamIndex)
{
    if (Quarter == JournalTab()) {
        // The grid cannot remove its last data row.
        if (grdJournal_->Rows() == 2)
            grdJournal_->SetRows(1);
        else
            grdJournal_->RemoveItem(TopicIndex);
    }
    host_.JournalEntryRemoved(TeamIndex);
}

void JournalPage::tabJournal_Click(int previousTab)
{
    Q_UNUSED(previousTab);
    grdJournal_->move(PixelsFromTwips(gridLeft), grdJournal_->y());
    cmdDeleteJournal_->move(PixelsFromTwips(deleteLeft), cmdDeleteJournal_->y());
    for (int tab = 0; tab < TabCount; ++tab)
        journalLabels_[tab]->setVisible(tab == JournalTab());
    FillJournalGrid();
}

void JournalPage::cmdDeleteJournal_Click()
{
    PlaySwit006();
    const int q = JournalTab();
    // A selection dragged upwards ends above the row it started on; it
    // deletes its rows as a downward one does, from the bottom up.
    const int top = std::min(grdJournal_->Row(), grdJournal_->RowSel());
    const int bottom = std::max(grdJournal_->Row(), grdJournal_->RowSel());
    for (int r = bottom; r >= top; --r)
        game().Journal().RemoveTopic(q, r);
    // The row where the deleted block began, or the last one left when the
    // block reached the end; none when nothing is left.
    const int lastRow = grdJournal_->Rows() - 1;
    if (lastRow >= 1)
        grdJournal_->SetRow(std::clamp(top, 1, lastRow));
    host_.JournalRowsDeleted();
}
