#pragma once

#include "content/ui/GameCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "src/progression/PlayerProfile.h"
#include "src/ui/UIController.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "tests/support/GameFixture.h"

#include <cmath>
#include <memory>
#include <string>

namespace ResultWindowsTest {

// The game's canvas with every window, a fresh profile, a scripted finger and the interface module.
class ResultWindowsFixture : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        loop->AddModule(&finger);
        loop->AddModule(&ui);
        Tarvo::Velorun::PlayerProfile::CreateNew();
        Tarvo::Velorun::Content::GameCanvas::RegisterAll();
        canvas = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(Tarvo::Velorun::Content::GameCanvas::Path));
        controller = canvas->GetComponent<Tarvo::Velorun::UI::UIController>();
    }

    // Shown and settled as the current screen.
    template <class Window>
    Window* ShowScreen(std::shared_ptr<Tarvo::Velorun::UI::UIWindowParameters> parameters, bool again = false) {
        controller->ChangeScreenUITo<Window>(std::move(parameters), again);
        RunSeconds(Tarvo::Velorun::UI::UIWindowDefaultAnimation::ShowingDuration + 0.05f);
        return controller->GetWindow<Window>();
    }

    // The named object anywhere under the current window.
    Engine::RectTransform* Named(const std::string& name) const {
        Engine::Transform* found = FindUnder(controller->CurrentUI()->transform(), name);
        return found ? static_cast<Engine::RectTransform*>(found) : nullptr;
    }
    // A finger taps the middle of the named object, as the scripted player does.
    void Tap(const std::string& name) {
        Engine::RectTransform* target = Named(name);
        ASSERT_NE(target, nullptr) << name;
        Engine::Vector3 corners[4];
        target->GetWorldCorners(corners);
        finger.Press({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        RunFrames(1);
        finger.Release();
        RunFrames(1);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameDelta))); }
    // Runs until the condition holds or the time is up; the seconds it took.
    template <class Condition>
    float SecondsUntil(Condition holds, float limit = 5.0f) {
        int frames = 0;
        while (!holds() && frames * frameDelta < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames * frameDelta;
    }

    static Engine::Transform* FindUnder(Engine::Transform* parent, const std::string& name) {
        for (int i = 0; i < parent->childCount(); ++i) {
            Engine::Transform* child = parent->GetChild(i);
            if (child->gameObject()->name() == name) return child;
            if (Engine::Transform* deeper = FindUnder(child, name)) return deeper;
        }
        return nullptr;
    }

    // Outlive the loop that points at them.
    Engine::ScriptedInput finger;
    Engine::UIModule ui;
    Engine::GameObject* canvas = nullptr;
    Tarvo::Velorun::UI::UIController* controller = nullptr;
};

} // namespace ResultWindowsTest
