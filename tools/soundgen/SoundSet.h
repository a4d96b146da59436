#pragma once

#include "tools/soundgen/Buffer.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarvo::Velorun::SoundGen {

// A mixer group the game routes sounds to, and the volume its sounds play at.
struct SoundGroup {
    std::string name;
    std::string parent; // empty for the master
    float volume;
};

// One sound the game ships: its path under Sounds/ (no extension), its group and how it is made.
struct SoundSpec {
    std::string path;
    std::string group;
    int sampleRate;
    bool loop;
    std::function<Buffer(int sampleRate)> make;
};

// The groups, master first, each after its parent.
const std::vector<SoundGroup>& AllGroups();
// Every sound, in the order the tool writes and lists them.
const std::vector<SoundSpec>& AllSounds();

// The finished sound: without offset, a one-shot faded out at its very end, and every sound peaking
// at the same level below full scale, so none clips and the groups' volumes set the balance.
Buffer Render(const SoundSpec& spec);

} // namespace Tarvo::Velorun::SoundGen
