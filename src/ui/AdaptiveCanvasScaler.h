#pragma once

#include "engine/ui/CanvasScaler.h"

namespace Tarvo::Velorun::UI {

struct WidthHeightMatchValueByAspectData {
    float aspect = 0.0f;
    float matchWidthOrHeight = 0.0f;
};

// A scaler that blends its width-or-height match by the screen's aspect (long side over short side, so
// portrait and landscape agree): a's match at a's aspect, b's at b's, straight between, held outside.
class AdaptiveCanvasScaler : public Engine::CanvasScaler {
public:
    WidthHeightMatchValueByAspectData a_WidthHeightMatchValueByAspectData;
    WidthHeightMatchValueByAspectData b_WidthHeightMatchValueByAspectData;

    static float AspectOf(Engine::Vector2 screenSize);
    static float MatchFor(Engine::Vector2 screenSize, const WidthHeightMatchValueByAspectData& a,
                          const WidthHeightMatchValueByAspectData& b);

protected:
    void BeforeScaleComputation(Engine::Vector2 screenSize) override;
};

} // namespace Tarvo::Velorun::UI
