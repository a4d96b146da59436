/*
 * Checks how audio clips get from WAV files or sample arrays to interleaved samples at the mixer's
 * rate, and how a recorded mix gets back out to a file. The tests write sine waves through the
 * fixture, load them and measure the result with two helpers: sign changes give the pitch, the
 * loudest sample gives the level. Refused input must give null or false and leave one logged error
 * for each refusal.
 */
#include "tests/engine/audio/AudioFixture.h"

#include <fstream>

namespace {

using AudioClipTest = TestSupport::AudioFixture;

// Every change of sign along one channel.
int ZeroCrossings(std::span<const float> samples, int channels, int channel) {
    int crossings = 0;
    // Starts at the channel's second frame, so there is a sample one frame back to compare with.
    // Zero counts as positive.
    for (size_t i = static_cast<size_t>(channels + channel); i < samples.size(); i += static_cast<size_t>(channels))
        if ((samples[i] >= 0.0f) != (samples[i - static_cast<size_t>(channels)] >= 0.0f)) ++crossings;
    return crossings;
}

float Peak(std::span<const float> samples, int channels, int channel) {
    float peak = 0.0f;
    for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += static_cast<size_t>(channels)) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST_F(AudioClipTest, WavFilesOfEveryDepthLayoutAndRateLoadAtTheMixersRate) {
    struct Case {
        int bits, channels, rate;
    };
    for (const Case& c : {Case{16, 1, 48000}, Case{16, 2, 44100}, Case{8, 1, 22050}, Case{8, 2, 48000}, Case{16, 1, 11025}}) {
        // Each case gets its own file name because clips are cached by path; a reused name could
        // return the previous case's clip.
        const std::string name = "Tone" + std::to_string(c.bits) + "_" + std::to_string(c.channels) + "_" + std::to_string(c.rate);
        auto clip = Engine::AudioClip::Load(WriteSine(name, 200.0f, 0.25f, 0.5f, c.rate, c.channels, c.bits));
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->channels(), c.channels) << name;
        EXPECT_EQ(clip->frequency(), kRate);
        // Counted per channel: 0.25 s at 48000 Hz is 12000. The slack covers whole source frames:
        // at 11025 Hz the file holds 2756 frames, which stretch to about 11999.
        EXPECT_NEAR(clip->samples(), 12000, 8) << name;
        EXPECT_NEAR(clip->length(), 0.25f, 2e-4f) << name;
        // 8-bit steps are 1/127; a resampler may overshoot a little.
        EXPECT_NEAR(Peak(clip->sampleData(), c.channels, 0), 0.5f, 0.015f) << name;
        if (c.channels == 2) {
            EXPECT_NEAR(Peak(clip->sampleData(), 2, 1), 0.25f, 0.015f) << name;
        }
        // 200 Hz for 0.25 s is 50 periods with two sign changes each.
        EXPECT_NEAR(ZeroCrossings(clip->sampleData(), c.channels, 0), 100, 2) << name << ": the pitch survives conversion";
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AudioClipTest, ClipsMadeInMemoryAreConvertedAndBadLayoutsRefused) {
    const auto tone = Sine(200.0f, 0.5f, 0.5f, 24000);
    auto clip = Engine::AudioClip::Create("Made", tone, 1, 24000);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->samples(), 24000, 8);
    // Six channels and a rate of zero are each refused with null and one error, hence two errors
    // in all.
    EXPECT_EQ(Engine::AudioClip::Create("Six", tone, 6, 24000), nullptr);
    EXPECT_EQ(Engine::AudioClip::Create("Slow", tone, 1, 0), nullptr);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(AudioClipTest, LoadAllFindsEachClipOnceWhateverItsFormats) {
    std::filesystem::create_directories(root / "Sounds" / "Ui");
    WriteSine("Ui/Click", 300.0f, 0.05f);
    WriteSine("Ui/Coin", 600.0f, 0.05f);
    std::ofstream(root / "Sounds" / "Ui" / "Coin.ogg") << "a WAV of the same name comes first";
    std::ofstream(root / "Sounds" / "Ui" / "Notes.txt") << "not a clip";
    // Four files but two clips: the text file is skipped, and Coin.wav hides Coin.ogg.
    const auto clips = Engine::Resources::LoadAll<Engine::AudioClip>("Sounds/Ui");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "Click");
    EXPECT_EQ(clips[1]->name(), "Coin");
    EXPECT_EQ(Engine::AudioClip::Load("Sounds/Ui/Coin"), clips[1]) << "cached by path";
}

TEST_F(AudioClipTest, TheNullDeviceMixesOnTheGameClockAndWritesTheWholeMixAsWav) {
    Source(WriteSine("Tone", 250.0f, 1.0f, 0.6f), 0.5f)->Play();
    RunFrames(30);
    EXPECT_EQ(audio->nullDevice()->framesMixed(), 30 * 480) << "exactly the frames' seconds";
    const std::filesystem::path file = root / "mix.wav";
    ASSERT_TRUE(audio->nullDevice()->WriteRecording(file));

    const auto mix = audio->nullDevice()->recorded();
    // Copied under Sounds so that the recording can be loaded like any other resource.
    std::filesystem::copy_file(file, root / "Sounds" / "Mix.wav");
    auto back = Engine::AudioClip::Load("Sounds/Mix");
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->channels(), 2);
    ASSERT_EQ(back->sampleData().size(), mix.size());
    // The tolerance is just over one 16-bit step.
    for (size_t i = 0; i < mix.size(); ++i) ASSERT_NEAR(back->sampleData()[i], mix[i], 1.0f / 32000.0f) << i;
    EXPECT_NEAR(Peak(mix, 2, 0), 0.3f, 2e-3f);

    EXPECT_FALSE(audio->nullDevice()->WriteRecording(root / "no" / "such" / "folder.wav"));
    EXPECT_EQ(log.errors.size(), 1u);
}

} // namespace
