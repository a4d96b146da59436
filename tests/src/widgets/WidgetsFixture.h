#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "tests/support/GameFixture.h"

#include <cmath>
#include <string>

namespace WidgetsTest {

// A full-screen canvas on the headless screen, a scripted finger and the interface module routing it.
class WidgetsFixture : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        loop->AddModule(&finger);
        loop->AddModule(&ui);
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    }

    // A touchable 200 x 200 square centred at `centre` (screen pixels, the canvas maps them one to one).
    Engine::RectTransform* Square(const std::string& name, Engine::Vector2 centre) {
        auto* rt = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        rt->SetParent(canvas->rectTransform(), false);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta({200, 200});
        rt->SetAnchoredPosition(centre);
        rt->gameObject()->AddComponent<Engine::Image>();
        return rt;
    }

    void Press(Engine::Vector2 at) {
        finger.Press(at);
        RunFrames(1);
    }
    void Release() {
        finger.Release();
        RunFrames(1);
    }
    void Tap(Engine::Vector2 at) {
        Press(at);
        Release();
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameDelta))); }

    // Outlive the loop that points at them.
    Engine::ScriptedInput finger;
    Engine::UIModule ui;
    Engine::Canvas* canvas = nullptr;
};

} // namespace WidgetsTest
