#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <limits>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

namespace vusk {

/// A generator other than the game's own: `Next(n)` is uniform in [0, n), `NextDouble()` in [0, 1).
template <class T>
concept RandomGenerator = requires(T& generator) {
    { generator.Next(1) } -> std::convertible_to<int>;
    { generator.NextDouble() } -> std::convertible_to<double>;
};

}  // namespace vusk

/// Picks, shuffles and coin throws, from the game's source of chance unless a generator is given.
namespace vusk::CommonExtensions {
namespace detail {

struct GameRandom {
    static int Next(int count) { return Random::Range(0, count); }
    static double NextDouble() { return Random::Value(); }
};

}  // namespace detail

/// Both ends are included.
inline int RangeInclusive(int min, int max) {
    return Random::Range(min, max == std::numeric_limits<int>::max() ? max : max + 1);
}

bool ThrowCoin(double probability, RandomGenerator auto&& externalRandom) {
    return probability == 1 || externalRandom.NextDouble() < probability;
}

inline bool ThrowCoin(double probability) {
    return ThrowCoin(probability, detail::GameRandom{});
}

/// An empty list gives the default value, without a draw.
template <class List, RandomGenerator Generator = detail::GameRandom>
std::ranges::range_value_t<List> GetRandom(const List& list, Generator&& externalRandom = {}) {
    if (std::empty(list)) return {};
    return *std::next(std::begin(list), externalRandom.Next(static_cast<int>(std::size(list))));
}

/// `count` of the elements, or all when there are no more, in the list's order.
template <class T>
std::vector<T> GetRandomSubset(const std::vector<T>& list, int count) {
    if (count >= std::ssize(list)) return list;
    std::vector<T> taken;
    auto remaining = std::ssize(list);
    for (const T& element : list) {
        const auto wanted = static_cast<float>(count - std::ssize(taken));
        if (ThrowCoin(wanted / static_cast<float>(remaining--))) taken.push_back(element);
    }
    return taken;
}

/// A copy of the sequence, ordered by one random key an element.
template <class Sequence, RandomGenerator Generator = detail::GameRandom>
[[nodiscard]] auto Shuffle(const Sequence& sequence, Generator&& externalRandom = {}) {
    using Element = std::ranges::range_value_t<Sequence>;
    std::vector<std::pair<int, Element>> keyed;
    for (const auto& element : sequence)
        keyed.emplace_back(externalRandom.Next(std::numeric_limits<int>::max()), element);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, Element>::first);

    std::vector<Element> shuffled;
    for (auto& [key, element] : keyed) shuffled.push_back(std::move(element));
    return shuffled;
}

}  // namespace vusk::CommonExtensions
