#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vusk {

/// A list that serves as one key of a dictionary. Its hash ignores the order of the items, while
/// equality does not.
template <class T>
class KeyList final {
public:
    KeyList() = default;
    explicit KeyList(std::size_t capacity) { items.reserve(capacity); }

    void Add(T item) {
        hash ^= static_cast<std::uint32_t>(std::hash<T>{}(item));
        items.push_back(std::move(item));
    }

    int Count() const { return static_cast<int>(items.size()); }
    const T& operator[](std::size_t index) const { return items[index]; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    std::uint32_t Hash() const { return hash; }
    bool operator==(const KeyList&) const = default;

private:
    std::uint32_t hash = 0;  // First, so that most comparisons end with it.
    std::vector<T> items;
};

}  // namespace vusk

template <class T>
struct std::hash<vusk::KeyList<T>> {
    std::size_t operator()(const vusk::KeyList<T>& list) const { return list.Hash(); }
};
