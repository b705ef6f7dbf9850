/*
 * Turns channel raises into JSON lines through observers set on GameEvent. The raise observer
 * builds a line and, without listeners, writes it at once. Otherwise the line goes into pending_,
 * the delivery observer adds names to the innermost open raise, and the end observer writes the
 * batch once no raise is open. The observers hold this, so the destructor clears them before the
 * scope goes.
 */
#include "app/Trace.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/TracePayloads.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/ListenerName.h"

namespace aqar {

namespace {

using trace::json;

void Write(std::ostream& out, const json& line) {
    // Replacement characters keep a stray byte from ending the run.
    out << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
}

}  // namespace

EventTraceScope::EventTraceScope(std::ostream& out, bool withListeners)
    : out_(out), withListeners_(withListeners) {
    GameEvent::SetRaiseObserver(
        [this](const GameEvent& channel, engine::Component* sender, const Payload& data) {
            json line = {{"frame", engine::Time::frameCount()},
                         {"time", std::round(engine::Time::time() * 1e6) / 1e6},
                         {"channel", channel.name()},
                         {"sender", trace::Ref(sender)},
                         {"data", trace::Data(channel, data)}};
            if (!withListeners_) return Write(out_, line);
            line["listeners"] = json::array();
            // Taken before the push, so it is the new line's index, and unlike a pointer it
            // survives pending_ growing. If A raises B, open_ holds 0, 1; once B ends, deliveries
            // go to A's line again.
            open_.push_back(pending_.size());
            pending_.push_back(std::move(line));
        });
    if (!withListeners_) return;
    GameEvent::SetDeliveryObserver([this](const GameEvent&, const GameEventListener& listener) {
        if (!open_.empty()) pending_[open_.back()]["listeners"].push_back(ListenerName(listener));
    });
    // Lines wait for their raise to end, so they can name every listener it reached; they
    // still come out in the order the raises started.
    GameEvent::SetEndObserver([this](const GameEvent&) {
        if (open_.empty()) return;
        open_.pop_back();
        if (!open_.empty()) return;
        for (const json& line : pending_) Write(out_, line);
        pending_.clear();
    });
}

EventTraceScope::~EventTraceScope() {
    GameEvent::SetRaiseObserver({});
    GameEvent::SetDeliveryObserver({});
    GameEvent::SetEndObserver({});
    // Raises still open when the scope ends keep their lines, with the listeners reached so far.
    for (const json& line : pending_) Write(out_, line);
    out_.flush();
}

}  // namespace aqar
