#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Platform/Scene/Ref.h"

// Calls its subscribers in the order they subscribed. Those who subscribe or leave while it is being raised take
// effect the next time, and a subscription ends by itself when its owner is destroyed.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}  // subscriptions belong to one object and are not copied
    Event& operator=(const Event&) { return *this; }

    void Subscribe(const Object& owner, Handler handler) { Add({AnyRef(&owner), std::move(handler)}); }

    // The method may take the event's arguments, or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method) {
        Subscribe(owner, Handler([&owner, method]([[maybe_unused]] Args... args) {
                      if constexpr (std::is_invocable_v<Method, Owner&, Args&...>)
                          (owner.*method)(args...);
                      else
                          (owner.*method)();
                  }));
    }

    // For a handler that outlives the event.
    void Subscribe(Handler handler) { Add({AnyRef(), std::move(handler)}); }

    // Ends every subscription of this owner.
    void Unsubscribe(const Object& owner) {
        if (subscribers) subscribers = Survivors(&owner);
    }
    void Clear() { subscribers.reset(); }
    bool HasSubscribers() const { return subscribers && !subscribers->empty(); }

    void Raise(Args... args) const {
        const auto snapshot = subscribers;
        if (!snapshot) return;
        for (const Subscriber& subscriber : *snapshot)
            if (!subscriber.Owner.IsDestroyed()) subscriber.Call(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Subscriber {
        AnyRef Owner;
        Handler Call;
    };
    using List = std::vector<Subscriber>;

    std::shared_ptr<List> Survivors(const Object* leaving) const {
        std::shared_ptr<List> list(new List);
        if (!subscribers) return list;
        for (const Subscriber& subscriber : *subscribers)
            if (!subscriber.Owner.IsDestroyed() && !(leaving && subscriber.Owner == leaving))
                list->push_back(subscriber);
        return list;
    }

    void Add(Subscriber subscriber) {
        subscribers = Survivors(nullptr);
        subscribers->push_back(std::move(subscriber));
    }

    std::shared_ptr<List> subscribers;  // replaced on every change, so that raising needs no copy
};
