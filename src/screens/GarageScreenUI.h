#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/ui/UIAnimatedWindowBase.h"

#include <memory>
#include <vector>

namespace Tarvo::Velorun {
class GarageCarPreview;
}

namespace Tarvo::Velorun::UI {

class AnimatedButton;
class CarSpecValuePanel;
class GaragePage;
class SwitchButtonsGroup;

// The garage: the player's car on a big 3D preview and four pages of items behind tabs (cars, tires,
// skins, neons). An owned item chosen is selected in the profile at once; leaving dresses the player's car
// and returns to the start screen. Opening jumps to the first category with a new item.
class GarageScreenUI : public UIAnimatedWindowBase {
public:
    static constexpr int CAR_PAGE = 0;
    static constexpr int TIRE_PAGE = 1;
    static constexpr int SKIN_PAGE = 2;
    static constexpr int NEON_PAGE = 3;
    static constexpr float AutoScrollDuration = 1.0f;

    Engine::Ref<AnimatedButton> backButton;
    Engine::Ref<GarageCarPreview> carPreview;
    Engine::Ref<SwitchButtonsGroup> tabGroup;
    // In the order of the page constants.
    std::vector<Engine::Ref<GaragePage>> pages;
    // The shown car's stat bars; filled here, since the preview sits below the widgets.
    Engine::Ref<CarSpecValuePanel> specPanel;

    int seletedCarID() const;
    int seletedTireID() const;
    int seletedSkinID() const;
    int seletedNeonID() const;
    bool Initialized() const { return initialized; }

    void InitInternal() override;
    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    void HiddenCallback() override;

    void RebuildAll();
    void AutoSetPageAndScroll();
    void SetPage(int index);
    void SetPageNoRefresh(int index);
    void ResetToDefaultSelection();
    void SelectCar(int carId);
    void SelectTire(int tireId);
    void SelectSkin(int skinId);
    void SelectNeon(int neonId);
    // Once per showing.
    void Finish();

protected:
    void OnDestroy() override;

private:
    Engine::Routine InitializationRoutine();
    GaragePage* Page(int index) const;
    int SelectedIdOf(int page) const;

    bool justOpened = false;
    bool initialized = false;
    bool subscribed = false;
    bool finished = false;
    Engine::Coroutine initialization;
};

} // namespace Tarvo::Velorun::UI
