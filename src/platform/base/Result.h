#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vusk {

/// Why something could not be done, in a sentence for the log or the player.
struct Failure {
    std::string message;
};

/// A value, or the reason why there is none.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : outcome(std::move(value)) {}
    Result(Failure failure) : outcome(std::move(failure)) {}

    explicit operator bool() const { return outcome.index() == 0; }
    T& operator*() { return std::get<0>(outcome); }
    const T& operator*() const { return std::get<0>(outcome); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    /// Only for a failed result.
    const std::string& Error() const { return std::get<1>(outcome).message; }

private:
    std::variant<T, Failure> outcome;
};

}  // namespace vusk
