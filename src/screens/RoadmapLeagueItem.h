#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"
#include "src/core/Action.h"
#include "src/widgets/AnimatedButton.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}

namespace Tarvo::Velorun::UI {

// One league on the road map: its icon, the path segment back to the league before it, its cost bubble
// and its locked, unlocked and selected looks; or the closing entry for leagues still to come.
class RoadmapLeagueItem : public Engine::Behaviour {
public:
    // Which way the path segment runs back to the previous column's slot.
    enum class LineMode : int32_t { None = 0, Up = 1, Down = 2 };

    // The unlock pop: up to this scale and back, each way in half of UnlockPopDuration.
    static constexpr float UnlockPopScale = 1.25f;
    static constexpr float UnlockPopDuration = 0.4f;

    Engine::Ref<Engine::RectTransform> lineUp;
    Engine::Ref<Engine::RectTransform> lineDown;
    std::vector<Engine::Ref<Engine::Image>> iconImgs;
    Engine::Ref<AnimatedButton> selectBtn;
    // The cost bubble; may be absent.
    Engine::Ref<Engine::RectTransform> popupHolder;
    Engine::Ref<Engine::RectTransform> devHolder;
    // May be absent.
    Engine::Ref<Engine::Text> costTxt;
    std::vector<Engine::Ref<Engine::RectTransform>> selectedState;
    std::vector<Engine::Ref<Engine::RectTransform>> unlockedState;
    std::vector<Engine::Ref<Engine::RectTransform>> lockedState;
    float unlockDuration = 1.0f;
    // Raised when the unlock begins.
    Engine::UIEvent<> unlocked;

    void SetOnClick(Action<> callback) { clickCallback = std::move(callback); }
    void OnClick();
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetLineMode(LineMode mode);
    void SetCost(int cost);
    void ShowXp(bool visible);
    void SetAsDev();
    void SetSelected(bool selected);
    void SetLocked(bool isOn);
    // The unlock pop from its start, the unlocked event, and the unlocked look unlockDuration later.
    void PlayUnlocked();
    void Unlock() { SetLocked(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine UnlockLater();

    Action<> clickCallback;
};

} // namespace Tarvo::Velorun::UI
