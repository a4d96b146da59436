#pragma once

#include "src/core/EUpdateType.h"

#include <array>

namespace Tarvo {

// The update layers. Regular layers run every frame in this order, so Input runs after Gameplay and
// gameplay sees the previous frame's input.
enum class EUpdateLayer : int {
    Common = 0,
    Gameplay = 1,
    Input = 2,
    Effects = 3,
    Animations = 4,
    Sounds = 5,
    Physics = 6,
    UnscaledTime = 7,
    LateUpdate = 8,
};

inline constexpr std::array<EUpdateLayer, 9> kAllUpdateLayers{
    EUpdateLayer::Common,  EUpdateLayer::Gameplay, EUpdateLayer::Input,
    EUpdateLayer::Effects, EUpdateLayer::Animations, EUpdateLayer::Sounds,
    EUpdateLayer::Physics, EUpdateLayer::UnscaledTime, EUpdateLayer::LateUpdate,
};

// The update type a layer carries; layers that name none are regular.
constexpr EUpdateType UpdateTypeOf(EUpdateLayer layer) {
    switch (layer) {
    case EUpdateLayer::Physics: return EUpdateType::Physics;
    case EUpdateLayer::UnscaledTime: return EUpdateType::UnscaledTime;
    case EUpdateLayer::LateUpdate: return EUpdateType::LateUpdate;
    default: return EUpdateType::Regular;
    }
}

} // namespace Tarvo
