#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"

/// Lists and dictionaries. A dictionary is a standard map or an `OrderedMap`.
namespace vusk::CommonExtensions {
namespace detail {

template <class T, class Selector, class Order>
std::vector<T> ExtremesBy(const std::vector<T>& list, Selector selector, Order isBefore) {
    std::vector<T> extremes;
    std::optional<double> best;
    for (const T& element : list) {
        const std::optional<double> key = std::invoke(selector, element);
        if (key && (!best || isBefore(*key, *best))) {
            best = key;
            extremes.clear();
        }
        if (key == best) extremes.push_back(element);
    }
    return extremes;
}

}  // namespace detail

template <class List>
    requires(!requires { typename List::mapped_type; })
typename List::value_type GetSafe(const List& list, int index,
                                  typename List::value_type defaultValue = {}) {
    return index >= 0 && index < std::ssize(list) ? list[index] : defaultValue;
}

template <class Dictionary>
typename Dictionary::mapped_type GetSafe(const Dictionary& dictionary,
                                         const typename Dictionary::key_type& key,
                                         typename Dictionary::mapped_type defaultValue = {}) {
    if constexpr (requires { dictionary.ValueOr(key); }) {
        return dictionary.ValueOr(key, std::move(defaultValue));
    } else {
        const auto entry = dictionary.find(key);
        return entry == dictionary.end() ? defaultValue : entry->second;
    }
}

template <class T>
std::vector<T>& AddIfNotContains(std::vector<T>& list, std::type_identity_t<T> element) {
    if (std::find(list.begin(), list.end(), element) == list.end())
        list.push_back(std::move(element));
    return list;
}

template <class Target, class T>
std::vector<Target> Cast(const std::vector<T>& list) {
    return std::vector<Target>(list.begin(), list.end());
}

/// The element lands just before the one that stood at `newIndex`, which may be the list's size.
/// An index outside the list moves nothing.
template <class T>
void Move(std::vector<T>& list, int oldIndex, int newIndex) {
    if (oldIndex < 0 || oldIndex >= std::ssize(list)) return;
    if (newIndex < 0 || newIndex > std::ssize(list)) return;
    const auto moved = list.begin() + oldIndex;
    if (oldIndex < newIndex) std::rotate(moved, moved + 1, list.begin() + newIndex);
    else std::rotate(list.begin() + newIndex, moved, moved + 1);
}

/// All elements with the smallest key. A key may be absent; when all are, all elements are given.
template <class T, class Selector>
std::vector<T> MinBy(const std::vector<T>& list, Selector selector) {
    return detail::ExtremesBy(list, selector, std::less{});
}

template <class T, class Selector>
std::vector<T> MaxBy(const std::vector<T>& list, Selector selector) {
    return detail::ExtremesBy(list, selector, std::greater{});
}

}  // namespace vusk::CommonExtensions

namespace vusk::VuskExtensions {

using CommonExtensions::GetSafe;

/// Removes the entries for which `match(key, value)` holds; `match` may read the dictionary.
template <class Dictionary, class Match>
void RemoveAll(Dictionary& dictionary, Match match) {
    std::vector<typename Dictionary::key_type> keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key);
    for (const auto& key : keys)
        if (dictionary.contains(key) && match(key, dictionary[key])) dictionary.erase(key);
}

/// How often each text occurs, in the order of first occurrence.
inline OrderedMap<std::string, int> ToDictionary(const std::vector<std::string>& list) {
    OrderedMap<std::string, int> counts;
    for (const std::string& text : list) ++counts[text];
    return counts;
}

/// The first match, else the last element. An empty list is logged and gives null.
template <class List, class Predicate>
auto FindOrLast(const List& list, Predicate predicate) -> decltype(&*std::begin(list)) {
    if (std::empty(list)) {
        Log::Error("FindOrLast: sequence contains no elements");
        return nullptr;
    }
    return &*std::find_if(std::begin(list), std::prev(std::end(list)), predicate);
}

}  // namespace vusk::VuskExtensions
