#pragma once

#include "util/seam.h"

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVector>

class QAction;

class QWidget;

// A popup menu as an array of indexed items. Indexes count from the menu's
// first index (0 unless given) and may leave gaps; an item whose caption is
// "-" is a separator and keeps its index. Each item carries a caption, a
// tag, and enabled and visible states; an item may hold a submenu with an
// index array of its own.
//
// A choice is delivered through Click the moment it is made, while the
// popup is still open: whatever runs inside the open menu (a clock tick and
// the waits it makes) sees it at once. Popup() returns only after that, so
// the handler that opened the menu still sees the state it opened it in.
class PopupMenu : public QObject
{
    Q_OBJECT

public:
    // name is the title item's name ("mnuAssistTitle"), used as objectName;
    // the items are named after it without "Title", with their index
    // ("mnuAssist_2").
    PopupMenu(const QString& name, const QString& caption, QWidget* parent, int firstIndex = 0);
    ~PopupMenu() override;

    QString Caption() const { return caption_; }
    // The number of items (with a first index of 0 and no gaps, one past the last index).
    int Count() const { return int(items_.size()); }
    // The items' indexes in order.
    QVector<int> Indexes() const;

    // Appends one item after the last index (at the first index when empty)
    // and returns its index.
    int AddItem(const QString& caption, const QString& tag = {});
    // Appends one item at index, which must lie beyond the last one.
    int AddItemAt(int index, const QString& caption, const QString& tag = {});
    // Appends an item holding a submenu named name whose items count from
    // firstIndex. The submenu belongs to this menu.
    PopupMenu* AddSubmenu(int index, const QString& name, const QString& caption, int firstIndex);
    // The submenu held by the item, or null.
    PopupMenu* Submenu(int index) const;
    PopupMenu* ParentMenu() const { return parentMenu_; }
    // Removes every item whose index is index or above (the host's run-time items).
    void RemoveFrom(int index);

    // An index that names no item raises out of range.
    QString ItemCaption(int index) const;
    void SetItemCaption(int index, const QString& caption);
    QString ItemTag(int index) const;
    void SetItemTag(int index, const QString& tag);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);
    bool ItemVisible(int index) const;
    void SetItemVisible(int index, bool visible);
    bool IsSeparator(int index) const;
    bool HasItem(int index) const;
    // The action behind an item (separators and submenu items included).
    QAction* Action(int index) const;
    QMenu* Menu() const { return menu_; }

    // Whether the item can be chosen: it exists, is enabled, visible, no
    // separator and no submenu, and every item leading to its menu is
    // enabled and visible.
    bool IsChoosable(int index) const;

    // Shows the menu at globalPos (or hands it to the installed seam) and
    // returns once it is closed.
    void Popup(const QPoint& globalPos);
    // Whether a popup of this menu or of a menu holding it is open.
    bool IsOpen() const;
    // The choice of an item of this menu while its popup is open, as a
    // click on the open menu makes it: Click is raised now. Only the first
    // choice of an open popup counts; false when nothing was delivered.
    bool ChooseWhileOpen(int index);

signals:
    // The chosen item of this menu, delivered while the popup is open.
    void Click(int index);

private:
    struct Item
    {
        int index;
        QAction* action;
        QString caption;
        QString tag;
        // Kept apart from the action: Qt reads a hidden action as disabled.
        bool enabled = true;
        bool visible = true;
        PopupMenu* submenu = nullptr;
    };
    // One open popup: a choice is delivered once.
    struct OpenPopup
    {
        bool delivered = false;
    };

    PopupMenu(const QString& name, const QString& caption, PopupMenu* parentMenu, int firstIndex);
    int PositionOf(int index) const;
    const Item& ItemAt(int index) const;
    Item& ItemAt(int index);
    void AppendItem(int index, QAction* action, const QString& caption, const QString& tag, PopupMenu* submenu);
    OpenPopup* OpenSession() const;
    bool PathIsOffered() const;

    QPointer<QMenu> menu_;
    QString caption_;
    QString itemName_;
    int firstIndex_;
    PopupMenu* parentMenu_ = nullptr;
    OpenPopup* open_ = nullptr;
    QVector<Item> items_;
};

// What a seam chose: an item of the popup's menu or of one of its
// submenus, or nothing (menu null).
struct PopupChoice
{
    PopupMenu* menu = nullptr;
    int index = -1;
};

// Seam in front of the real menu loop. Returns the choice made as the menu
// closes, or nothing; a seam may also deliver a choice earlier, while "open",
// through ChooseWhileOpen. A choice that a real menu would not offer
// (disabled, hidden, separator, submenu item, out of range) is dropped as if
// nothing was chosen.
class PopupMenuSeam
{
public:
    virtual ~PopupMenuSeam() = default;
    virtual PopupChoice Choose(PopupMenu& menu, const QPoint& globalPos) = 0;
};

// Seam<PopupMenuSeam>::Install(nullptr) restores the real menu.
using ScopedPopupMenuSeam = Seam<PopupMenuSeam>::Scoped;
