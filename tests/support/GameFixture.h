#pragma once

#include "engine/prefs/PlayerPrefs.h"
#include "src/core/SingletonRegistry.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace TestSupport {

// A headless engine with a private data folder and quiet, captured logs; every game singleton is
// dropped afterwards.
class GameFixture : public HeadlessEngine {
protected:
    void SetUp() override {
        static int counter = 0;
        dataDir = std::filesystem::path(::testing::TempDir()) /
                  ("velorun_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(dataDir);
        Engine::PlayerPrefs::ResetForTests();
        Engine::PlayerPrefs::SetDataDirectory(dataDir.string());
        log = std::make_unique<LogCapture>();
        HeadlessEngine::SetUp();
    }
    void TearDown() override {
        HeadlessEngine::TearDown();
        Tarvo::SingletonRegistry::ResetAllForTests();
        Engine::PlayerPrefs::ResetForTests();
        log.reset();
        std::filesystem::remove_all(dataDir);
    }
    // Drops what is in memory, as a restart of the game would, keeping what was saved.
    void Restart() {
        Tarvo::SingletonRegistry::ResetAllForTests();
        Engine::PlayerPrefs::ResetForTests();
        Engine::PlayerPrefs::SetDataDirectory(dataDir.string());
    }

    std::filesystem::path dataDir;
    std::unique_ptr<LogCapture> log;
};

} // namespace TestSupport
