#pragma once

#include "engine/core/Debug.h"
#include "engine/tween/TweenOptions.h"

namespace Engine {

// A tween of one value of type T, made by Tweens::To or one of its shortcuts.
template <Tweenable T>
class Tweener : public TweenOptions<Tweener<T>> {
public:
    Tweener() = default;

    // overshoot only shapes the back eases.
    Tweener& SetEase(Ease ease, float overshoot = Easing::DefaultOvershoot) {
        if (TweenRecord* record = this->Record()) {
            record->ease = ease;
            record->overshoot = overshoot;
        }
        return *this;
    }

    // Starts from `start` instead of the value the target has when the tween begins. The target shows the
    // start at once, so nothing flashes during a delay.
    Tweener& From(T start) {
        TweenRecord* record = this->Record();
        if (!record) return *this;
        if (record->started) {
            Debug::LogWarning("Tween: From() after the tween has begun is ignored");
            return *this;
        }
        auto* value = static_cast<TweenValue<T>*>(record->value.get());
        value->SetStart(start);
        if (!record->TargetDestroyed()) value->Apply(0.0f);
        return *this;
    }

private:
    // Only Tweens::To makes them, so the value behind a Tweener<T> is always of type T.
    friend class Tweens;
    explicit Tweener(const Tween& handle) : TweenOptions<Tweener<T>>(handle) {}
};

} // namespace Engine
