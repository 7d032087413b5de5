#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A handful of values made from keys, the oldest replaced first: a page
// draws in few colours, widths and fonts, so each is built once.
template <typename Key, typename Value, std::size_t Capacity = 8>
class SurfaceCache
{
public:
    SurfaceCache() { entries_.reserve(Capacity); }

    // The value for key, made by make(key) when not yet kept.
    template <typename Make>
    const Value& Get(const Key& key, Make make)
    {
        for (const auto& entry : entries_)
            if (entry.first == key)
                return entry.second;
        if (entries_.size() < Capacity) {
            entries_.emplace_back(key, make(key));
            return entries_.back().second;
        }
        auto& slot = entries_[next_];
        next_ = (next_ + 1) % Capacity;
        slot = {key, make(key)};
        return slot.second;
    }

    void Clear()
    {
        entries_.clear();
        next_ = 0;
    }

private:
    std::vector<std::pair<Key, Value>> entries_;
    std::size_t next_ = 0;
};
