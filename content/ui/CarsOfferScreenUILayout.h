#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// The showroom the cars offer draws, as its loader names it (the scene itself is registered with the
// render scenes).
inline constexpr const char* CarsOfferShowroomPath = "RenderScenes/CarsOfferScene";

void BuildCarsOfferScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
