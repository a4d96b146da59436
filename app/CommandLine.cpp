/*
 * Turns the argument list into a CommandLine in one pass, left to right, then checks the options
 * against each other. Small lambdas in ParseCommandLine fetch an option's value and convert it,
 * with ParseNumber doing the strict number check. The first problem stops the parse: it leaves its
 * reason in error and gives back nullopt, so a half-filled CommandLine never reaches the caller.
 * Combinations are checked only after the loop, which lets options come in any order. A repeated
 * option overwrites its earlier value.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace Velorun {
namespace {

// Accepts only text that is a number from its first character to its last. from_chars skips no
// leading blanks and takes no plus sign, so "12" passes while " 12", "+12", "12x" and "" fail, as
// does a value too large for T. A number below minimum has already been written to out when false
// is returned, so out must not be used after a failure.
template <class T>
bool ParseNumber(const std::string& text, T& out, T minimum) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= minimum;
}

} // namespace

const char* Usage() {
    // The adjacent literals join into one static string, so the caller has nothing to free. The
    // defaults quoted here are copies of those in CommandLine and of DefaultHeadlessFrames in
    // GameSession.cpp; change them together.
    return "Usage: velorun [options]\n"
           "  --headless         run without a window (also when no display is available)\n"
           "  --frames N         stop after N frames (headless runs default to 600); a race cut short exits 0\n"
           "  --data-dir DIR     keep the preference file prefs.json in DIR\n"
           "  --seed N           seed of the shared random generator (default 1)\n"
           "  --width N          window width in pixels (default 540)\n"
           "  --height N         window height in pixels (default 960)\n"
           "  --language zh|en   language of the texts (default zh, the publisher's setting)\n"
           "  --race LEVEL       go straight into a race on LEVEL (its name in the level list)\n"
           "  --autoplay         let the autopilot drive the player's car in the race\n"
           "  --levels N         with --autoplay: play N levels in a row through every screen, one JSON line each\n"
           "  --first-person     watch the race from the driver's seat\n"
           "  --screenshot FILE  write a PNG of the last frame to FILE (needs a window)\n"
           "  --screenshots DIR  with --levels and a window: a PNG of every screen the first time it is up\n"
           "  --save-loop N      print \"loaded B\" with the balance the start-up loaded, then raise it and save\n"
           "                     the profile N times in a row (\"saving B\", \"saved B\" each) and quit (kill tests)\n"
           "  --record-audio FILE  with --headless: write the run's whole sound mix to FILE (16-bit WAV)\n"
           "  --debug-menu       load the debug tools at start-up\n"
           "  --help             show this text\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            // Steps the loop index past the value, so the next turn starts at the following
            // option. The reference arg still names the option itself, which the error texts rely
            // on. Whatever follows is taken as the value, even if it begins with dashes:
            // "--data-dir --headless" names a folder.
            return &args[++i];
        };
        // ParseNumber deduces one type from both arguments, so minimum must have exactly the
        // field's type. That is why the unsigned seed is given 0u and the int fields a plain 0 or
        // 1.
        auto number = [&](auto& out, auto minimum) {
            const std::string* text = value();
            if (!text) return false;
            if (ParseNumber(*text, out, minimum)) return true;
            error = arg + " needs a number, got '" + *text + "'";
            return false;
        };
        auto text = [&](std::string& out) {
            const std::string* given = value();
            if (given) out = *given;
            return given != nullptr;
        };
        bool ok = true;
        if (arg == "--headless") line.headless = true;
        else if (arg == "--debug-menu") line.debugMenu = true;
        else if (arg == "--help" || arg == "-h") line.help = true;
        else if (arg == "--frames") ok = number(line.frames, 0);
        else if (arg == "--seed") ok = number(line.seed, 0u);
        else if (arg == "--width") ok = number(line.width, 1);
        else if (arg == "--height") ok = number(line.height, 1);
        else if (arg == "--autoplay") line.autoplay = true;
        else if (arg == "--levels") ok = number(line.levels, 1);
        else if (arg == "--first-person") line.firstPerson = true;
        else if (arg == "--save-loop") ok = number(line.saveLoop, 0);
        else if (arg == "--data-dir") ok = text(line.dataDir);
        else if (arg == "--race") ok = text(line.race);
        else if (arg == "--screenshot") ok = text(line.screenshot);
        else if (arg == "--screenshots") ok = text(line.screenshotsDir);
        else if (arg == "--record-audio") ok = text(line.recordAudio);
        else if (arg == "--language") {
            ok = text(line.language);
            // Runs only when a value was given, so the "needs a value" message is not overwritten.
            // An empty value is refused here too.
            if (ok && line.language != "zh" && line.language != "en") {
                error = "--language takes zh or en, got '" + line.language + "'";
                ok = false;
            }
        }
        else {
            error = "unknown option '" + arg + "'";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    // Frames is -1 when not given, so both a missing --frames and --frames 0 are refused. With
    // --frames 10, RunGame runs 9 frames, requests the picture and runs the tenth.
    if (!line.screenshot.empty() && line.frames <= 0) {
        error = "--screenshot needs --frames N: the picture is taken at frame N";
        return std::nullopt;
    }
    // --levels accepts nothing below 1, so 0 here means it was not given. Only the --headless flag
    // is known at this point; whether a window really opens is settled in RunGame.
    if (!line.screenshotsDir.empty() && (line.levels == 0 || line.headless)) {
        error = "--screenshots needs --levels N and a window";
        return std::nullopt;
    }
    if (!line.recordAudio.empty() && !line.headless) {
        error = "--record-audio needs --headless: a window plays its sound through the sound card";
        return std::nullopt;
    }
    if (line.levels > 0 && (!line.autoplay || !line.race.empty())) {
        error = "--levels needs --autoplay and no --race: the scripted player plays the game itself";
        return std::nullopt;
    }
    // Zero counts as a save loop, since it still reports the loaded balance; only the default -1
    // means none was asked for.
    if (line.saveLoop >= 0 && (line.levels > 0 || !line.race.empty())) {
        error = "--save-loop plays nothing: it takes neither --levels nor --race";
        return std::nullopt;
    }
    return line;
}

} // namespace Velorun
