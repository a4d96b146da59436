// The libFuzzer driver for every target of FuzzTarget::All(); the environment variable
// VELORUN_FUZZ_TARGET names the one to run, so the list of targets lives in one place.
#include "fuzz/entries/FuzzTarget.h"

#include "engine/core/Debug.h"
#include "engine/loop/GameLoop.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const Velorun::Fuzz::FuzzTarget* target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("VELORUN_FUZZ_TARGET");
    target = Velorun::Fuzz::FuzzTarget::Find(name ? name : "");
    if (!target) {
        std::fprintf(stderr, "unknown fuzz target '%s'; set VELORUN_FUZZ_TARGET to one of:", name ? name : "");
        for (const Velorun::Fuzz::FuzzTarget& known : Velorun::Fuzz::FuzzTarget::All()) std::fprintf(stderr, " %s", known.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    // Millions of inputs are each reported by the game; only a crash or a broken property matters here.
    Engine::Debug::SetConsoleEcho(false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velorun_fuzz_" + std::string(target->name) + "_" + std::to_string(::getpid()));
    Engine::PlayerPrefs::SetDataDirectory(folder.string());
    // Level objects and the update layers live in the loop's world. It stays for the whole run and is
    // never torn down: at exit the resource cache its destructor clears is already destroyed.
    static Engine::GameLoop* const loop = new Engine::GameLoop(Engine::GameLoopSettings{true, 0.02f});
    (void)loop;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", target->name, problem.c_str());
        std::abort();
    }
    return 0;
}
