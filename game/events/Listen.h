#pragma once
// Typed handlers on listener components. A handler of Channel<T> takes (sender, T&), or
// (sender, const std::shared_ptr<T>&) when it keeps the record, or (sender) alone when the
// payload does not matter to it. A handler whose argument is of another type does not compile.

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/events/Channel.h"
#include "game/events/GameEventListener.h"

namespace aqar {

namespace listen_detail {

// The type of the second parameter of a lambda or function object, when it has a single
// non-template call operator; generic lambdas are checked by invocability alone.
template <class M>
struct SecondArg {};
template <class C, class R, class S, class A>
struct SecondArg<R (C::*)(S, A) const> {
    using type = A;
};
template <class C, class R, class S, class A>
struct SecondArg<R (C::*)(S, A)> {
    using type = A;
};

template <class F, class Want>
constexpr bool ArgIs() {
    if constexpr (requires { &F::operator(); }) {
        using M = decltype(&F::operator());
        if constexpr (requires { typename SecondArg<M>::type; })
            return std::same_as<std::remove_cvref_t<typename SecondArg<M>::type>, Want>;
        else
            return false;
    } else {
        return true;
    }
}

}  // namespace listen_detail

template <class F, class T>
concept RecordHandler = std::invocable<F&, engine::Component*, T&> && listen_detail::ArgIs<F, T>();

template <class T>
using SharedRecord = const std::shared_ptr<T>&;

template <class F, class T>
concept SharedHandler = std::invocable<F&, engine::Component*, SharedRecord<T>> &&
    listen_detail::ArgIs<F, std::shared_ptr<T>>();

template <class F, class T>
concept HandlerOf = std::invocable<F&, engine::Component*> ||
    (!std::same_as<T, void> && (RecordHandler<F, T> || SharedHandler<F, T>));

namespace listen_detail {

template <class T, class F>
CustomGameEvent::Callback Wrap(F handler) {
    if constexpr (std::invocable<F&, engine::Component*>) {
        return [handler](engine::Component* sender, const Payload&) mutable { handler(sender); };
    } else if constexpr (RecordHandler<F, T>) {
        // A payload of another type can only come from an untyped raise: not for this handler.
        return [handler](engine::Component* sender, const Payload& data) mutable {
            if (T* record = data.As<T>()) handler(sender, *record);
        };
    } else {
        return [handler](engine::Component* sender, const Payload& data) mutable {
            if (std::shared_ptr<T> record = data.Shared<T>()) handler(sender, record);
        };
    }
}

}  // namespace listen_detail

// Adds handler to the listener's response. A listener that is missing or hears another
// channel gets nothing; the second is a wiring slip and is logged.
template <class T, HandlerOf<T> F>
void Listen(GameEventListener* listener, const Channel<T>& channel, F handler) {
    if (!listener) return;
    if (listener->gameEvent != &channel.event()) {
        engine::Log::Error("a handler for " + std::string(channel.name()) +
                           " was not added to a listener of another channel");
        return;
    }
    listener->response.AddListener(listen_detail::Wrap<T>(std::move(handler)));
}

// A listener of its own for channel on object, with handler: for components that hear
// channels outside any owner's table of listener fields.
template <class T, HandlerOf<T> F>
GameEventListener* ListenOn(engine::GameObject& object, const Channel<T>& channel, F handler) {
    auto* listener = object.AddComponent<GameEventListener>(&channel.event());
    Listen(listener, channel, std::move(handler));
    return listener;
}

}  // namespace aqar
