#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Owner.h"

namespace vusk {

/// A multicast callback. Listeners run in the order they subscribed, and each subscription ends
/// with its owner. Raising reaches those who were subscribed when it began and still exist, so a
/// listener may subscribe, unsubscribe or destroy the event itself.
template <class... Args>
class Event {
public:
    Event() = default;
    /// Listeners stay with the original.
    Event(const Event& /*original*/) {}
    Event& operator=(const Event& /*other*/) { return *this; }

    /// `listener` is a callable or a method of the owner. It takes all the arguments or none.
    template <std::derived_from<Owner> T, class Listener>
    void Subscribe(T* owner, Listener listener) {
        Add(*owner, [owner, listener = std::move(listener)]([[maybe_unused]] Args... arguments) {
            (void)owner;
            if constexpr (!std::is_member_function_pointer_v<Listener>) {
                if constexpr (std::invocable<const Listener&, Args&...>) listener(arguments...);
                else listener();
            } else {
                if constexpr (std::invocable<Listener, T*, Args&...>)
                    (owner->*listener)(arguments...);
                else (owner->*listener)();
            }
        });
    }

    /// Ends all of the owner's subscriptions to this event.
    void Unsubscribe(const Owner* owner) {
        std::erase_if(Editable(), [owner](const Subscription& subscription) {
            return subscription.lifetime == owner->GetLifetime();
        });
    }

    void Clear() { subscriptions.reset(); }

    bool HasListeners() const {
        if (!subscriptions) return false;
        for (const Subscription& subscription : *subscriptions)
            if (subscription.lifetime.IsAlive()) return true;
        return false;
    }

    void operator()(Args... arguments) const {
        const auto snapshot = subscriptions;
        if (!snapshot) return;
        for (const Subscription& subscription : *snapshot)
            if (subscription.lifetime.IsAlive()) subscription.listener(arguments...);
    }

private:
    struct Subscription {
        Lifetime lifetime;
        std::function<void(Args...)> listener;
    };
    using Subscriptions = std::vector<Subscription>;

    void Add(const Owner& owner, std::function<void(Args...)> listener) {
        Subscriptions& list = Editable();
        if (list.size() == list.capacity())
            std::erase_if(list, [](const Subscription& old) { return !old.lifetime.IsAlive(); });
        list.push_back({owner.GetLifetime(), std::move(listener)});
    }

    /// The list, copied first when it is being raised.
    Subscriptions& Editable() {
        if (!subscriptions) subscriptions = std::make_shared<Subscriptions>();
        if (subscriptions.use_count() > 1)
            subscriptions = std::make_shared<Subscriptions>(*subscriptions);
        return *subscriptions;
    }

    std::shared_ptr<Subscriptions> subscriptions;
};

}  // namespace vusk
