#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessEngine.h"

#include <string>

namespace UiTest {

// A headless engine with helpers to build rect trees; the screen size is put back afterwards.
class UiFixture : public TestSupport::HeadlessEngine {
protected:
    void TearDown() override {
        Engine::Screen::SetSize(1080, 1920);
        HeadlessEngine::TearDown();
    }

    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent = nullptr) {
        auto* rt = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        if (parent) rt->SetParent(parent, false);
        return rt;
    }
    // A rect with the given anchors, pivot and size delta at an anchored position.
    static Engine::RectTransform* MakeRect(Engine::Transform* parent, Engine::Vector2 anchorMin,
                                           Engine::Vector2 anchorMax, Engine::Vector2 pivot,
                                           Engine::Vector2 sizeDelta, Engine::Vector2 anchored = {}) {
        auto* rt = MakeRect("rect", parent);
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchored);
        return rt;
    }
    static Engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        return Engine::GameObject::Create(name)->AddComponent<Engine::Canvas>();
    }
};

} // namespace UiTest
