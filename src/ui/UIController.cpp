/*
 * Keeps one screen window current and creates tutorial windows on demand. A screen change either
 * shows the new window at once or, when the current one is fully shown, records the target in the
 * hand-over and waits for the old window's hide callback. Until then the old window stays current,
 * and newer requests only replace the recorded target. Tutorials take a separate path, cached by
 * type, and do not affect the current screen.
 */
#include "src/ui/UIController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "src/ui/ETutorialTypeExtensions.h"
#include "src/ui/UIAnimatedWindowBase.h"

#include <string>

namespace Tarvo::Velorun::UI {

void UIController::Awake() {
    MonoObjectWithStaticReference<UIController>::Awake();
    // A duplicate controller stops here, so it neither registers nor initialises windows.
    if (IsOtherInstanceExists()) return;
    windowToWindowTypeMap.clear();
    loadedTutorials.clear();
    RegisterWindows();
}

void UIController::RegisterWindows() {
    if (!windowsLayer) {
        Engine::Debug::LogError("UIController: no windows layer, no windows registered");
        return;
    }
    for (int i = 0; i < windowsLayer->childCount(); ++i) {
        auto* window = windowsLayer->GetChild(i)->gameObject()->GetComponent<UIWindowBase>();
        if (!window) continue;
        // The key is the window's concrete class, not the base; of two children of the same class,
        // the first one keeps the entry.
        const auto [at, added] = windowToWindowTypeMap.try_emplace(std::type_index(typeid(*window)), window);
        if (!added) {
            Engine::Debug::LogError("UIController: a second window of the type of '" + window->gameObject()->name() +
                            "' is left out; '" + at->second->gameObject()->name() + "' keeps it");
            // Also skips the initialisation below for the window left out.
            continue;
        }
        // Every window subscribes its buttons and events once, at start-up, shown or not.
        if (auto* animated = dynamic_cast<UIAnimatedWindowBase*>(window)) animated->EnsureInit();
    }
}

UIWindowBase* UIController::TopmostActiveWindow() const {
    if (!windowsLayer) return nullptr;
    // Later siblings draw over earlier ones, so the backward scan meets the topmost first.
    for (int i = windowsLayer->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* object = windowsLayer->GetChild(i)->gameObject();
        if (!object->activeSelf()) continue;
        if (auto* window = object->GetComponent<UIWindowBase>()) return window;
    }
    return nullptr;
}

void UIController::ChangeScreenUITo(UIWindowBase* newUI, std::shared_ptr<UIWindowParameters> parameters,
                                    bool showEventIfAlreadyOpened) {
    // A hand-over can only end while the old window is still there to finish its hide.
    if (handOver.waiting && !(currentUI && currentUI->IsActive())) handOver = {};
    // If A is hiding for B and C is requested, only the target changes: C is shown when A's hide
    // ends, and B never appears. A null request makes the hand-over end with no current window.
    if (handOver.waiting) {
        // Repeating the waiting target drops the new parameters too, unless a repeated show was
        // asked for.
        if (newUI && handOver.target == newUI && !showEventIfAlreadyOpened) return;
        if (newUI) newUI->SetupCamera();
        handOver.target = newUI;
        handOver.parameters = std::move(parameters);
        return;
    }
    if (currentUI) {
        // With the flag set, a fully shown window hides and then shows itself again; one still
        // showing is just shown anew.
        if (newUI && currentUI == newUI && !showEventIfAlreadyOpened) return;
        if (newUI) newUI->SetupCamera();
        if (!currentUI->IsShowed()) {
            // Still showing: the new one comes at once, and the old one leaves instead of staying on
            // screen (and taking touches once its show ends) under a screen that is no longer it.
            UIWindowBase* old = currentUI.Get();
            MakeCurrentAndShow(newUI, std::move(parameters));
            // The first test matters when a window replaces itself: hiding it would undo the show
            // just started.
            if (old != newUI && old->IsActive() && !old->IsHiding()) old->Hide();
            return;
        }
        // Filled before the hide begins, so the callback finds a waiting record however soon it
        // runs.
        handOver = {true, newUI, std::move(parameters)};
        // The reference goes empty if the controller is destroyed during the animation, and the
        // callback then does nothing.
        currentUI->Hide([self = Engine::Ref<UIController>(this)] {
            if (self) self->FinishHandOver();
        });
        return;
    }
    MakeCurrentAndShow(newUI, std::move(parameters));
    if (newUI) newUI->SetupCamera();
}

void UIController::FinishHandOver() {
    // Hiding the current screen clears the record but not the callback already given to the old
    // window, so a late call must end here.
    if (!handOver.waiting) return;
    PendingHandOver next = std::move(handOver);
    // Reset before showing, so a change requested from within Show does not find the finished
    // hand-over still waiting.
    handOver = {};
    MakeCurrentAndShow(next.target.Get(), std::move(next.parameters));
}

void UIController::MakeCurrentAndShow(UIWindowBase* window, std::shared_ptr<UIWindowParameters> parameters) {
    // Set before Show, so code running inside it already sees the new window as current; null
    // leaves no current window.
    currentUI = window;
    if (window) window->Show(std::move(parameters));
}

void UIController::HideCurrentScreenUI() {
    // Nothing waits to be shown any more either: the newest request wins.
    handOver = {};
    if (!currentUI) return;
    currentUI->Hide();
    // Forgotten at once, without waiting for the animation, so the next screen request shows its
    // window immediately.
    currentUI = nullptr;
}

void UIController::ShowTutorial(ETutorialType tutorialType) {
    if (const auto loaded = loadedTutorials.find(tutorialType); loaded != loadedTutorials.end()) {
        if (UIWindowBase* window = loaded->second.Get()) {
            // A tutorial caught while hiding is shown again instead of being loaded a second time.
            if (!window->IsShowed()) window->Show(nullptr);
            return;
        }
        // It hid and destroyed itself: load it afresh.
        loadedTutorials.erase(loaded);
    }
    const std::string_view name = TutorialWindowName(tutorialType);
    // A type without a window is skipped silently, whereas a named window that fails to load is
    // logged.
    if (name.empty()) return;
    const std::string path = std::string(TutorialsResourceFolder) + std::string(name);
    const auto prefab = Engine::Resources::Load<Engine::Prefab>(path);
    if (!prefab) {
        Engine::Debug::LogError("UIController: no tutorial window at '" + path + "'");
        return;
    }
    Engine::GameObject* instance = Engine::Instantiate(prefab, tutorialsLayer.Get());
    auto* window = instance ? instance->GetComponent<UIWindowBase>() : nullptr;
    if (!window) {
        Engine::Debug::LogError("UIController: the tutorial at '" + path + "' has no window");
        // Removes the useless instance, which would otherwise stay in the tutorials layer.
        if (instance) Engine::Destroy(instance);
        return;
    }
    activeTutorialWindow = window;
    // Puts the newest tutorial above its siblings.
    window->transform()->SetAsLastSibling();
    window->Show(nullptr);
    loadedTutorials[tutorialType] = window;
}

void UIController::HideTutorial(ETutorialType tutorialType) {
    const auto loaded = loadedTutorials.find(tutorialType);
    // Acts only on a fully shown tutorial; one never loaded or already destroyed needs nothing.
    if (loaded != loadedTutorials.end() && loaded->second && loaded->second->IsShowed()) loaded->second->Hide();
}

void UIController::ClearTutorialUIIfAny() {
    // Reaches the most recently created tutorial only, whether or not its show has ended.
    if (activeTutorialWindow) activeTutorialWindow->Hide();
}

} // namespace Tarvo::Velorun::UI
