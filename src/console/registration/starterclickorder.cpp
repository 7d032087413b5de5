/*
 * Keeps starter rows in a vector in the order they were marked: marking appends, unmarking removes
 * from any place, and the roster takes rows from the front when too many are marked.
 */
#include "console/registration/starterclickorder.h"

#include <algorithm>

void StarterClickOrder::Add(int row)
{
    // Marking a row again keeps its earlier place.
    if (!Contains(row))
        rows_.push_back(row);
}

void StarterClickOrder::Remove(int row)
{
    rows_.erase(std::remove(rows_.begin(), rows_.end(), row), rows_.end());
}

bool StarterClickOrder::Contains(int row) const
{
    return std::find(rows_.begin(), rows_.end(), row) != rows_.end();
}

int StarterClickOrder::TakeFirst()
{
    // Roster rows start at 1, so 0 is free to mean none.
    if (rows_.empty())
        return 0;
    const int first = rows_.front();
    rows_.erase(rows_.begin());
    return first;
}

QStringList StarterClickOrder::Keys() const
{
    QStringList keys;
    for (int row : rows_)
        keys.append(Key(row));
    return keys;
}
