// One libFuzzer driver per target of FuzzTarget::All(); VELORUN_FUZZ_TARGET names it.
#include "fuzz/entries/FuzzTarget.h"

#include "engine/core/Debug.h"
#include "engine/loop/GameLoop.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

const Velorun::Fuzz::FuzzTarget* target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    target = Velorun::Fuzz::FuzzTarget::Find(VELORUN_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "unknown fuzz target %s\n", VELORUN_FUZZ_TARGET);
        std::abort();
    }
    // Millions of inputs are each reported by the game; only a crash or a broken property matters here.
    Engine::Debug::SetConsoleEcho(false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velorun_fuzz_" + std::string(target->name) + "_" + std::to_string(::getpid()));
    Engine::PlayerPrefs::SetDataDirectory(folder.string());
    // Level objects and the update layers live in the loop's world; it stays for the whole run.
    static std::unique_ptr<Engine::GameLoop> loop = std::make_unique<Engine::GameLoop>(Engine::GameLoopSettings{true, 0.02f});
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
