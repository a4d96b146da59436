#pragma once

#include "src/screens/CarHUDBase.h"

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Tarvo::Velorun::UI {

// A bot's place over its roof ("第3") while the race runs; hidden when the race has no place for its car,
// and once the player has finished.
class CarPlaceHUD : public CarHUDBase {
public:
    Engine::Ref<Engine::Text> placeLabel;
    // {0} the prefix, {1} the place.
    std::string placeFormat = "{0}{1}";

    static std::string_view GetPlacePrefix(int place);

    void LateUpdate() override;
    void OnBind(CarActor* car) override;
    void OnUnbind(CarActor* car) override;

private:
    // The place on the label; it is formatted again only when the place changes.
    int shownPlace = 0;
};

} // namespace Tarvo::Velorun::UI
