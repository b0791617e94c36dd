#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// A map that keeps its entries in the order in which they were added. It searches linearly, which suits the tens of
// entries of a save record or a table. Adding or erasing moves the entries, as in a vector.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    // The value under a key, or null.
    template <class Lookup>
    const Mapped* Find(const Lookup& key) const
    {
        for (const Entry& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    template <class Lookup>
    Mapped* Find(const Lookup& key)
    {
        return const_cast<Mapped*>(std::as_const(*this).Find(key));
    }

    template <class Lookup>
    const Mapped& at(const Lookup& key) const
    {
        if (const Mapped* value = Find(key))
            return *value;
        throw std::out_of_range("a map has no entry for the key asked for");
    }
    template <class Lookup>
    Mapped& at(const Lookup& key)
    {
        return const_cast<Mapped&>(std::as_const(*this).at(key));
    }

    template <class Lookup>
    Mapped ValueOr(const Lookup& key, Mapped fallback) const
    {
        const Mapped* value = Find(key);
        return value ? *value : fallback;
    }

    Mapped& operator[](const Key& key)
    {
        if (Mapped* value = Find(key))
            return *value;
        return entries.emplace_back(key, Mapped()).second;
    }

    // Answers false, and changes nothing, when the key is taken.
    bool Insert(Key key, Mapped value)
    {
        if (contains(key))
            return false;
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    template <class Lookup>
    bool contains(const Lookup& key) const
    {
        return Find(key) != nullptr;
    }
    template <class Lookup>
    bool erase(const Lookup& key)
    {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (found == end())
            return false;
        entries.erase(found);
        return true;
    }

    const Entry& EntryAt(size_t position) const { return entries.at(position); }
    Entry& EntryAt(size_t position) { return entries.at(position); }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};
