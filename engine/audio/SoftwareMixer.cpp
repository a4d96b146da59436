/*
 * Passes voice tables from the game thread to the audio thread through three slots and resamples
 * the clips they name into stereo. Edits gather in pending; Publish copies them into the back
 * table and swaps it with middle, and Mix swaps front with middle when something new is there. The
 * three indices stay distinct, so the threads do not work on the same table. Progress returns
 * through atomics tagged with start values.
 */
#include "engine/audio/SoftwareMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {

SoftwareMixer::SoftwareMixer() {
    for (auto& p : positions) p.store(0.0);
    for (auto& s : positionStarts) s.store(0);
    for (auto& e : ended) e.store(0);
}

bool SoftwareMixer::Position(int index, uint32_t start, double& frame) const {
    const auto i = static_cast<size_t>(index);
    // The acquire pairs with the release store in Mix, which makes the position written before it
    // visible here.
    if (positionStarts[i].load(std::memory_order_acquire) != start) return false;
    frame = positions[i].load(std::memory_order_relaxed);
    return true;
}

void SoftwareMixer::SetClip(int index, std::shared_ptr<const AudioClip> clip) {
    // Tables carry a raw pointer, so Mix touches no reference count; the pin keeps the clip alive.
    // The pointer must be taken before the move empties clip.
    pending.voices[static_cast<size_t>(index)].clip = clip.get();
    pendingPins[static_cast<size_t>(index)] = std::move(clip);
}

void SoftwareMixer::Publish() {
    tables[static_cast<size_t>(back)] = pending;
    // The back table is the game thread's alone, so clips only it named can be let go here.
    pins[static_cast<size_t>(back)] = pendingPins;
    // The low two bits are a table index and kFresh marks it untaken: the first call stores 0 | 4
    // and gets table 2 back. A table Mix never took also comes back here and is overwritten.
    back = middle.exchange(back | kFresh, std::memory_order_acq_rel) & 3;
}

void SoftwareMixer::Mix(float* out, int frames) {
    // The index returned carries no kFresh, so later blocks keep mixing this front table until the
    // next Publish.
    if (middle.load(std::memory_order_relaxed) & kFresh) front = middle.exchange(front, std::memory_order_acq_rel) & 3;
    const Table& table = tables[static_cast<size_t>(front)];
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * AudioSettings::kOutputChannels, 0.0f);
    if (table.paused) return;
    for (size_t i = 0; i < table.voices.size(); ++i) {
        const Voice& voice = table.voices[i];
        if (!voice.clip) continue;
        Playhead& head = heads[i];
        // Taking the voice's gain at once starts a new play at its own level instead of gliding
        // from the previous play's.
        if (voice.start != head.start) head = {voice.start, voice.startFrame, voice.gain, false};
        if (head.ended || voice.paused) continue;
        MixVoice(voice, head, out, frames);
        // The position first: a reader that sees its play's start value reads that play's position.
        positions[i].store(head.frame, std::memory_order_relaxed);
        positionStarts[i].store(head.start, std::memory_order_release);
        if (head.ended) ended[i].store(head.start, std::memory_order_release);
    }
    for (float* s = out; s != out + static_cast<ptrdiff_t>(frames) * AudioSettings::kOutputChannels; ++s)
        *s = std::clamp(*s, -1.0f, 1.0f);
    framesMixed.fetch_add(static_cast<uint64_t>(frames), std::memory_order_relaxed);
}

void SoftwareMixer::MixVoice(const Voice& voice, Playhead& head, float* out, int frames) const {
    const std::span<const float> data = voice.clip->sampleData();
    const int channels = voice.clip->channels();
    const double length = static_cast<double>(voice.clip->samples());
    const double step = std::clamp(static_cast<double>(voice.pitch), 0.0, static_cast<double>(kMaxPitch));
    // A volume change glides over the block instead of stepping, which would click.
    float gain = head.gain;
    const float gainStep = (voice.gain - head.gain) / static_cast<float>(frames);
    double frame = head.frame;
    for (int f = 0; f < frames; ++f) {
        // Also catches a start at or past the end. The length check keeps an empty looping clip
        // from dividing by zero in fmod.
        if (frame >= length) {
            if (!voice.loop || length <= 0.0) {
                head.ended = true;
                break;
            }
            frame = std::fmod(frame, length);
        }
        // Linear interpolation: at frame 10.25, between samples 0.4 and 0.8, the result is 0.4 +
        // 0.4 * 0.25 = 0.5.
        const auto first = static_cast<size_t>(frame);
        const auto fraction = static_cast<float>(frame - static_cast<double>(first));
        const size_t next = first + 1 < static_cast<size_t>(length) ? first + 1 : 0;
        // Past the last frame a one-shot fades to silence, a loop into its first frame.
        const bool nextIsSilent = next == 0 && !voice.loop;
        gain += gainStep;
        for (int c = 0; c < AudioSettings::kOutputChannels; ++c) {
            const size_t channel = channels == 1 ? 0 : static_cast<size_t>(c);
            const float a = data[first * static_cast<size_t>(channels) + channel];
            const float b = nextIsSilent ? 0.0f : data[next * static_cast<size_t>(channels) + channel];
            out[f * AudioSettings::kOutputChannels + c] += (a + (b - a) * fraction) * gain;
        }
        frame += step;
        // The remainder is kept so loops do not drift: in a 100-frame clip, 99.5 plus a step of
        // 1.5 wraps to 1.
        if (frame >= length && voice.loop) frame = std::fmod(frame, length);
    }
    head.frame = frame;
    head.gain = voice.gain;
}

} // namespace Engine
