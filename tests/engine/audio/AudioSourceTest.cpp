/*
 * Plays sources through the null device and compares the recorded mix, the playback position and
 * the number of voices in use with values worked out by hand. One engine frame is 0.01 s or 480
 * sample frames, so a test steps time with RunFrames and knows exactly how much audio was mixed.
 * Many tones are 100 Hz, which fits one whole period into a frame and lets the last frame alone
 * show the true peak.
 */
#include "tests/engine/audio/AudioFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"

#include <fstream>

namespace {

using AudioSourceTest = TestSupport::AudioFixture;

// The ideal sine at a frame counted from the start of the recording, with phase zero at frame 0.
// It matches the mix only if the source started playing before the first frame ran.
float Expected(float frequency, float amplitude, int frame) {
    return amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * frame / Engine::AudioSettings::kSampleRate));
}

TEST_F(AudioSourceTest, TwoSourcesAtTheirVolumesAndPitchesAddUpToTheExpectedSamples) {
    // A mono tone at half volume and a stereo one a fifth up by pitch, at a quarter.
    Source(WriteSine("Low", 440.0f, 1.0f, 0.5f), 0.5f)->Play();
    // 300 Hz at pitch 1.5 sounds at 450 Hz. The level is 0.8 * 0.25 = 0.2 on the left, and 0.1 on
    // the right because the fixture writes the second channel at half level.
    Source(WriteSine("High", 300.0f, 1.0f, 0.8f, kRate, 2), 0.25f, 1.5f)->Play();
    RunFrames(20);

    const auto mix = audio->nullDevice()->recorded();
    ASSERT_EQ(mix.size(), 20u * 480u * 2u);
    // The mono tone appears in both channels at 0.5 * 0.5 = 0.25, so each side is that tone plus
    // its own side of the stereo one.
    for (int f = 0; f < 20 * 480; ++f) {
        const float low = Expected(440.0f, 0.25f, f);
        // Linear interpolation between samples and 16-bit files leave a small error.
        ASSERT_NEAR(mix[2 * f], low + Expected(450.0f, 0.2f, f), 2e-3f) << "left, frame " << f;
        ASSERT_NEAR(mix[2 * f + 1], low + Expected(450.0f, 0.1f, f), 2e-3f) << "right, frame " << f;
    }
}

TEST_F(AudioSourceTest, PitchSetsHowLongAOneShotPlays) {
    struct Case {
        float pitch;
        int playingAfterFrames, stoppedAfterFrames;
    };
    // The clip lasts 0.4 s, so it ends after 40 frames at pitch 1, 20 at pitch 2 and 80 at pitch
    // 0.5. Each case looks two frames before and two frames after that point.
    for (const Case& c : {Case{1.0f, 38, 42}, Case{2.0f, 18, 22}, Case{0.5f, 78, 82}}) {
        Engine::AudioSource* source = Source(WriteSine("Shot", 200.0f, 0.4f), 1.0f, c.pitch);
        source->Play();
        RunFrames(c.playingAfterFrames);
        EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch;
        // The position is in clip seconds, not real ones: 18 frames at pitch 2 are 0.36 s into the
        // clip. The slack is a little over one frame's advance.
        EXPECT_NEAR(source->time(), c.playingAfterFrames * 0.01f * c.pitch, 0.011f * c.pitch) << "pitch " << c.pitch;
        RunFrames(c.stoppedAfterFrames - c.playingAfterFrames);
        EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(audio->VoicesInUse(), 0) << "a finished one-shot gives its voice back";
        EXPECT_EQ(LastPeak(), 0.0f);
    }
}

TEST_F(AudioSourceTest, GroupsAndTheListenerScaleWhatTheyCarry) {
    struct Case {
        float master, sound, listener, heard;
    };
    const std::string clip = WriteSine("Tone", 100.0f, 1.0f, 0.8f);
    auto sound = audio->mixer().AddGroup("Master/Sound");
    // The heard level is the tone's 0.8 times master, group and listener volume, for example 0.8 *
    // 0.5 * 0.5 = 0.2.
    for (const Case& c : {Case{1.0f, 1.0f, 1.0f, 0.8f}, Case{0.5f, 1.0f, 1.0f, 0.4f}, Case{0.5f, 0.5f, 1.0f, 0.2f},
                          Case{1.0f, 0.0f, 1.0f, 0.0f}, Case{1.0f, 1.0f, 0.25f, 0.2f}}) {
        audio->mixer().master()->SetVolume(c.master);
        sound->SetVolume(c.sound);
        Engine::AudioListener::SetVolume(c.listener);
        Engine::AudioSource* source = Source(clip, 1.0f, 1.0f, true);
        source->SetOutputAudioMixerGroup(sound);
        source->Play();
        // 100 Hz: a whole period in every 10 ms frame.
        RunFrames(2);
        EXPECT_NEAR(LastPeak(), c.heard, 2e-3f) << c.master << " " << c.sound << " " << c.listener;
        // Each case plays a new looping source, so the old one has to stop or it would add to the
        // next case's peak.
        source->Stop();
    }
}

TEST_F(AudioSourceTest, ASnapshotTransitionReachesItsVolumesAtTheStatedTime) {
    Engine::AudioMixer& mixer = audio->mixer();
    auto sound = mixer.AddGroup("Master/Sound");
    auto music = mixer.AddGroup("Master/Music");
    Engine::AudioMixerSnapshot* muted = mixer.AddSnapshot("SoundMuted", {{"Master/Sound", 0.0f}, {"Master/Music", 1.0f}});
    Engine::AudioMixerSnapshot* normal = mixer.AddSnapshot("Default", {{"Master/Sound", 1.0f}});
    Engine::AudioSource* effect = Source(WriteSine("Effect", 100.0f, 2.0f, 0.5f), 1.0f, 1.0f, true);
    effect->SetOutputAudioMixerGroup(sound);
    effect->Play();
    Engine::AudioSource* theme = Source(WriteSine("Theme", 100.0f, 2.0f, 0.3f), 1.0f, 1.0f, true);
    theme->SetOutputAudioMixerGroup(music);
    theme->Play();

    muted->TransitionTo(0.5f);
    // The 0.5 s transition takes 50 frames: halfway at 25, still above zero at 49, and exactly
    // zero at 50.
    RunFrames(25);
    EXPECT_NEAR(sound->volume(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    RunFrames(24);
    EXPECT_GT(sound->volume(), 0.0f);
    RunFrames(1);
    EXPECT_EQ(sound->volume(), 0.0f);
    EXPECT_EQ(mixer.currentSnapshot(), muted);
    RunFrames(2);
    // Both tones are in phase, so with the effect still audible the peak would go as high as 0.8.
    EXPECT_NEAR(LastPeak(), 0.3f, 2e-3f) << "only the music is heard";

    // Back halfway, then at once: a transition starts from where the last one got to.
    normal->TransitionTo(1.0f);
    RunFrames(50);
    EXPECT_NEAR(sound->volume(), 0.5f, 1e-4f);
    // A transition of zero length takes effect inside the call, without a frame being run.
    muted->TransitionTo(0.0f);
    EXPECT_EQ(sound->volume(), 0.0f);
    EXPECT_EQ(mixer.FindSnapshot("Missing"), nullptr);
    // The one error comes from looking up the unknown snapshot.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(AudioSourceTest, AMissingOrBrokenClipLogsOnceAndPlaysNothing) {
    std::ofstream(root / "Sounds" / "Garbage.wav") << "not a wave file";
    std::ofstream(root / "Sounds" / "Garbage2.ogg") << "OggS but not really";
    // A real WAV file, but with three channels, so it is refused for its layout and not for its
    // contents.
    WriteSine("Surround", 100.0f, 0.1f, 0.5f, kRate, 3);
    for (const char* path : {"Sounds/Missing", "Sounds/Garbage", "Sounds/Garbage2", "Sounds/Surround", "../Outside"}) {
        // Cleared for each path so that the count and the message below belong to this load alone.
        log.errors.clear();
        Engine::AudioSource* source = Source(path);
        EXPECT_EQ(source->clip(), nullptr) << path;
        ASSERT_EQ(log.errors.size(), 1u) << path;
        EXPECT_NE(log.errors[0].find(path), std::string::npos) << log.errors[0];
        source->Play();
        EXPECT_FALSE(source->isPlaying());
        RunFrames(2);
        EXPECT_EQ(LastPeak(), 0.0f) << path;
    }
}

TEST_F(AudioSourceTest, PauseHoldsStopSilencesAndLoopGoesRound) {
    Engine::AudioSource* source = Source(WriteSine("Loop", 100.0f, 0.1f, 0.5f), 1.0f, 1.0f, true);
    source->Play();
    RunFrames(35);
    EXPECT_TRUE(source->isPlaying()) << "a loop goes on past its end";
    // 35 frames are 0.35 s, which is three rounds of the 0.1 s clip plus 0.05 s.
    EXPECT_NEAR(source->time(), 0.05f, 1e-4f);
    EXPECT_NEAR(LastPeak(), 0.5f, 2e-3f);

    source->Pause();
    RunFrames(10);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_NEAR(source->time(), 0.05f, 1e-4f) << "paused where it was";
    EXPECT_EQ(LastPeak(), 0.0f);
    source->UnPause();
    RunFrames(2);
    // Two frames on from the held 0.05 s, so the ten paused frames did not count.
    EXPECT_NEAR(source->time(), 0.07f, 1e-4f);

    Engine::AudioListener::SetPause(true);
    RunFrames(5);
    EXPECT_NEAR(source->time(), 0.07f, 1e-4f) << "the listener's pause holds every source";
    EXPECT_EQ(LastPeak(), 0.0f);
    // The listener's pause is static and holds all sources, so it must be lifted before the checks
    // that follow.
    Engine::AudioListener::SetPause(false);

    source->SetTime(0.02f);
    RunFrames(1);
    EXPECT_NEAR(source->time(), 0.03f, 1e-4f);

    source->Stop();
    RunFrames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(LastPeak(), 0.0f);
    EXPECT_EQ(audio->VoicesInUse(), 0);

    // Disabling stops too, and so does destroying.
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    source->Play();
    // The source goes with its object, so from here on only the audio module may be asked, and the
    // voice must be free without another frame.
    Engine::DestroyImmediate(source->gameObject());
    EXPECT_EQ(audio->VoicesInUse(), 0);
}

TEST_F(AudioSourceTest, WhenEveryVoiceIsBusyAnotherPlayIsRefusedWithAWarning) {
    const std::string clip = WriteSine("Busy", 100.0f, 1.0f, 0.01f);
    // No frame runs in this test, so none of these voices can finish and free a place for the
    // extra source.
    for (int i = 0; i < Engine::SoftwareMixer::kMaxVoices; ++i) Source(clip)->Play();
    Engine::AudioSource* extra = Source(clip);
    extra->Play();
    EXPECT_FALSE(extra->isPlaying());
    EXPECT_TRUE(log.Contains("audio voices are busy"));
}

} // namespace
