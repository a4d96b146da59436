#pragma once

#include "engine/loop/GameLoop.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>

namespace TestSupport {

// A fresh engine on the virtual clock for each test; everything it made is gone afterwards.
class HeadlessEngine : public ::testing::Test {
protected:
    void SetUp() override { loop = std::make_unique<Engine::GameLoop>(Engine::GameLoopSettings{true, frameDelta}); }
    void TearDown() override {
        loop.reset();
        Engine::Application::SetTargetFrameRate(-1);
    }
    void RunFrames(int frames) { loop->Run(frames); }

    float frameDelta = 0.01f;
    std::unique_ptr<Engine::GameLoop> loop;
};

} // namespace TestSupport
