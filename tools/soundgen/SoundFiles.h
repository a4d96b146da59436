#pragma once

#include "tools/soundgen/Buffer.h"

#include <filesystem>
#include <string>

namespace Tarvo::Velorun::SoundGen {

// Where the sounds live under resources/: a sound's resource path is this folder joined with its path.
inline const char* const SoundsFolder = "Sounds";
// The file a clip is stored in, after its path.
inline const char* const ClipExtension = ".wav";

// The sound as a 16-bit PCM mono WAV file; the same sound always gives the same bytes.
std::string EncodeWav(const Buffer& sound);

// The sound parameters asset "Sounds/SoundParams": fade curve and time, the four mute snapshots by
// name, the default group, and each group's volume and sounds.
std::string SoundParamsDocument();

// The mixer asset "Sounds/AudioMixer": the groups as a tree and the snapshots as volumes per group.
std::string AudioMixerDocument();

// Writes every sound and both documents under `resources`/Sounds. False, with the reason on standard
// error, when a file cannot be written.
bool WriteAllSounds(const std::filesystem::path& resources);

} // namespace Tarvo::Velorun::SoundGen
