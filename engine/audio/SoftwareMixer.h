#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

// Mixes up to kMaxVoices clips into the output (stereo float at the mixer's rate), each resampled by its
// pitch, and hands the voices over between the game thread and the audio thread.
//
// The game thread edits voices and publishes them once per frame; the audio thread mixes the newest
// published table. The table is triple-buffered and the audio thread reports positions and ends through
// atomics, so neither side ever waits for the other and nothing is allocated after construction. A clip
// stays alive while any table the audio thread may read still names it.
class SoftwareMixer {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr float kMaxPitch = 3.0f;

    struct Voice {
        // None: the voice is silent and free.
        const AudioClip* clip = nullptr;
        // A new value restarts the voice from startFrame.
        uint32_t start = 0;
        double startFrame = 0.0;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    SoftwareMixer();

    // Game thread: the voice as the next Publish hands it over. Set the clip with SetClip.
    Voice& Edit(int index) { return pending.voices[static_cast<size_t>(index)]; }
    void SetClip(int index, std::shared_ptr<const AudioClip> clip);
    // A paused mix is silent and holds every voice where it is.
    void SetPaused(bool paused) { pending.paused = paused; }
    void Publish();
    // As last mixed: the frame the play with this start value has reached (false before its first mix),
    // and the start value of the last play that ended.
    bool Position(int index, uint32_t start, double& frame) const;
    uint32_t Ended(int index) const { return ended[static_cast<size_t>(index)].load(std::memory_order_acquire); }
    uint64_t FramesMixed() const { return framesMixed.load(std::memory_order_relaxed); }

    // Audio thread (the game thread for a device on the game clock): writes frames stereo frames.
    void Mix(float* out, int frames);

private:
    struct Table {
        std::array<Voice, kMaxVoices> voices{};
        bool paused = false;
    };
    using Pins = std::array<std::shared_ptr<const AudioClip>, kMaxVoices>;
    // Audio-thread state of a voice.
    struct Playhead {
        uint32_t start = 0;
        double frame = 0.0;
        float gain = 0.0f;
        bool ended = false;
    };
    static constexpr int kFresh = 4;

    void MixVoice(const Voice& voice, Playhead& head, float* out, int frames) const;

    Table pending;
    Pins pendingPins;
    std::array<Table, 3> tables;
    std::array<Pins, 3> pins;
    int back = 0;
    int front = 1;
    // The table between the two sides, with kFresh set while the audio thread has not taken it.
    std::atomic<int> middle{2};
    std::array<Playhead, kMaxVoices> heads{};
    std::array<std::atomic<double>, kMaxVoices> positions{};
    std::array<std::atomic<uint32_t>, kMaxVoices> positionStarts{};
    std::array<std::atomic<uint32_t>, kMaxVoices> ended{};
    std::atomic<uint64_t> framesMixed{0};
    static_assert(std::atomic<double>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
};

} // namespace Engine
