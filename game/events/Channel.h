#pragma once
// A channel declaration typed by what it carries: Channel<Record> for a payload record or a
// boxed value, Channel<> for none. Raising and listening through the declaration are checked
// by the compiler; the run-time channel stays the GameEvent of the same name.

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "game/events/GameEvent.h"
#include "game/events/Payload.h"

namespace aqar {

// What every declaration shares, whatever it carries: the name and the run-time channel.
class ChannelBase {
  public:
    constexpr explicit ChannelBase(std::string_view name) : name_(name) {}
    constexpr std::string_view name() const { return name_; }
    // Lets code that works on names (tests, tables of cues) take a declaration as it is.
    constexpr operator std::string_view() const { return name_; }
    GameEvent& event() const { return GameEvent::Get(name_); }
    friend constexpr bool operator==(const ChannelBase& a, std::string_view b) {
        return a.name_ == b;
    }

  private:
    std::string_view name_;
};

// A raise argument other than the record T itself or a shared pointer to one.
template <class U, class T>
concept NotTheRecordOf = !std::same_as<std::remove_cvref_t<U>, T> &&
                         !std::same_as<std::remove_cvref_t<U>, std::shared_ptr<T>>;

template <class T = void>
class Channel : public ChannelBase {
  public:
    using PayloadType = T;
    using ChannelBase::ChannelBase;

    // A new record for this raise, shared by all its listeners.
    void Raise(engine::Component* sender, T record) const {
        event().Raise(sender, Payload::Of<T>(std::move(record)));
    }
    // The same record again, so listeners after this raise see what earlier ones changed.
    void Raise(engine::Component* sender, std::shared_ptr<T> record) const {
        event().Raise(sender, Payload::Share(std::move(record)));
    }
    // Anything that is not exactly the record would only convert into it: refused.
    template <NotTheRecordOf<T> U>
    void Raise(engine::Component* sender, U&& other) const = delete;
};

template <>
class Channel<void> : public ChannelBase {
  public:
    using PayloadType = void;
    using ChannelBase::ChannelBase;

    void Raise(engine::Component* sender) const { event().Raise(sender); }
};

// A raiser field that may be left empty: raising on none does nothing.
template <class T, class... Args>
void Raise(const Channel<T>* channel, engine::Component* sender, Args&&... args) {
    if (channel) channel->Raise(sender, std::forward<Args>(args)...);
}

// True when a raise of `channel` with an argument of type U compiles.
template <const auto& channel, class... U>
concept CanRaiseWith = requires(engine::Component* sender, U&&... u) {
    channel.Raise(sender, std::forward<U>(u)...);
};

// The sender as the component it is meant to be, or nullptr.
template <class C>
C* SenderAs(engine::Component* sender) {
    return dynamic_cast<C*>(sender);
}

}  // namespace aqar
