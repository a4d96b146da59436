/*
 * Each icon flies as its own tween sequence: from the start mark to a random point around it, then
 * on to the finish mark, after which it returns to the pool and the caller's callback runs. Both
 * marks are first converted to anchored positions for targetObject, the parent of new icons.
 * Tweens outlive the call that made them, so their closures hold Ref handles instead of bare
 * pointers. The finish mark's punch is separate; PlayCurrency does not start it.
 */
#include "src/widgets/CurrencyAnimator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <string>

namespace Tarvo::Velorun::UI {
namespace {

constexpr float PunchScale = 2.2f;
constexpr float PunchGrowDuration = 0.05f;
constexpr float PunchReturnDuration = 0.2f;

Engine::Tweener<Engine::Vector2> MoveAnchored(Engine::RectTransform* rect, Engine::Vector2 to, float duration) {
    Engine::Ref<Engine::RectTransform> target(rect);
    return Engine::Tweens::To([target] { return target->anchoredPosition(); },
                              [target](Engine::Vector2 p) { target->SetAnchoredPosition(p); }, to, duration)
        .SetTarget(rect);
}

} // namespace

void CurrencyAnimator::PlayCurrency(int count, Action<> onDelivered) {
    if (count <= 0) return;
    // On this exit onDelivered does not run, so a caller cannot rely on it to learn that the
    // effect is over.
    if (!targetObject || !CurrencyStart || !CurrencyFinish) {
        Engine::Debug::LogError("CurrencyAnimator on '" + gameObject()->name() +
                                "': needs targetObject, CurrencyStart and CurrencyFinish; nothing flies");
        return;
    }
    Engine::Random& random = Engine::Random::Cosmetic();
    const Engine::Vector2 start = PositionRelative(CurrencyStart.Get(), targetObject.Get());
    const Engine::Vector2 finish = PositionRelative(CurrencyFinish.Get(), targetObject.Get());
    const Engine::Ref<CurrencyAnimator> self(this);
    for (int i = 0; i < count; ++i) {
        Engine::Image* image = SpawnImage(CurrencyImage, CurrencyImageSize);
        auto* rect = image->gameObject()->GetComponent<Engine::RectTransform>();
        rect->SetAnchoredPosition(start);
        // Left, turned by a whole number of degrees.
        const float angle = static_cast<float>(random.Range(0, 360)) * Engine::Mathf::Deg2Rad;
        const Engine::Vector2 direction{-std::cos(angle), -std::sin(angle)};
        const float reach = CurrencySpawnRadius * random.Range(0.0f, 1.0f);
        // With the default 0.6 s and multiplier 1, a draw of 0.5 scatters for 0.3 s and lands the
        // icon after 0.9 s. The random times spread out the arrivals although the icons start
        // together.
        const float scatterTime = CurrencyAnimationDuration * random.Range(0.0f, 1.0f) * CurrencySpawnDurationMultiplier;
        const Engine::Ref<Engine::Image> icon(image);
        Engine::Tweens::Sequence()
            .Append(MoveAnchored(rect, start + direction * reach, scatterTime))
            .Append(MoveAnchored(rect, finish, CurrencyAnimationDuration))
            .SetTarget(image->gameObject())
            .OnComplete([self, icon, onDelivered] {
                // The animator may be destroyed while icons fly; pooling is then skipped, but the
                // delivery is still reported.
                if (self) self->ReturnToPool(icon.Get());
                if (onDelivered) onDelivered();
            });
    }
}

Engine::Image* CurrencyAnimator::SpawnImage(const std::shared_ptr<Engine::Sprite>& sprite, Engine::Vector2 size) {
    Engine::Image* image = nullptr;
    while (!image && !_imagePool.empty()) {
        // An icon destroyed with its parent leaves an empty slot.
        image = _imagePool.front().Get();
        _imagePool.pop();
    }
    if (image) {
        image->SetEnabled(true);
    } else {
        const std::string name = "Image_" + std::to_string(Engine::Random::Cosmetic().Range(10000, 100000));
        auto* rect = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        rect->SetParent(targetObject.Get(), false);
        image = rect->gameObject()->AddComponent<Engine::Image>();
    }
    // Reused icons pass through the same setup as new ones, so size, scale, colour and sprite from
    // an earlier use do not carry over.
    auto* rect = image->gameObject()->GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->SetPosition({0.0f, 0.0f, 0.0f});
    image->SetRaycastTarget(false);
    image->SetColor(Engine::Color::white());
    image->SetSprite(sprite);
    return image;
}

void CurrencyAnimator::ReturnToPool(Engine::Image* image) {
    if (!image) return;
    // Only the Image component is switched off; its object stays under its parent, ready for
    // SpawnImage to enable again.
    image->SetEnabled(false);
    _imagePool.emplace(image);
}

Engine::Vector2 CurrencyAnimator::PositionRelative(const Engine::RectTransform* from, const Engine::RectTransform* to) {
    const Engine::Vector3 world = from->position();
    Engine::Vector2 local;
    // World x and y serve as the screen point, which becomes a point local to `to` and is then
    // shifted by that rect's own anchored position.
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, {world.x, world.y}, local);
    return local + to->anchoredPosition();
}

void CurrencyAnimator::CurrencyFinishAnimation() {
    if (!CurrencyFinish || CurrencyFinishPunchAnimaSeq.IsActive()) return;
    // Measured once, before the first punch: a size read after an interrupted punch could be an
    // enlarged one, and later punches would grow from there. A mark 50 wide swells to 110 and
    // returns to 50.
    if (!finishRestSize) finishRestSize = CurrencyFinish->sizeDelta();
    const Engine::Vector2 rest = *finishRestSize;
    const Engine::Ref<Engine::RectTransform> mark = CurrencyFinish;
    auto size = [mark] { return mark->sizeDelta(); };
    auto setSize = [mark](Engine::Vector2 s) { mark->SetSizeDelta(s); };
    CurrencyFinishPunchAnimaSeq = Engine::Tweens::Sequence()
                                      .Append(Engine::Tweens::To(size, setSize, rest * PunchScale, PunchGrowDuration))
                                      .Append(Engine::Tweens::To(size, setSize, rest, PunchReturnDuration))
                                      .SetTarget(mark.Get());
}

} // namespace Tarvo::Velorun::UI
