#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/ui/UIController.h"
#include "tests/src/progression/ProgressionFixture.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace Tarvo::Velorun::Testing {

// The game's windows as their layouts build them on an unscaled full-screen canvas (canvas units are
// screen pixels), over progression data the test writes, with a scripted finger routed by the UI module.
class ScreensFixture : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // The windows' sprites and texts are the shipped ones.
        for (const char* folder : {"UI", "Localization"})
            std::filesystem::create_directory_symlink(previousRoot / folder, root / folder);
        loop->AddModule(&finger);
        loop->AddModule(&ui);
        auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        windowsLayer = Engine::GameObject::Create("Windows")->AddComponent<Engine::RectTransform>();
        windowsLayer->SetParent(canvas->rectTransform(), false);
        windowsLayer->SetAnchorMin({0, 0});
        windowsLayer->SetAnchorMax({1, 1});
        windowsLayer->SetSizeDelta({0, 0});
    }

    // Wakes the controller over the windows built so far, as the game canvas does.
    UI::UIController* MakeController() {
        auto* object = Engine::GameObject::Create("UIController");
        object->SetActive(false);
        controller = object->AddComponent<UI::UIController>();
        controller->SetWindowsLayer(windowsLayer);
        object->SetActive(true);
        return controller;
    }

    // The object of that name anywhere below `under`; null when there is none.
    static Engine::Transform* FindBelow(Engine::Transform* under, const std::string& name) {
        for (int i = 0; i < under->childCount(); ++i) {
            Engine::Transform* child = under->GetChild(i);
            if (child->gameObject()->name() == name) return child;
            if (Engine::Transform* found = FindBelow(child, name)) return found;
        }
        return nullptr;
    }
    static Engine::RectTransform* Named(const UI::UIWindowBase* window, const std::string& name) {
        return dynamic_cast<Engine::RectTransform*>(FindBelow(window->transform(), name));
    }
    static Engine::Vector2 CentreOf(const Engine::RectTransform* rect) {
        Engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // A finger down and up again on the middle of the named object of the window.
    void TapOn(const UI::UIWindowBase* window, const std::string& name) {
        const Engine::RectTransform* target = Named(window, name);
        ASSERT_NE(target, nullptr) << "no " << name;
        finger.Press(CentreOf(target));
        RunFrames(1);
        finger.Release();
        RunFrames(1);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameDelta))); }

    Engine::ScriptedInput finger;
    Engine::UIModule ui;
    Engine::RectTransform* windowsLayer = nullptr;
    UI::UIController* controller = nullptr;
};

} // namespace Tarvo::Velorun::Testing
