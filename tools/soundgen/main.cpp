// Synthesises the game's sounds and music and writes them with the sound parameters.
// Usage: soundgen [resources-dir]
#include "tools/soundgen/SoundFiles.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::filesystem::path resources = VELORUN_SOURCE_RESOURCES;
    if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind("--", 0) == 0)) {
        std::cerr << "usage: soundgen [resources-dir]\n";
        return 2;
    }
    if (argc == 2) resources = argv[1];
    return Tarvo::Velorun::SoundGen::WriteAllSounds(resources) ? 0 : 1;
}
