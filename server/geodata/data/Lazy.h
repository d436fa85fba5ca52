#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace vusk::server {

/// A read-only value that is made when it is first needed, by whichever thread asks first.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> make) : make(std::move(make)) {}

    const T& operator*() const {
        // The value is built in place, so that it need not be movable.
        std::call_once(once, [this] { holder = std::make_unique<Holder>(make); });
        return holder->value;
    }
    const T* operator->() const { return &**this; }

private:
    struct Holder {
        explicit Holder(const std::function<T()>& make) : value(make()) {}
        T value;
    };

    std::function<T()> make;
    mutable std::once_flag once;
    mutable std::unique_ptr<Holder> holder;
};

}  // namespace vusk::server
