#pragma once

namespace Engine {

// The shapes a tween's progress can follow. OutQuad is what a tween uses when no ease is given.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    static constexpr Ease DefaultEase = Ease::OutQuad;
    static constexpr float DefaultOvershoot = 1.70158f;

    // Progress t in 0..1 to eased progress: 0 at 0 and 1 at 1 for every ease; back and elastic leave
    // 0..1 on the way. overshoot only shapes the back eases.
    static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);
};

} // namespace Engine
