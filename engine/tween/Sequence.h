#pragma once

#include "engine/tween/TweenOptions.h"

#include <functional>

namespace Engine {

// Tweens and callbacks on one timeline, made by Tweens::Sequence(). Build it before it begins (the
// frame it was made in); once it plays, or sits inside another sequence, it refuses changes. A tween added
// to it is played by it alone. Its OnComplete runs once, after everything on the timeline.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    // After everything already on the timeline.
    Sequence& Append(const Tween& tween);
    // At the same time as the last thing appended or inserted.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    friend class Tweens;
    explicit Sequence(const Tween& handle) : TweenOptions<Sequence>(handle) {}
    // The record while it may still change; logs why not otherwise.
    TweenRecord* Editable() const;
    void Add(double start, const Tween* tween, std::function<void()> callback);
};

} // namespace Engine
