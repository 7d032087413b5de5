#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The roster rows of one team marked as starters, oldest mark first, each
// once; a row's key is "Key:" and its number.
class StarterClickOrder
{
public:
    static QString Key(int row) { return QStringLiteral("Key:") + QString::number(row); }

    // Nothing when the row is in already.
    void Add(int row);
    // Nothing when the row is not in.
    void Remove(int row);
    bool Contains(int row) const;
    int Count() const { return int(rows_.size()); }
    // Takes the oldest row out and returns it; 0 when empty.
    int TakeFirst();
    void Clear() { rows_.clear(); }
    const std::vector<int>& Rows() const { return rows_; }
    QStringList Keys() const;

private:
    std::vector<int> rows_;
};
