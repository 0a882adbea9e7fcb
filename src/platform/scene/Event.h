#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "platform/scene/Ref.h"

namespace platform {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase() { Clear(); }

    /// Drops every listener that was added with this owner.
    void Remove(const Object* owner);
    void Clear();

    /// Listeners held by all events together.
    static size_t ListenerCount();

protected:
    using Call = std::function<void(void* arguments)>;

    void Insert(const Object* owner, Call call);
    void Dispatch(void* arguments) const;

private:
    struct List;
    std::shared_ptr<List> list;
};

/// Calls its listeners in the order added. They may add, remove, raise and destroy the event meanwhile; one added
/// during a raise is first called by the next. An exception ends only the listener that threw it.
template <class... Args>
class Event : public EventBase {
public:
    /// Adds a callable, or a member function of `owner`, that is dropped when `owner` is destroyed.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Insert(owner, Unpack([owner, listener](Args... args) { (owner->*listener)(args...); }));
        } else {
            Insert(owner, Unpack(std::move(listener)));
        }
    }

    /// Adds a callable that stays for as long as the event.
    template <class Listener>
    void Add(Listener listener) {
        Insert(nullptr, Unpack(std::move(listener)));
    }

    void Raise(Args... args) const {
        Arguments arguments{args...};
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Listener>
    static Call Unpack(Listener listener) {
        return [listener = std::move(listener)](void* arguments) mutable {
            std::apply(listener, *static_cast<Arguments*>(arguments));
        };
    }
};

}  // namespace platform
