/*
 * Keeps one bank for the whole process that maps each sound kind to the numbers Audio gave its
 * clips. MakeAhead may start the synthesis on a thread; Load collects that result or makes the
 * clips itself, and adds them to Audio on the calling thread. Play and Variants call Load first,
 * so callers need no set order.
 */
#include "game/sound/SoundBank.h"

#include <array>
#include <future>

#include "game/sound/SoundDesign.h"

namespace aqar {

namespace {
constexpr std::size_t kKinds = kAllSounds.size();

using Clips = std::array<std::vector<engine::AudioClip>, kKinds>;

struct Bank {
    // If Load never takes the result, this future's destructor waits for the thread when the
    // program ends.
    std::future<Clips> ahead;
    std::array<std::vector<int>, kKinds> variants;
    std::array<long, kKinds> requested{};
    std::array<std::size_t, kKinds> next{};
};

Bank& B() {
    static Bank bank;
    return bank;
}

std::size_t Index(SoundKind kind) {
    // The result indexes the bank's arrays, so the enum's values must run from 0 to kKinds - 1.
    return static_cast<std::size_t>(kind);
}

Clips MakeAll() {
    Clips clips;
    for (SoundKind kind : kAllSounds) clips[Index(kind)] = SoundDesign::Make(kind);
    return clips;
}

// Audio forgets its clips when tests clear it; the bank then makes them again.
bool InAudio() {
    for (SoundKind kind : kAllSounds) {
        const std::vector<int>& ids = B().variants[Index(kind)];
        if (ids.empty()) return false;
        const engine::AudioClip* clip = engine::Audio::Clip(ids.front());
        // Only the start of the name is compared, because variants carry a suffix such as "-1".
        // This also catches a number that now belongs to another sound.
        if (!clip || clip->name.rfind(SoundName(kind), 0) != 0) return false;
    }
    return true;
}
}  // namespace

void SoundBank::MakeAhead() {
    if (B().ahead.valid() || InAudio()) return;
    // The synthesis is plain arithmetic on its own buffers: it shares nothing with the game.
    B().ahead = std::async(std::launch::async, MakeAll);
}

void SoundBank::Load() {
    if (InAudio()) return;
    // Taking the result waits for the thread if needed and leaves the future invalid, so a later
    // reload makes the clips afresh.
    Clips clips = B().ahead.valid() ? B().ahead.get() : MakeAll();
    for (SoundKind kind : kAllSounds) {
        std::vector<int>& ids = B().variants[Index(kind)];
        ids.clear();
        for (engine::AudioClip& clip : clips[Index(kind)])
            ids.push_back(engine::Audio::AddClip(std::move(clip)));
    }
}

void SoundBank::Play(SoundKind kind, float volume) {
    Load();
    const std::size_t i = Index(kind);
    // Counted before the empty check and before Audio decides whether to play it.
    ++B().requested[i];
    const std::vector<int>& ids = B().variants[i];
    if (ids.empty()) return;
    engine::PlayOptions options = Options(kind);
    options.volume = volume;
    // The counter keeps rising and the remainder picks the clip: three variants play as 0, 1, 2,
    // 0.
    engine::Audio::Play(ids[B().next[i]++ % ids.size()], options);
}

const std::vector<int>& SoundBank::Variants(SoundKind kind) {
    Load();
    return B().variants[Index(kind)];
}

engine::PlayOptions SoundBank::Options(SoundKind kind) {
    // The middle number is how many may sound at once, the last how soon the sound may repeat.
    // Dice hits get the widest limits, three at once and 0.025 apart.
    switch (kind) {
        case SoundKind::DICE_HIT:
            return {1.0f, 3, 0.025f};
        case SoundKind::TOKEN_STEP:
            return {1.0f, 2, 0.04f};
        case SoundKind::CLICK:
            return {1.0f, 2, 0.03f};
        case SoundKind::DICE_SHAKE:
        case SoundKind::AUCTION_TICK:
            return {1.0f, 1, 0.2f};
        default:
            return {1.0f, 1, 0.1f};
    }
}

long SoundBank::requested(SoundKind kind) {
    return B().requested[Index(kind)];
}

void SoundBank::ResetCounts() {
    B().requested = {};
}

}  // namespace aqar
