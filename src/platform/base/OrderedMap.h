/*
 * Pairs a vector, which holds the entries in order, with a hash map from each key to its index in
 * that vector. Lookups go through the map and iteration through the vector. Each change must
 * update both, so that every key in the map leads to its own entry.
 */
#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vusk {

/// A dictionary that keeps its entries in the order they were added, as stored documents do.
/// Adding or removing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        // A repeated key keeps its first place and takes the last value.
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }

    Value& operator[](const Key& key) {
        // The current size is the index the new entry is about to get; for a key already there,
        // try_emplace leaves the old index alone.
        const auto [position, isNew] = positions.try_emplace(key, entries.size());
        if (isNew) entries.emplace_back(key, Value{});
        return entries[position->second].second;
    }

    /// Null when the key is absent.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto position = positions.find(key);
        return position == positions.end() ? nullptr : &entries[position->second].second;
    }

    // Returns a copy, so changing the result does not touch the map.
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    bool erase(const Key& key) {
        const auto position = positions.find(key);
        if (position == positions.end()) return false;
        const std::size_t erased = position->second;
        positions.erase(position);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(erased));
        // Entries behind the gap moved down by one: after erasing index 1 of 0, 1, 2, the key at 2
        // must point to 1. This visits every key, so erasing takes time in proportion to the size.
        for (auto& later : positions)
            if (later.second > erased) --later.second;
        return true;
    }

    void clear() {
        entries.clear();
        positions.clear();
    }

    bool contains(const Key& key) const { return positions.contains(key); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    // Values may be changed through these iterators, but not keys, because positions would still
    // hold the old key.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<value_type> entries;
    std::unordered_map<Key, std::size_t> positions;
};

}  // namespace vusk
