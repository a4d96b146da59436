#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Every sound the game ships loads through the engine's own clip loader, at a length it can play.
TEST(ShippedSounds, EveryClipLoadsThroughTheEngine) {
    const std::filesystem::path folder = Engine::Resources::Root() / "Sounds";
    int clips = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        std::string path = std::filesystem::relative(entry.path(), Engine::Resources::Root()).replace_extension().generic_string();
        SCOPED_TRACE(path);
        const auto clip = Engine::AudioClip::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.01f);
        EXPECT_LT(clip->length(), 60.0f);
        ++clips;
    }
    EXPECT_GT(clips, 20);
}

} // namespace
