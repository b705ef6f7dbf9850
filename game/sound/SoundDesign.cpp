/*
 * Synthesizes the game's sound clips from tones and filtered noise. Small builders such as Struck
 * and Burst make single layers, Knock, Coin, Bell and Horn combine them, and one recipe per sound
 * mixes these at set times and gains. Each recipe ends in Finish, which fades, levels and names
 * the clip, and Make picks the recipe. Noise seeds are fixed numbers, written out per recipe so
 * that layers and variants differ.
 */
#include "game/sound/SoundDesign.h"

#include <algorithm>
#include <string>

#include "engine/audio/Synth.h"

namespace aqar {

namespace {
using engine::Synth;
using Buffer = Synth::Buffer;

// A struck tone: quick rise, exponential ring-out.
Buffer Struck(float seconds, float startHz, float endHz, std::initializer_list<float> partials,
              float halfLife, float attack = 0.0015f) {
    Buffer b = Synth::Tone(seconds, startHz, endHz, partials);
    Synth::Strike(b, attack, halfLife);
    return b;
}

// A burst of band-limited noise: the scrape, knock or rustle in most sounds.
Buffer Burst(float seconds, std::uint32_t seed, float lowHz, float highHz, float halfLife,
             float attack = 0.0008f) {
    Buffer b = Synth::Noise(seconds, seed);
    // The two filters leave the band between lowHz and highHz. The envelope goes on after them, so
    // the rise and decay shape the filtered noise itself.
    Synth::HighPass(b, lowHz);
    Synth::LowPass(b, highHz);
    Synth::Strike(b, attack, halfLife);
    return b;
}

engine::AudioClip Finish(Buffer b, SoundKind kind, int variant, float loudness) {
    // A long ring fades over its last fifth rather than stopping short.
    const float seconds = static_cast<float>(b.size()) / Synth::kRate;
    Synth::FadeEnds(b, SoundDesign::kFadeIn, std::max(SoundDesign::kFadeOut, seconds * 0.2f));
    // Levelling comes after the fades and sets the final loudness, so the gains inside a recipe
    // matter only relative to each other.
    Synth::Normalize(b, SoundDesign::kCeiling * loudness);
    std::string name(SoundName(kind));
    // Variant 0 keeps the bare name and variant 2 ends in "-2". SoundBank recognises its clips by
    // the start of the name, so the suffix must stay at the end.
    if (variant > 0) name += "-" + std::to_string(variant);
    return Synth::ToClip(std::move(name), b);
}

// A small wooden cube on felt: a dry knock with a short body ring.
Buffer Knock(std::uint32_t seed, float hz, float length) {
    // The noise halves every 0.006 s and the ring below every 0.012 s, so the ring is what remains
    // after the knock.
    Buffer b = Burst(length, seed, 700, 6000, 0.006f);
    Synth::MixInto(b, Struck(length, hz, hz * 0.97f, {1, 0, 0.4f}, 0.012f, 0.0008f), 0, 0.6f);
    return b;
}

// A coin: a bright metal ping with an inharmonic overtone.
Buffer Coin(float hz, float halfLife) {
    Buffer b = Struck(0.25f, hz, hz, {1}, halfLife, 0.001f);
    // The overtone is not a whole multiple, which makes it sound like metal: 4200 Hz gets one at
    // 6678 Hz. It also dies sooner, at 0.6 of the half-life.
    Synth::MixInto(b, Struck(0.25f, hz * 1.59f, hz * 1.59f, {1}, halfLife * 0.6f, 0.001f), 0, 0.5f);
    return b;
}

// A bell of three inharmonic partials.
Buffer Bell(float hz, float seconds) {
    Buffer b = Struck(seconds, hz, hz, {1}, 0.25f, 0.002f);
    // Each higher partial is quieter and rings about half as long as the one below, so the bell
    // starts bright and ends on its base note.
    Synth::MixInto(b, Struck(seconds, hz * 2.76f, hz * 2.76f, {1}, 0.12f, 0.002f), 0, 0.4f);
    Synth::MixInto(b, Struck(seconds, hz * 5.40f, hz * 5.40f, {1}, 0.06f, 0.002f), 0, 0.2f);
    return b;
}

// A warm brass-like note: rich partials, a soft rise and a slow fade, two voices a hair apart.
Buffer Horn(float hz, float seconds, float halfLife) {
    const std::initializer_list<float> partials = {1, 0.7f, 0.5f, 0.35f, 0.22f, 0.14f, 0.08f};
    // At 523.25 Hz the two voices lie about 3.1 Hz apart, so they beat slowly against each other,
    // which gives the warmth.
    Buffer b = Struck(seconds, hz * 0.997f, hz * 0.997f, partials, halfLife, 0.02f);
    Synth::MixInto(b, Struck(seconds, hz * 1.003f, hz * 1.003f, partials, halfLife, 0.02f), 0);
    Synth::FadeEnds(b, 0, seconds * 0.3f);
    return b;
}

std::vector<engine::AudioClip> DiceShake() {
    // The gaps and gains are uneven so that the rattle does not sound like a steady beat.
    const float at[] = {0, 0.045f, 0.1f, 0.14f, 0.2f, 0.27f, 0.33f};
    const float gain[] = {0.7f, 0.5f, 0.9f, 0.6f, 0.8f, 0.5f, 0.7f};
    Buffer b;
    // The bound must match the length of both tables. The pitch steps through 2600, 2730, 2860 and
    // 2990 Hz and starts over, while each knock has its own seed.
    for (int i = 0; i < 7; ++i)
        Synth::MixInto(b, Knock(101u + i, 2600.0f + 130.0f * (i % 4), 0.05f), at[i], gain[i]);
    return {Finish(b, SoundKind::DICE_SHAKE, 0, 0.7f)};
}

std::vector<engine::AudioClip> DiceHit() {
    std::vector<engine::AudioClip> out;
    const float pitch[] = {1750, 2050, 2400};
    // Numbering from 1 gives each of the three clips its own name; SoundBank plays them in turn.
    for (int i = 0; i < 3; ++i)
        out.push_back(Finish(Knock(201u + i, pitch[i], 0.09f), SoundKind::DICE_HIT, i + 1, 0.85f));
    return out;
}

std::vector<engine::AudioClip> TokenStep() {
    std::vector<engine::AudioClip> out;
    const float pitch[] = {210, 180};
    for (int i = 0; i < 2; ++i) {
        // The pitch falls by a third, from 210 to about 141 Hz, which makes a soft thump; the
        // short noise below adds the contact.
        Buffer b = Struck(0.12f, pitch[i], pitch[i] * 0.67f, {1, 0.3f}, 0.02f, 0.002f);
        Synth::MixInto(b, Burst(0.05f, 301u + i, 200, 1500, 0.008f), 0, 0.5f);
        out.push_back(Finish(b, SoundKind::TOKEN_STEP, i + 1, 0.7f));
    }
    return out;
}

std::vector<engine::AudioClip> Purchase() {
    // The opening click lasts 0.04 s, so it is over before the bell enters at 0.06 s. The coins
    // then fall while the bell still rings.
    Buffer b = Burst(0.04f, 401u, 1500, 8000, 0.004f);
    Synth::Gain(b, 0.5f);
    Synth::MixInto(b, Bell(1568, 0.8f), 0.06f);
    const float at[] = {0.1f, 0.16f, 0.21f, 0.29f};
    const float hz[] = {4200, 3900, 4500, 4050};
    for (int i = 0; i < 4; ++i) Synth::MixInto(b, Coin(hz[i], 0.03f), at[i], 0.3f);
    return {Finish(b, SoundKind::PURCHASE, 0, 0.85f)};
}

// Five coins with mostly falling gains, over a faint rustle whose slower rise of 0.02 s keeps it
// from sounding like another knock.
std::vector<engine::AudioClip> Rent() {
    Buffer b;
    const float at[] = {0, 0.07f, 0.13f, 0.2f, 0.28f};
    const float hz[] = {3500, 3300, 3650, 3150, 3400};
    const float gain[] = {1, 0.8f, 0.9f, 0.7f, 0.6f};
    for (int i = 0; i < 5; ++i) Synth::MixInto(b, Coin(hz[i], 0.035f), at[i], gain[i]);
    Synth::MixInto(b, Burst(0.4f, 501u, 2500, 9000, 0.05f, 0.02f), 0, 0.08f);
    return {Finish(b, SoundKind::RENT, 0, 0.75f)};
}

std::vector<engine::AudioClip> Card() {
    // The long rise of 0.09 s makes this a swish. The snap is built in a buffer of its own and
    // lands at 0.2 s, before the swish ends at 0.28 s.
    Buffer b = Burst(0.28f, 601u, 1200, 7000, 0.04f, 0.09f);
    Buffer snap = Burst(0.03f, 602u, 2000, 9000, 0.004f);
    Synth::MixInto(snap, Struck(0.03f, 900, 850, {1}, 0.005f, 0.0008f), 0, 0.4f);
    Synth::MixInto(b, snap, 0.2f, 0.6f);
    return {Finish(b, SoundKind::CARD, 0, 0.7f)};
}

std::vector<engine::AudioClip> PrisonDoor() {
    // A low thud that sinks from 85 to 60 Hz carries the weight of the door; the five tones below
    // are its metal ringing.
    Buffer b = Struck(0.5f, 85, 60, {1, 0.5f, 0.25f}, 0.09f, 0.003f);
    const float hz[] = {231, 386, 577, 819, 1123};
    const float gain[] = {0.5f, 0.4f, 0.3f, 0.25f, 0.15f};
    // Higher tones die sooner, from 0.3 s at 231 Hz to 0.12 s at 1123 Hz. The three tables are
    // read by the same index and must keep equal lengths.
    const float ring[] = {0.3f, 0.25f, 0.2f, 0.15f, 0.12f};
    for (int i = 0; i < 5; ++i)
        Synth::MixInto(b, Struck(1.0f, hz[i], hz[i], {1}, ring[i]), 0, gain[i]);
    Synth::MixInto(b, Burst(0.08f, 701u, 300, 4000, 0.015f), 0, 0.6f);
    Buffer latch = Burst(0.03f, 702u, 1500, 8000, 0.004f);
    Synth::MixInto(latch, Struck(0.06f, 1800, 1750, {1}, 0.01f, 0.001f), 0, 0.6f);
    // The latch follows the slam at 0.32 s, while the metal still rings.
    Synth::MixInto(b, latch, 0.32f, 0.5f);
    return {Finish(b, SoundKind::PRISON_DOOR, 0, 0.9f)};
}

std::vector<engine::AudioClip> AuctionTick() {
    Buffer b = Struck(0.08f, 1250, 1200, {1, 0, 0.3f}, 0.012f, 0.0008f);
    Synth::MixInto(b, Burst(0.02f, 801u, 2000, 8000, 0.002f), 0, 0.3f);
    return {Finish(b, SoundKind::AUCTION_TICK, 0, 0.7f)};
}

std::vector<engine::AudioClip> Hammer() {
    // Three struck layers and a noise burst start together, so they are heard as one blow. This is
    // the only recipe that asks for full loudness.
    Buffer b = Struck(0.35f, 320, 240, {1, 0.4f, 0.2f}, 0.035f, 0.001f);
    Synth::MixInto(b, Struck(0.35f, 980, 950, {1}, 0.02f, 0.001f), 0, 0.5f);
    Synth::MixInto(b, Burst(0.05f, 901u, 400, 5000, 0.006f), 0, 0.8f);
    Synth::MixInto(b, Struck(0.35f, 110, 100, {1}, 0.06f, 0.002f), 0, 0.6f);
    return {Finish(b, SoundKind::HAMMER, 0, 1.0f)};
}

std::vector<engine::AudioClip> Fanfare() {
    Buffer b;
    const float rise[] = {392.0f, 523.25f, 659.25f};
    // Notes start 0.13 s apart but last 0.2 s, so each runs into the next without a gap.
    for (int i = 0; i < 3; ++i) Synth::MixInto(b, Horn(rise[i], 0.2f, 0.15f), 0.13f * i, 0.8f);
    Synth::MixInto(b, Horn(783.99f, 0.3f, 0.2f), 0.39f, 0.9f);
    // The closing chord enters at 0.55 s and ends at 1.9 s. Its four voices each get a lower gain
    // than the single notes because they sound together.
    for (float hz : {523.25f, 659.25f, 783.99f, 1046.5f})
        Synth::MixInto(b, Horn(hz, 1.35f, 0.6f), 0.55f, 0.5f);
    // Filtering the finished mix softens the summed upper partials of the horns.
    Synth::LowPass(b, 3500);
    Synth::FadeEnds(b, 0, 0.25f);
    return {Finish(b, SoundKind::FANFARE, 0, 0.9f)};
}

std::vector<engine::AudioClip> Click() {
    // Only 0.03 s long with a half-life of 0.004 s, so the falling pitch is heard as a tick and
    // not as a note.
    Buffer b = Struck(0.03f, 1900, 1500, {1}, 0.004f, 0.0005f);
    Synth::MixInto(b, Burst(0.01f, 1001u, 3000, 9000, 0.001f), 0, 0.2f);
    return {Finish(b, SoundKind::CLICK, 0, 0.5f)};
}
}  // namespace

std::vector<engine::AudioClip> SoundDesign::Make(SoundKind kind) {
    switch (kind) {
        case SoundKind::DICE_SHAKE:
            return DiceShake();
        case SoundKind::DICE_HIT:
            return DiceHit();
        case SoundKind::TOKEN_STEP:
            return TokenStep();
        case SoundKind::PURCHASE:
            return Purchase();
        case SoundKind::RENT:
            return Rent();
        case SoundKind::CARD:
            return Card();
        case SoundKind::PRISON_DOOR:
            return PrisonDoor();
        case SoundKind::AUCTION_TICK:
            return AuctionTick();
        case SoundKind::HAMMER:
            return Hammer();
        case SoundKind::FANFARE:
            return Fanfare();
        case SoundKind::CLICK:
            return Click();
    }
    // Reached only by a value without a case above. Each kind in kAllSounds must give at least one
    // clip, because SoundBank takes an empty list to mean that the bank is not loaded.
    return {};
}

}  // namespace aqar
