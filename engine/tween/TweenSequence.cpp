/*
 * Builds a sequence through a chainable handle. Every building call locks the node, does nothing
 * if it is gone, and logs a refusal once the sequence is no longer open. Append, Join and Insert
 * meet in Add, which takes the tween from the manager's roots and gives it to the SequenceNode.
 * The timeline arithmetic itself lives in that node.
 */
#include "engine/tween/TweenSequence.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
void Refuse(const char* what, const char* why) {
    Log::Warning(std::string("Tween: ") + what + " ignored: " + why);
}
}  // namespace

TweenSequence::TweenSequence(const std::shared_ptr<SequenceNode>& node)
    : Tween(std::weak_ptr<TweenNode>(node)) {}

std::shared_ptr<SequenceNode> TweenSequence::Sequence() const {
    // Only built from a SequenceNode, so the cast holds.
    return std::static_pointer_cast<SequenceNode>(node_.lock());
}

TweenSequence& TweenSequence::Add(Place place, float atTime, const Tween& tween) {
    auto sequence = Sequence();
    if (!sequence) return *this;
    auto child = tween.Node();
    // Checked before Detach, so a refused tween stays among the roots and still plays on its own.
    // This also covers an empty or expired handle, whose child is null here.
    if (const char* why = sequence->RefusalFor(child.get())) {
        Refuse("adding a tween to a sequence", why);
        return *this;
    }
    // Moves ownership from the manager to the sequence. A tween left in both places would be
    // advanced twice per frame.
    child = TweenManager::Detach(child.get());
    if (!child) {
        Refuse("adding a tween to a sequence", "the tween is not running");
        return *this;
    }
    // Has to be asked before the insertion, which sets the loops of an endless child to 1.
    if (child->IsEndless()) Log::Warning("Tween: an endless tween in a sequence plays once");
    // place matches exactly one of these tests, so child is moved from only once.
    if (place == Place::APPEND) sequence->Append(std::move(child));
    if (place == Place::JOIN) sequence->Join(std::move(child));
    if (place == Place::INSERT) sequence->Insert(atTime, std::move(child));
    return *this;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    return Add(Place::APPEND, 0, tween);
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    return Add(Place::JOIN, 0, tween);
}

TweenSequence& TweenSequence::Insert(float atTime, const Tween& tween) {
    return Add(Place::INSERT, atTime, tween);
}

// An interval is no item; it only moves the end of the timeline. As the last step it still delays
// the completion of the sequence.
TweenSequence& TweenSequence::AppendInterval(float seconds) {
    auto sequence = Sequence();
    if (!sequence) return *this;
    if (!sequence->Open())
        Refuse("an interval", "the sequence has already started");
    else
        sequence->AppendInterval(seconds);
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    auto sequence = Sequence();
    if (!sequence) return *this;
    if (!sequence->Open())
        Refuse("an interval", "the sequence has already started");
    else
        sequence->PrependInterval(seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    auto sequence = Sequence();
    // duration() is the current end of the timeline. The callback becomes the last item added, so
    // a Join after it starts at that same time. InsertCallback does the check for a started
    // sequence.
    if (sequence) InsertCallback(sequence->duration(), std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atTime, std::function<void()> callback) {
    auto sequence = Sequence();
    if (!sequence) return *this;
    if (!sequence->Open())
        Refuse("a callback", "the sequence has already started");
    else
        sequence->InsertCallback(atTime, std::move(callback));
    return *this;
}

// This and the setters below hide those of Tween to return the sequence type; a chain could not go
// on to Append from a plain Tween&.
TweenSequence& TweenSequence::SetEase(Ease ease) {
    Tween::SetEase(ease);
    return *this;
}

TweenSequence& TweenSequence::SetLoops(int loops) {
    Tween::SetLoops(loops);
    return *this;
}

TweenSequence& TweenSequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::SetLink(GameObject* object) {
    Tween::SetLink(object);
    return *this;
}

}  // namespace engine
