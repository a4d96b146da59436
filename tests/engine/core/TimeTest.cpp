/*
 * Checks how the static clock turns a raw frame length into delta times, resetting it before and
 * after because its state is shared.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

TEST(Time, FrameDeltaIsCappedThenScaled) {
    Engine::Time::Reset();
    Engine::Time::SetTimeScale(0.5f);
    Engine::Time::BeginFrame(1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::unscaledDeltaTime(), 1.0f);
    // The 1 s frame is capped to 1/3 s and then halved to 1/6 s, while the unscaled value keeps
    // the full second.
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), 0.5f / 3.0f);
    Engine::Time::BeginFixedStep();
    // Inside a fixed step the delta is the step length, unaffected by the 0.5 time scale.
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), 0.02f);
    Engine::Time::EndFixedStep();
    Engine::Time::Reset();
}

} // namespace
