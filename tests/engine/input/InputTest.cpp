/*
 * Feeds scripted pointer and key events through the engine loop and checks the state that Input
 * reports. The fixture adds the scripted module to the loop, so a Press, Release or SetKey made
 * between frames shows up in the next frame that runs. Began, ended, down and up are edges that
 * last one frame, while held persists.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/HeadlessEngine.h"

#include <SDL_keycode.h>

#include <string>
#include <vector>

namespace {

class ScriptedFinger : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        loop->AddModule(&finger);
    }
    // Runs one frame and flattens the pointer state to text such as \"held began\", so a whole
    // sequence can be compared at once.
    std::string Frame() {
        RunFrames(1);
        return std::string(Engine::Input::PointerHeld() ? "held" : "-") + (Engine::Input::PointerBegan() ? " began" : "") +
               (Engine::Input::PointerEnded() ? " ended" : "");
    }
    Engine::ScriptedInput finger;
};

TEST_F(ScriptedFinger, BeganAndEndedLastExactlyOneFrame) {
    std::vector<std::string> frames;
    frames.push_back(Frame());
    finger.Press({100, 200});
    frames.push_back(Frame());
    finger.MoveTo({140, 200});
    frames.push_back(Frame());
    finger.Release();
    frames.push_back(Frame());
    frames.push_back(Frame());
    EXPECT_EQ(frames, (std::vector<std::string>{"-", "held began", "held", "- ended", "-"}));
    EXPECT_EQ(Engine::Input::PointerPosition(), Engine::Vector2(140, 200));
}

TEST_F(ScriptedFinger, KeysReportDownAndUpOnce) {
    finger.SetKey(SDLK_SPACE, true);
    RunFrames(1);
    EXPECT_TRUE(Engine::Input::GetKeyDown(SDLK_SPACE));
    RunFrames(1);
    EXPECT_TRUE(Engine::Input::GetKey(SDLK_SPACE));
    EXPECT_FALSE(Engine::Input::GetKeyDown(SDLK_SPACE));
    finger.SetKey(SDLK_SPACE, false);
    RunFrames(1);
    EXPECT_TRUE(Engine::Input::GetKeyUp(SDLK_SPACE));
    EXPECT_FALSE(Engine::Input::GetKey(SDLK_SPACE));
}

TEST_F(ScriptedFinger, AScriptSteersFrameByFrame) {
    // Frame numbers start at 1: the press lands in the second of the five frames, and the last
    // move, with frame 5, leaves x at 5.
    finger.SetScript([](Engine::ScriptedInput& input, int frame) {
        if (frame == 2) input.Press({0, 0});
        if (frame > 2) input.MoveTo({float(frame), 0});
    });
    RunFrames(5);
    EXPECT_TRUE(Engine::Input::PointerHeld());
    EXPECT_EQ(Engine::Input::PointerPosition().x, 5.0f);
}

} // namespace
