#pragma once

#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessEngine.h"

#include <string>
#include <vector>

namespace TweenTests {

using Journal = std::vector<std::string>;

// Frames of an eighth of a second: every time the tests name is a whole number of frames, exactly.
class TweenFixture : public TestSupport::HeadlessEngine {
protected:
    TweenFixture() { frameDelta = 0.125f; }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / frameDelta + 0.5f)); }

    // A linear tween of `value` from its current value to `end`.
    Engine::Tweener<float> Move(float& value, float end, float duration) {
        return Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Engine::Ease::Linear);
    }
};

} // namespace TweenTests
