#pragma once

#include <algorithm>
#include <coroutine>
#include <exception>
#include <iterator>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace vusk {

/// A coroutine whose elements are made one at a time, as a loop asks for them. It can be walked
/// once.
template <class T>
class [[nodiscard]] LazySequence {
public:
    struct promise_type {
        std::optional<T> current;

        LazySequence get_return_object() { return LazySequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        std::suspend_always yield_value(T element) {
            current = std::move(element);
            return {};
        }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    struct Iterator {
        Frame frame;

        const T& operator*() const { return *frame.promise().current; }
        void operator++() const { frame.resume(); }
        bool operator==(std::default_sentinel_t /*end*/) const { return frame.done(); }
    };

    LazySequence(LazySequence&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~LazySequence() {
        if (frame) frame.destroy();
    }

    Iterator begin() const {
        if (!frame.done()) frame.resume();
        return {frame};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    explicit LazySequence(Frame newFrame) : frame(newFrame) {}

    Frame frame;
};

}  // namespace vusk

/// Sequences that are produced as they are walked.
namespace vusk::CommonExtensions {

template <class T>
LazySequence<T> Concat(T firstElement, std::vector<T> secondSequence) {
    co_yield std::move(firstElement);
    for (T& element : secondSequence) co_yield std::move(element);
}

/// One element of each in turn, and then the rest of the longer.
template <class T>
LazySequence<T> ZipMerge(std::vector<T> first, std::vector<T> second) {
    for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        if (i < first.size()) co_yield std::move(first[i]);
        if (i < second.size()) co_yield std::move(second[i]);
    }
}

/// All orderings. Elements are told apart by position, so equal ones repeat orderings.
template <class T>
LazySequence<std::vector<T>> Permute(std::vector<T> sequence) {
    std::vector<std::size_t> positions(sequence.size());
    std::iota(positions.begin(), positions.end(), 0);
    do {
        std::vector<T> ordering;
        for (const std::size_t position : positions) ordering.push_back(sequence[position]);
        co_yield std::move(ordering);
    } while (std::next_permutation(positions.begin(), positions.end()));
}

}  // namespace vusk::CommonExtensions
