#pragma once

#include "platform/popupmenu.h"

#include <QPoint>
#include <QString>
#include <QVector>

#include <deque>
#include <functional>
#include <vector>

// Answers from a queue (nothing when empty) and records what was
// shown, with the items' states as they were at that moment.
class ScriptedPopupMenu : public PopupMenuSeam
{
public:
    // An item of the shown menu by index, or of its submenu of that name.
    struct Answer
    {
        Answer(int index)
            : index(index)
        {
        }
        Answer(const QString& submenu, int index)
            : submenu(submenu)
            , index(index)
        {
        }
        QString submenu;
        int index;
    };
    struct ItemState
    {
        QString caption;
        QString tag;
        bool enabled;
        bool visible;
        bool separator;
        int index;
    };
    struct Shown
    {
        QString name;
        QPoint position;
        QVector<ItemState> items;
        // One per submenu item, in item order (their position is the popup's).
        std::vector<Shown> submenus;
    };

    PopupChoice Choose(PopupMenu& menu, const QPoint& globalPos) override;

    // While a popup is "open" (inside whileOpen): chooses now, as a click on
    // the open menu does. False when nothing is open or nothing was delivered.
    bool ChooseNow(const Answer& answer);

    std::deque<Answer> answers;
    QVector<Shown> shown;
    // Runs while the menu "is open", as ticks would.
    std::function<void()> whileOpen;

private:
    PopupChoice Resolve(PopupMenu& menu, const Answer& answer) const;

    PopupMenu* open_ = nullptr;
};
