#pragma once

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Action.h"
#include "src/core/MonoObjectWithStaticReference.h"
#include "src/progression/ETutorialType.h"
#include "src/ui/UIWindowBase.h"

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Tarvo::Velorun::UI {

// Owns the windows under the interface canvas: finds them once when created, hands them out by type,
// switches the one current screen with an animated hand-over, shows popups over it and loads tutorials.
// The scene sets the camera and the two layers before the controller wakes (its object starts inactive).
class UIController : public MonoObjectWithStaticReference<UIController> {
public:
    static constexpr const char* TutorialsResourceFolder = "UI/Tutorials/";

    Engine::Camera* UICamera() const { return m_UICamera.Get(); }
    void SetUICamera(Engine::Camera* camera) { m_UICamera = camera; }
    void SetWindowsLayer(Engine::RectTransform* layer) { windowsLayer = layer; }
    void SetTutorialsLayer(Engine::RectTransform* layer) { tutorialsLayer = layer; }

    // The window of exactly type T; null when there is none.
    template <class T>
    T* GetWindow() const {
        const auto found = windowToWindowTypeMap.find(std::type_index(typeid(T)));
        return found == windowToWindowTypeMap.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }

    // The current screen; null before the first change.
    UIWindowBase* CurrentUI() const { return currentUI.Get(); }
    // The window drawn over all others: the last active one in the windows layer, popups and covers
    // included (they come after the screens). Null when none is active.
    UIWindowBase* TopmostActiveWindow() const;

    template <class T>
    void ChangeScreenUITo(std::shared_ptr<UIWindowParameters> parameters, bool showEventIfAlreadyOpened) {
        ChangeScreenUITo(GetWindow<T>(), std::move(parameters), showEventIfAlreadyOpened);
    }
    // The current window hides first when it is fully shown, and newUI shows once that hide has ended; a
    // change asked for meanwhile replaces the one waiting. newUI may be null: then nothing is current.
    void ChangeScreenUITo(UIWindowBase* newUI, std::shared_ptr<UIWindowParameters> parameters,
                          bool showEventIfAlreadyOpened);
    void HideCurrentScreenUI();
    // The start screen, whose start button begins the current level (a boss level's countdown first).
    // Defined with the level flow (src/flow/StartScreenLauncher.cpp), which knows what starting means.
    void ShowStartScreenUI();
    // Popups over the current screen; onFinish runs once the popup is closed, while it hides. Defined with
    // the level flow (src/flow/PopupLaunchers.cpp), which knows the windows and the profile.
    void ShowNoMoneyPopup(Action<> onFinish);
    // The road map as a popup that plays the unlock of the league just reached; any tap closes it.
    void ShowLeagueUnlockPopup(Action<> onFinish);

    // Shows the window of type T over the current screen without changing it. The record's onFinish
    // becomes: hide the popup, then call onFinish, which so runs while the popup is still hiding.
    template <class T>
    void ShowPopup(std::shared_ptr<typename T::Parameters> parameters, Action<> onFinish) {
        T* window = GetWindow<T>();
        if (!window) return;
        parameters->onFinish = [popup = Engine::Ref<T>(window), onFinish] {
            if (popup) popup->Hide();
            if (onFinish) onFinish();
        };
        window->Show(std::move(parameters));
    }

    void ShowTutorial(ETutorialType tutorialType);
    void HideTutorial(ETutorialType tutorialType);
    void ClearTutorialUIIfAny();

    void Awake() override;

private:
    void RegisterWindows();
    void MakeCurrentAndShow(UIWindowBase* window, std::shared_ptr<UIWindowParameters> parameters);
    void FinishHandOver();

    Engine::Ref<Engine::Camera> m_UICamera;
    Engine::Ref<Engine::RectTransform> windowsLayer;
    Engine::Ref<Engine::RectTransform> tutorialsLayer;
    Engine::Ref<UIWindowBase> currentUI;
    Engine::Ref<UIWindowBase> activeTutorialWindow;
    std::unordered_map<std::type_index, Engine::Ref<UIWindowBase>> windowToWindowTypeMap;
    std::map<ETutorialType, Engine::Ref<UIWindowBase>> loadedTutorials;

    // The screen to show once the current one has hidden.
    struct PendingHandOver {
        bool waiting = false;
        Engine::Ref<UIWindowBase> target;
        std::shared_ptr<UIWindowParameters> parameters;
    };
    PendingHandOver handOver;
};

} // namespace Tarvo::Velorun::UI
