#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velorun {

struct CommandLine {
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    unsigned seed = 1;
    bool debugMenu = false;
    int width = 540;
    int height = 960;
    bool help = false;
    // Content name of the level to race straight away; empty for the normal start.
    std::string race;
    bool autoplay = false;
    // Levels the scripted player plays in a row (with --autoplay); 0 for none.
    int levels = 0;
    // The race is watched from the driver's seat instead of from behind the car.
    bool firstPerson = false;
    // PNG written at the last frame of a windowed run.
    std::string screenshot;
    // With --levels and a window: a PNG of every screen the first time it is up, in this folder.
    std::string screenshotsDir;
    // With --headless: the whole mix of the run as a 16-bit WAV file.
    std::string recordAudio;
    // "zh" or "en"; empty keeps the publisher SDK's language.
    std::string language;
    // With --save-loop: saves of the profile in a row, each with a new balance, instead of playing (a kill
    // test's driver); 0 only reports the balance the start-up loaded; -1 for no save loop.
    int saveLoop = -1;
};

// Null with the reason in error when an argument is unknown or malformed.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* Usage();

} // namespace Velorun
