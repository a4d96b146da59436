#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"
#include "src/core/Action.h"

#include <memory>
#include <optional>
#include <queue>

namespace Engine {
class Image;
class RectTransform;
class Sprite;
}

namespace Tarvo::Velorun::UI {

// Currency icons that burst out around a start mark and fly to a finish mark (coins to the counter, a cup
// to the boss bar). Icons live under targetObject and are pooled. Their scatter is drawn from the
// cosmetic random, never the race's.
class CurrencyAnimator : public Engine::Behaviour {
public:
    Engine::Vector2 CurrencyImageSize{96.0f, 96.0f};
    std::shared_ptr<Engine::Sprite> CurrencyImage;
    float CurrencyAnimationDuration = 0.6f;
    float CurrencySpawnRadius = 160.0f;
    float CurrencySpawnDurationMultiplier = 1.0f;
    Engine::Ref<Engine::RectTransform> targetObject;
    // Screens may point CurrencyStart elsewhere before playing.
    Engine::Ref<Engine::RectTransform> CurrencyStart;
    Engine::Ref<Engine::RectTransform> CurrencyFinish;

    void PlayCurrency(int count) { PlayCurrency(count, nullptr); }
    // All icons start this frame; onDelivered runs once per icon, as each arrives. Nothing for 0 or less.
    void PlayCurrency(int count, Action<> onDelivered);

    // A pooled icon enabled again, or a new one under targetObject; sized, white, not touchable.
    Engine::Image* SpawnImage(const std::shared_ptr<Engine::Sprite>& sprite, Engine::Vector2 size);
    void ReturnToPool(Engine::Image* image);

    // Where `from` is, as an anchored position inside `to` (for an overlay canvas, whose world is the screen).
    static Engine::Vector2 PositionRelative(const Engine::RectTransform* from, const Engine::RectTransform* to);

    // A punch of the finish mark: up to 2.2 times its first size and back; a punch under way is not restarted.
    void CurrencyFinishAnimation();

    int PooledCount() const { return static_cast<int>(_imagePool.size()); }

private:
    std::queue<Engine::Ref<Engine::Image>> _imagePool;
    Engine::Sequence CurrencyFinishPunchAnimaSeq;
    std::optional<Engine::Vector2> finishRestSize;
};

} // namespace Tarvo::Velorun::UI
