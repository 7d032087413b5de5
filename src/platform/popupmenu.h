#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVector>

#include <deque>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// A popup menu as an array of items indexed from 0. An item whose caption is
// "-" is a separator and keeps its index. Each item carries a caption, a tag,
// and enabled and visible states. Popup() returns only after the chosen
// item's Click has been handled, so the handler that opened the menu still
// sees the state it opened it in.
class PopupMenu : public QObject
{
    Q_OBJECT

public:
    // name is the title item's name ("mnuAssistTitle"), used as objectName;
    // the items are named after it without "Title", with their index
    // ("mnuAssist_2").
    PopupMenu(const QString& name, const QString& caption, QWidget* parent);
    ~PopupMenu() override;

    QString Caption() const { return caption_; }
    int Count() const { return int(items_.size()); }

    // Appends one item and returns its index.
    int AddItem(const QString& caption, const QString& tag = {});
    // Removes every item from index on (the host's run-time items).
    void RemoveFrom(int index);

    // Any index outside 0 to Count()-1 raises out of range.
    QString ItemCaption(int index) const;
    void SetItemCaption(int index, const QString& caption);
    QString ItemTag(int index) const;
    void SetItemTag(int index, const QString& tag);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);
    bool ItemVisible(int index) const;
    void SetItemVisible(int index, bool visible);
    bool IsSeparator(int index) const;
    // The action behind an item (separators included).
    QAction* Action(int index) const;
    QMenu* Menu() const { return menu_; }

    // Whether the item can be chosen: enabled, visible and not a separator.
    bool IsChoosable(int index) const;

    // Shows the menu at globalPos (or hands it to the installed seam) and
    // returns once the choice, if any, has been handled through Click.
    void Popup(const QPoint& globalPos);

signals:
    // The chosen item, delivered before Popup returns.
    void Click(int index);

private:
    struct Item
    {
        QAction* action;
        QString caption;
        QString tag;
        // Kept apart from the action: Qt reads a hidden action as disabled.
        bool enabled = true;
        bool visible = true;
    };
    const Item& ItemAt(int index) const;
    Item& ItemAt(int index);
    void Choose(int index);

    QMenu* menu_;
    QString caption_;
    QString itemName_;
    QVector<Item> items_;
};

// Seam in front of the real menu loop. Returns the chosen index, or -1 for a
// menu closed without a choice. A choice that a real menu would not offer
// (disabled, hidden, separator, out of range) is dropped as if nothing was chosen.
class PopupMenuSeam
{
public:
    virtual ~PopupMenuSeam() = default;
    virtual int Choose(PopupMenu& menu, const QPoint& globalPos) = 0;
};

// nullptr restores the real menu. The caller keeps ownership.
void InstallPopupMenuSeam(PopupMenuSeam* seam);
PopupMenuSeam* InstalledPopupMenuSeam();

// For tests: answers from a queue (-1 when empty) and records what was shown,
// with the items' states as they were at that moment.
class ScriptedPopupMenu : public PopupMenuSeam
{
public:
    struct ItemState
    {
        QString caption;
        QString tag;
        bool enabled;
        bool visible;
        bool separator;
    };
    struct Shown
    {
        QString name;
        QPoint position;
        QVector<ItemState> items;
    };

    int Choose(PopupMenu& menu, const QPoint& globalPos) override;

    std::deque<int> answers;
    QVector<Shown> shown;
    // Runs while the menu "is open", as ticks would.
    std::function<void()> whileOpen;
};

class ScopedPopupMenuSeam
{
public:
    explicit ScopedPopupMenuSeam(PopupMenuSeam* seam)
        : previous_(InstalledPopupMenuSeam())
    {
        InstallPopupMenuSeam(seam);
    }
    ~ScopedPopupMenuSeam() { InstallPopupMenuSeam(previous_); }
    ScopedPopupMenuSeam(const ScopedPopupMenuSeam&) = delete;
    ScopedPopupMenuSeam& operator=(const ScopedPopupMenuSeam&) = delete;

private:
    PopupMenuSeam* previous_;
};
