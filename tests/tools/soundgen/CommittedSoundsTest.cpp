#include "tools/soundgen/SoundFiles.h"
#include "tools/soundgen/SoundSet.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace Tarvo::Velorun::SoundGen;

const std::filesystem::path kResources = VELORUN_SOURCE_RESOURCES;
const std::filesystem::path kFolder = kResources / SoundsFolder;

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

uint32_t Read(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// A WAV file read the way a loader would, independently of the writer; empty samples when invalid.
struct Wav {
    std::string error = {};
    uint32_t sampleRate = 0;
    std::vector<float> samples;
};

Wav Invalid(const char* reason) {
    Wav wav;
    wav.error = reason;
    return wav;
}

Wav Parse(const std::string& bytes) {
    Wav wav;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return Invalid("not a RIFF WAVE file");
    if (Read(bytes, 4, 4) != bytes.size() - 8) return Invalid("RIFF size does not match the file");
    if (bytes.compare(12, 4, "fmt ") != 0 || Read(bytes, 16, 4) != 16) return Invalid("no 16-byte format chunk");
    if (Read(bytes, 20, 2) != 1 || Read(bytes, 22, 2) != 1 || Read(bytes, 34, 2) != 16) return Invalid("not 16-bit PCM mono");
    wav.sampleRate = Read(bytes, 24, 4);
    if (Read(bytes, 28, 4) != wav.sampleRate * 2 || Read(bytes, 32, 2) != 2) return Invalid("byte rate or block align wrong");
    if (bytes.compare(36, 4, "data") != 0 || Read(bytes, 40, 4) != bytes.size() - 44) return Invalid("data chunk size wrong");
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        wav.samples.push_back(static_cast<float>(static_cast<int16_t>(Read(bytes, i, 2))) / 32768.0f);
    return wav;
}

// The generator runs once for all the checks below.
const std::map<std::string, std::string>& Generated() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> out;
        for (const SoundSpec& spec : AllSounds()) out[spec.path] = EncodeWav(Render(spec));
        return out;
    }();
    return files;
}

// The shipped files are what the generator writes today: a hand-edited file, or a change to the code
// without running `soundgen`, fails here.
TEST(SoundGenCommitted, ShippedFilesMatchTheGenerator) {
    for (const auto& [path, bytes] : Generated()) {
        const std::string shipped = ReadBytes(kFolder / (path + ClipExtension));
        ASSERT_FALSE(shipped.empty()) << path << " is missing; run soundgen";
        EXPECT_TRUE(shipped == bytes) << path << " differs from what soundgen writes; run soundgen";
    }
    EXPECT_EQ(ReadBytes(kFolder / "SoundParams.json"), SoundParamsDocument()) << "run soundgen";
    EXPECT_EQ(ReadBytes(kFolder / "AudioMixer.json"), AudioMixerDocument()) << "run soundgen";
}

// A sound dropped or renamed in the code must not leave its old file behind.
TEST(SoundGenCommitted, FolderHoldsOnlyTheSet) {
    std::set<std::string> expected = {"SoundParams.json", "AudioMixer.json"};
    for (const SoundSpec& spec : AllSounds()) expected.insert(spec.path + ClipExtension);
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kFolder))
        if (!entry.is_directory()) found.insert(entry.path().lexically_relative(kFolder).generic_string());
    EXPECT_EQ(found, expected);
}

TEST(SoundGenCommitted, EveryFileIsValidWavWithoutClippingOrOffset) {
    size_t total = 0;
    for (const SoundSpec& spec : AllSounds()) {
        const std::string& bytes = Generated().at(spec.path);
        total += bytes.size();
        const Wav wav = Parse(bytes);
        ASSERT_TRUE(wav.error.empty()) << spec.path << ": " << wav.error;
        EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << spec.path;
        ASSERT_GT(wav.samples.size(), wav.sampleRate / 20) << spec.path << " is too short to hear";
        double sum = 0.0;
        float peak = 0.0f;
        for (float s : wav.samples) {
            sum += s;
            peak = std::max(peak, std::fabs(s));
        }
        // Full scale would mean clipped (or non-finite) samples; a sound well below it is a lost level.
        EXPECT_LT(peak, 0.95f) << spec.path;
        EXPECT_GT(peak, 0.5f) << spec.path;
        EXPECT_LT(std::fabs(sum / wav.samples.size()), 0.005) << spec.path << " has an offset";
        if (!spec.loop) {
            // A one-shot starts and ends at rest, or it clicks when it starts or is cut.
            EXPECT_LT(std::fabs(wav.samples.front()), 0.01f) << spec.path;
            EXPECT_LT(std::fabs(wav.samples.back()), 0.01f) << spec.path;
        }
    }
    EXPECT_LT(total, 5u * 1024 * 1024) << "the shipped sounds should stay small";
}

// A loop's last sample runs into its first: that step must be no bigger than the steps inside the
// sound, or every repeat clicks.
TEST(SoundGenCommitted, LoopsJoinWithoutAClick) {
    int loops = 0;
    for (const SoundSpec& spec : AllSounds()) {
        if (!spec.loop) continue;
        ++loops;
        const std::vector<float> samples = Parse(Generated().at(spec.path)).samples;
        std::vector<float> steps;
        for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::fabs(samples[i] - samples[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float typical = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(samples.front() - samples.back()), typical) << spec.path;
    }
    EXPECT_EQ(loops, 4) << "two engine layers and two music themes";
}

// The engine layer's strongest low tone is its firing rate: the pitch the game raises with speed.
TEST(SoundGenCommitted, EngineLayersSoundAtTheirFiringRate) {
    const struct {
        const char* path;
        double firingHz;
    } cases[] = {{"Engine/engine_idle", 44.0}, {"Engine/engine_drive", 96.0}};
    for (const auto& c : cases) {
        const Wav wav = Parse(Generated().at(c.path));
        auto level = [&](double hz) {
            double re = 0.0, im = 0.0;
            for (size_t i = 0; i < wav.samples.size(); ++i) {
                const double phase = 6.283185307179586 * hz * static_cast<double>(i) / wav.sampleRate;
                re += wav.samples[i] * std::cos(phase);
                im += wav.samples[i] * std::sin(phase);
            }
            return std::hypot(re, im);
        };
        const double atFiring = level(c.firingHz);
        for (double off : {0.7, 0.85, 1.2, 1.5}) EXPECT_GT(atFiring, 3.0 * level(c.firingHz * off)) << c.path << " at " << off;
    }
}

nlohmann::json ReadJson(const std::filesystem::path& path) { return nlohmann::json::parse(ReadBytes(path), nullptr, false); }

// The game reads the sound parameters and mixer by name: every name must lead somewhere.
TEST(SoundGenCommitted, ParametersNameShippedSoundsGroupsAndSnapshots) {
    const nlohmann::json params = ReadJson(kFolder / "SoundParams.json");
    const nlohmann::json mixer = ReadJson(kFolder / "AudioMixer.json");
    ASSERT_TRUE(params.is_object());
    ASSERT_TRUE(mixer.is_object());
    std::set<std::string> groups, snapshots;
    for (const auto& group : mixer["groups"]) groups.insert(group.value("name", ""));
    for (const auto& snapshot : mixer["snapshots"]) {
        snapshots.insert(snapshot.value("name", ""));
        for (const auto& [group, volume] : snapshot["volumes"].items()) EXPECT_TRUE(groups.count(group)) << group;
    }
    for (const char* field : {"defaultSnapshot", "soundMutedSnapshot", "musicMutedShapshot", "soundAndMusicMutedSnapshot"})
        EXPECT_TRUE(snapshots.count(params.value(field, ""))) << field;
    // Each mute snapshot turns down exactly the branch its name says.
    const struct {
        const char* field;
        double sounds, music;
    } mutes[] = {{"defaultSnapshot", 1, 1}, {"soundMutedSnapshot", 0, 1}, {"musicMutedShapshot", 1, 0}, {"soundAndMusicMutedSnapshot", 0, 0}};
    for (const auto& mute : mutes)
        for (const auto& snapshot : mixer["snapshots"])
            if (snapshot.value("name", "") == params.value(mute.field, "")) {
                EXPECT_EQ(snapshot["volumes"].value("Sounds", -1.0), mute.sounds) << mute.field;
                EXPECT_EQ(snapshot["volumes"].value("Music", -1.0), mute.music) << mute.field;
            }
    EXPECT_TRUE(groups.count(params.value("defaultAudioMixerGroupForSounds", "")));
    EXPECT_GT(params.value("musicMixTime", 0.0), 0.0);

    std::map<std::string, std::string> groupOf;
    for (const auto& entry : params["audioMixersData"]) {
        const std::string group = entry.value("audioMixer", "");
        EXPECT_TRUE(groups.count(group)) << group;
        const double volume = entry.value("soundVolumeOverride", -1.0);
        EXPECT_TRUE(volume > 0.0 && volume <= 1.0) << group;
        for (const auto& path : entry["sounds"]) {
            EXPECT_TRUE(groupOf.emplace(path.get<std::string>(), group).second) << path << " is in two groups";
            EXPECT_TRUE(std::filesystem::exists(kFolder / (path.get<std::string>() + ClipExtension))) << path;
        }
    }
    // The music must leave through the music group, or muting effects would silence it too.
    const nlohmann::json global = ReadJson(kResources / "Parameters/GlobalGameParameters.json");
    for (const char* theme : {"MainMusicTheme", "RaceMusicTheme"}) EXPECT_EQ(groupOf[global.value(theme, "")], "Music") << theme;
}

} // namespace
