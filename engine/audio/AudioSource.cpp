/*
 * Turns a source's settings into a voice of the current module, held only while something plays or
 * is paused. Play and SetTime go through Restart, which gives the play a new start value; the
 * mixer reports progress and ends under that value, so news of an earlier play is not taken for
 * this one. SyncVoice copies the settings over each frame, which is when a changed volume, pitch
 * or loop reaches the mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Debug.h"

#include <algorithm>

namespace Engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // Play hands the clip over only when it acquires a voice, so the old voice has to be given
    // back for the new clip to be heard.
    Stop();
    playing = std::move(value);
}

void AudioSource::SetVolume(float value) { level = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::SetPitch(float value) { rate = std::clamp(value, 0.0f, SoftwareMixer::kMaxPitch); }

void AudioSource::SetLoop(bool value) { looping = value; }

void AudioSource::Play() {
    if (!playing) return;
    // A voice index means something only to the module that issued it.
    if (voice >= 0 && module != AudioModule::Current()) Stop();
    if (voice < 0) {
        module = AudioModule::Current();
        if (!module) return;
        voice = module->AcquireVoice(this);
        if (voice < 0) {
            Debug::LogWarning("All " + std::to_string(SoftwareMixer::kMaxVoices) + " audio voices are busy: '" +
                              playing->name() + "' does not play");
            return;
        }
        module->voices().SetClip(voice, playing);
    }
    paused = false;
    Restart(0.0);
}

void AudioSource::Restart(double startFrame) {
    SoftwareMixer::Voice& v = module->voices().Edit(voice);
    // Raised before SyncVoice runs; otherwise replaying a finished clip would still read as ended
    // and lose its voice there.
    start = ++v.start;
    v.startFrame = startFrame;
    SyncVoice(AudioListener::volume());
}

void AudioSource::Stop() {
    if (voice < 0) return;
    module->ReleaseVoice(voice);
    voice = -1;
    paused = false;
}

void AudioSource::Pause() {
    if (voice < 0) return;
    paused = true;
    module->voices().Edit(voice).paused = true;
}

void AudioSource::UnPause() {
    if (voice < 0) return;
    paused = false;
    module->voices().Edit(voice).paused = false;
}

bool AudioSource::Ended() const { return module->voices().Ended(voice) == start; }

bool AudioSource::isPlaying() const { return voice >= 0 && !paused && !Ended(); }

float AudioSource::time() const {
    if (voice < 0 || Ended()) return 0.0f;
    // Position leaves frame alone until this play has been mixed, so the requested start stands in
    // until then.
    double frame = module->voices().Edit(voice).startFrame;
    module->voices().Position(voice, start, frame);
    return static_cast<float>(frame / AudioSettings::kSampleRate);
}

void AudioSource::SetTime(float seconds) {
    if (voice < 0) return;
    Restart(std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(playing->length())) * AudioSettings::kSampleRate);
}

void AudioSource::SyncVoice(float listenerVolume) {
    if (Ended()) {
        Stop();
        return;
    }
    SoftwareMixer::Voice& v = module->voices().Edit(voice);
    const AudioMixerGroup* output = group ? group.get() : module->mixer().master().get();
    // A source at 0.5 in a group at 0.8 under a Master at 0.5, with the listener at 1, gets 0.5 *
    // 0.4 * 1 = 0.2.
    v.gain = level * output->EffectiveVolume() * listenerVolume;
    v.pitch = rate;
    v.loop = looping;
    v.paused = paused;
}

} // namespace Engine
