/*
 * Puts recording windows on a full-screen canvas so that a test can drive a UIController and then
 * check the order in which the window hooks ran. The fixture owns one log and hands its address to
 * the windows it adds; they append to it as their hooks fire, so entries from different windows
 * stay in their true order. SetUp has to run first, because both AddWindow and MakeController use
 * the layers it creates.
 */
#pragma once

#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/ui/UIController.h"
#include "tests/support/GameFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace UiWindowsTest {

using Tarvo::Velorun::UI::UIAnimatedWindowBase;
using Tarvo::Velorun::UI::UIController;
using Tarvo::Velorun::UI::UIWindowBase;
using Tarvo::Velorun::UI::UIWindowParameters;

// Everything the windows of one test did, in order, as "window:what".
using CallLog = std::vector<std::string>;

// The tag ends up in the log, so TestParameters("a") shows which parameters reached a window as
// "apply a".
struct TestParameters : UIWindowParameters {
    explicit TestParameters(std::string tagText = "") : tag(std::move(tagText)) {}
    std::string tag;
};

// An animated window on the default animation that writes down its hooks.
class RecordingWindow : public UIAnimatedWindowBase {
public:
    // The window keeps only the address, so the log must outlive it.
    explicit RecordingWindow(CallLog* sink) : log(sink) {}
    void InitInternal() override {
        UIAnimatedWindowBase::InitInternal();
        Note("init");
    }
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override {
        // The cast gives null for missing parameters and for another parameter type; both are
        // logged as "apply ?".
        const auto* own = dynamic_cast<TestParameters*>(parameters.get());
        Note("apply " + (own ? own->tag : std::string("?")));
    }
    // Does not call the base, so the log entry is all that happens here.
    void SetupCamera() override { Note("camera"); }
    void ShowedCallback() override {
        // The base goes first, so anything it logs comes before "showed".
        UIAnimatedWindowBase::ShowedCallback();
        Note("showed");
    }
    // Noted first: the base hands over to the next window.
    void HiddenCallback() override {
        Note("hidden");
        UIAnimatedWindowBase::HiddenCallback();
    }

private:
    // Uses the object's name at the moment of the call: a window added as "Start" logs
    // "Start:init".
    void Note(const std::string& what) { log->push_back(gameObject()->name() + ":" + what); }
    CallLog* log;
};

// Distinct concrete types, since the controller keeps one window per type.
class StartWindow : public RecordingWindow { using RecordingWindow::RecordingWindow; };
// The inherited constructor takes the log pointer, which is what makes AddWindow pass the log to
// these types.
class GarageWindow : public RecordingWindow { using RecordingWindow::RecordingWindow; };
class SettingsWindow : public RecordingWindow { using RecordingWindow::RecordingWindow; };

// A plain window: shown is active, hides at once.
class PlainWindow : public UIWindowBase {};

// Keeps a typed hold on its parameters so that Finish can call their callback. They are not
// TestParameters, so the log shows "apply ?" for them.
class PopupWindow : public RecordingWindow {
public:
    struct Parameters : UIWindowParameters {
        Tarvo::Action<> onFinish;
    };
    using RecordingWindow::RecordingWindow;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override {
        // Must come before the std::move below, which leaves the local pointer empty.
        windowParameters = std::dynamic_pointer_cast<Parameters>(parameters);
        RecordingWindow::ApplyWindowParameters(std::move(parameters));
    }
    // What the popup's own close button does.
    void Finish() { windowParameters->onFinish(); }

private:
    // Null until parameters of this type have been applied; Finish needs them set.
    std::shared_ptr<Parameters> windowParameters;
};

// A full-screen canvas with the windows layer and the tutorials layer; windows start inactive.
class UIWindowsFixture : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        windowsLayer = Stretched("Windows", canvas->rectTransform());
        tutorialsLayer = Stretched("Tutorials", canvas->rectTransform());
    }

    // Anchors on opposite corners with no extra size make the rect as large as its parent, so
    // windows under the windows layer fill the canvas.
    static Engine::RectTransform* Stretched(const std::string& name, Engine::Transform* parent) {
        auto* rt = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        rt->SetParent(parent, false);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        return rt;
    }

    template <class T>
    T* AddWindow(const std::string& name) {
        Engine::RectTransform* rt = Stretched(name, windowsLayer);
        rt->gameObject()->SetActive(false);
        // The choice has to be made at compile time: PlainWindow has no constructor from a log
        // pointer, so the first call would not compile for it.
        if constexpr (std::is_constructible_v<T, CallLog*>) return rt->gameObject()->AddComponent<T>(&calls);
        else return rt->gameObject()->AddComponent<T>();
    }

    // Wakes the controller once the scene has set its layers, as the scene builder does.
    UIController* MakeController(const std::string& name = "UIController") {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* controller = object->AddComponent<UIController>();
        controller->SetWindowsLayer(windowsLayer);
        controller->SetTutorialsLayer(tutorialsLayer);
        object->SetActive(true);
        return controller;
    }

    // Rounds to the nearest frame, so a quotient of 14.9999 runs 15 frames and not 14.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameDelta))); }

    static float AlphaOf(const UIWindowBase* window) {
        return window->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha();
    }
    // An inactive parent is enough to make this false, even when the window itself is switched on.
    static bool TakesTouches(const UIAnimatedWindowBase* window) {
        return window->gameObject()->activeInHierarchy() && window->raycaster()->enabled();
    }

    CallLog calls;
    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* windowsLayer = nullptr;
    Engine::RectTransform* tutorialsLayer = nullptr;
};

} // namespace UiWindowsTest
