/*
 * Renders the whole sound set and writes it to disk. WriteAllSounds takes each entry of AllSounds
 * through Render, EncodeWav and WriteFile, then writes two JSON documents: one assigns sounds to
 * mixer groups with their volumes, the other holds the group tree and its mute snapshots. Group
 * and snapshot names tie the two documents together.
 */
#include "tools/soundgen/SoundFiles.h"

#include "tools/soundgen/SoundSet.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>

namespace Tarvo::Velorun::SoundGen {

namespace {

// Appends the low `bytes` bytes of `value`, lowest first, as WAV requires whatever the machine's
// own byte order: 44100 in four bytes is 44 AC 00 00.
void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // This check also catches a failed open, since a write to an unopened stream leaves it bad; a
    // directory error only adds detail to the message.
    if (file.good()) return true;
    std::cerr << "soundgen: cannot write " << path.string() << (error ? ": " + error.message() : "") << "\n";
    return false;
}

nlohmann::ordered_json Key(float time, float value, float inTangent, float outTangent) {
    return {{"time", time}, {"value", value}, {"inTangent", inTangent}, {"outTangent", outTangent}};
}

} // namespace

std::string EncodeWav(const Buffer& sound) {
    constexpr uint32_t BytesPerSample = 2;
    const uint32_t dataBytes = static_cast<uint32_t>(sound.Size()) * BytesPerSample;
    const uint32_t rate = static_cast<uint32_t>(sound.SampleRate());
    std::string out = "RIFF";
    // The RIFF size leaves out the first 8 bytes, so it is the 44-byte header less 8, plus the
    // data: one second at 44100 Hz gives 88236.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);              // format chunk size
    Put(out, 1, 2);               // PCM
    Put(out, 1, 2);               // mono
    Put(out, rate, 4);
    Put(out, rate * BytesPerSample, 4);
    Put(out, BytesPerSample, 2);  // block align
    Put(out, 16, 2);              // bits per sample
    out += "data";
    Put(out, dataBytes, 4);
    for (float s : sound.Samples()) {
        // Peaks beyond full scale are held at the limit, where a plain cut to 16 bits could wrap
        // them to the opposite sign.
        const long value = std::clamp(std::lround(s * 32767.0f), -32768L, 32767L);
        // Negative values keep their two's complement pattern, of which Put takes the low two
        // bytes: -1 becomes FF FF.
        Put(out, static_cast<uint32_t>(static_cast<int32_t>(value)), 2);
    }
    return out;
}

std::string SoundParamsDocument() {
    nlohmann::ordered_json document;
    document["musicMixTime"] = 1.5;
    // Eases in and out, so a cross-fade neither dips nor jumps.
    document["fadeInCurve"] = {{"keys", {Key(0, 0, 0, 0), Key(1, 1, 0, 0)}}};
    document["defaultSnapshot"] = "Default";
    document["soundMutedSnapshot"] = "SoundMuted";
    document["musicMutedShapshot"] = "MusicMuted";
    document["soundAndMusicMutedSnapshot"] = "SoundAndMusicMuted";
    document["defaultAudioMixerGroupForSounds"] = "Sounds";
    nlohmann::ordered_json maps = nlohmann::ordered_json::array();
    for (const SoundGroup& group : AllGroups()) {
        nlohmann::ordered_json paths = nlohmann::ordered_json::array();
        for (const SoundSpec& sound : AllSounds())
            if (sound.group == group.name) paths.push_back(sound.path);
        // Groups that hold no sounds directly are left out here, though AudioMixerDocument still
        // lists them so the tree stays whole.
        if (paths.empty()) continue;
        maps.push_back({{"audioMixer", group.name}, {"soundVolumeOverride", group.volume}, {"sounds", paths}});
    }
    document["audioMixersData"] = maps;
    return document.dump(2) + "\n";
}

std::string AudioMixerDocument() {
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    for (const SoundGroup& group : AllGroups()) groups.push_back({{"name", group.name}, {"parent", group.parent}});
    // Muting turns a branch of the tree down; the groups under it follow.
    auto snapshot = [](const char* name, float sounds, float music) {
        return nlohmann::ordered_json{{"name", name}, {"volumes", {{"Sounds", sounds}, {"Music", music}}}};
    };
    nlohmann::ordered_json document;
    document["groups"] = groups;
    // SoundParamsDocument refers to these four names, so a rename must be made in both places.
    document["snapshots"] = {snapshot("Default", 1, 1), snapshot("SoundMuted", 0, 1), snapshot("MusicMuted", 1, 0),
                             snapshot("SoundAndMusicMuted", 0, 0)};
    return document.dump(2) + "\n";
}

bool WriteAllSounds(const std::filesystem::path& resources) {
    const std::filesystem::path folder = resources / SoundsFolder;
    bool ok = true;
    size_t total = 0;
    for (const SoundSpec& spec : AllSounds()) {
        const Buffer sound = Render(spec);
        const std::string wav = EncodeWav(sound);
        // WriteFile stands before `&& ok` so that it still runs after an earlier failure: one bad
        // file doesn't stop the rest, and the result is true only if no write reported a failure.
        ok = WriteFile(folder / (spec.path + ClipExtension), wav) && ok;
        total += wav.size();
        std::cout << spec.path << ": " << static_cast<double>(sound.Size()) / sound.SampleRate() << " s at " << sound.SampleRate() << " Hz"
                  << (spec.loop ? ", loop" : "") << ", " << wav.size() << " bytes\n";
    }
    ok = WriteFile(folder / "SoundParams.json", SoundParamsDocument()) && ok;
    ok = WriteFile(folder / "AudioMixer.json", AudioMixerDocument()) && ok;
    std::cout << AllSounds().size() << " sounds, " << total << " bytes in " << folder.string() << "\n";
    return ok;
}

} // namespace Tarvo::Velorun::SoundGen
