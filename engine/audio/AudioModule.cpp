/*
 * Lends the mixer's fixed set of voices to sources and runs the audio pass of each frame. A voice
 * index is a slot in owners, held from Play until Stop or until Render finds the play over. Render
 * needs its order: group volumes move before sources read them, and the table is published before
 * the device advances and may mix it.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

AudioModule* current = nullptr;

} // namespace

AudioModule::AudioModule(AudioOutput kind) {
    AudioListener::Reset();
    if (kind == AudioOutput::Device) {
        std::string error;
        output = SdlAudioDevice::Open(sampleMixer, error);
        if (!output) Debug::Log("No audio device (" + error + "): sound goes to the null device");
    }
    if (!output) {
        auto null = std::make_unique<NullAudioDevice>(sampleMixer);
        nullOutput = null.get();
        output = std::move(null);
    }
    current = this;
}

AudioModule::~AudioModule() {
    // The device goes first, so nothing pulls from the mixer during teardown. Voice -1 then keeps
    // a surviving source's Stop from calling into this module.
    output.reset();
    for (AudioSource* source : owners)
        if (source) source->voice = -1;
    if (current == this) current = nullptr;
}

AudioModule* AudioModule::Current() { return current; }

int AudioModule::VoicesInUse() const {
    return static_cast<int>(std::ranges::count_if(owners, [](const AudioSource* s) { return s != nullptr; }));
}

int AudioModule::AcquireVoice(AudioSource* source) {
    auto free = std::ranges::find(owners, nullptr);
    if (free == owners.end()) return -1;
    *free = source;
    return static_cast<int>(free - owners.begin());
}

void AudioModule::ReleaseVoice(int voice) {
    owners[static_cast<size_t>(voice)] = nullptr;
    sampleMixer.SetClip(voice, nullptr);
}

void AudioModule::Render() {
    groups.Update(Time::unscaledDeltaTime());
    const float listener = AudioListener::volume();
    // A finished source clears its own slot inside this loop; owners has a fixed size, so the
    // iteration is not disturbed.
    for (AudioSource* source : owners)
        if (source) source->SyncVoice(listener);
    sampleMixer.SetPaused(AudioListener::pause());
    sampleMixer.Publish();
    output->Advance(Time::unscaledDeltaTime());
}

} // namespace Engine
