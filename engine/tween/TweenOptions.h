#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Engine {

// Options common to tweens and sequences, chained: Tweens::To(...).SetDelay(0.2f).OnComplete(...).
// Set them before the tween joins a sequence: the sequence places it by its length at that moment.
template <class Self>
class TweenOptions : public Tween {
public:
    Self& SetDelay(float seconds);
    // loops: how many passes, -1 for ever (played once inside a sequence).
    Self& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // True: runs on unscaled time, so it still moves while the game is paused (time scale 0).
    Self& SetUpdate(bool ignoreTimeScale);
    // The object the tween animates: it stops without callbacks once the object is destroyed, and
    // Tweens::Kill(target) finds it.
    Self& SetTarget(const Object* target);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);

protected:
    TweenOptions() = default;
    explicit TweenOptions(const Tween& handle) : Tween(handle) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};

template <class Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
    if (TweenRecord* record = Record()) record->delay = std::max(0.0f, seconds);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetLoops(int loops, LoopType loopType) {
    if (TweenRecord* record = Record()) {
        record->loops = loops < 0 ? -1 : std::max(1, loops);
        record->loopType = loopType;
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetUpdate(bool ignoreTimeScale) {
    if (TweenRecord* record = Record()) record->ignoreTimeScale = ignoreTimeScale;
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetTarget(const Object* target) {
    if (TweenRecord* record = Record()) {
        record->target = target;
        record->targetLife = target ? target->Life() : nullptr;
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* record = Record()) record->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::OnComplete(std::function<void()> callback) {
    if (TweenRecord* record = Record()) record->onComplete = std::move(callback);
    return self();
}

} // namespace Engine
