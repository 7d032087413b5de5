#pragma once

#include <QObject>
#include <QPointer>

#include <array>

class FlexGrid;
class Game;
class QLabel;
class QPushButton;
class QWidget;
class TabView;

// What the journal page needs of the window around it: the displays of the
// other pages that follow a removed entry.
class JournalPageHost
{
public:
    virtual ~JournalPageHost() = default;

    // An entry of team t left the journal, whichever period it was in: that
    // team's score, foul gauge and grids, and the coaches grid, follow.
    virtual void JournalEntryRemoved(int t) = 0;
    // The delete button removed its rows: both teams' scores and grids follow.
    virtual void JournalRowsDeleted() = 0;
};

// The journal page ("ジャーナル"): one period's entries at a time, one row
// per entry coloured by team, deleting any rows of that period, and the
// game's journal events that keep it current.
class JournalPage : public QObject
{
    Q_OBJECT

public:
    // Practice, four quarters and two overtimes.
    static constexpr int TabCount = 7;

    // Builds the tab strip, the grid, the delete button and the period
    // labels onto page. The host is kept by reference.
    JournalPage(QWidget* page, JournalPageHost& host, QObject* parent = nullptr);

    // The game whose journal is shown; the page listens to its journal
    // events from here on.
    void SetGame(Game* game);

    // The grid's header row; run once before the first fill.
    void InitJournalGrid();
    void SetJournalGridHeader();
    // Adds the row of entry Index of period Quarter at row Index and colours it.
    void grdJournal_AddItem(int Quarter, int Index);
    // Refills the grid from the period of the selected tab.
    void FillJournalGrid();
    // The selected tab's period.
    int JournalTab() const;

    // Handlers.
    void JournalAfterInsert(int Quarter, int TopicIndex);
    void JournalAfterDelete(int Quarter, int TopicIndex, int TeamIndex);
    void tabJournal_Click(int previousTab);
    void cmdDeleteJournal_Click();

    TabView* Tabs() const { return tabJournal_; }
    FlexGrid* Grid() const { return grdJournal_; }

private:
    Game& game() const;

    JournalPageHost& host_;
    QPointer<Game> game_;
    std::array<QMetaObject::Connection, 2> gameEvents_;
    TabView* tabJournal_ = nullptr;
    FlexGrid* grdJournal_ = nullptr;
    QPushButton* cmdDeleteJournal_ = nullptr;
    std::array<QLabel*, TabCount> journalLabels_{};
};
