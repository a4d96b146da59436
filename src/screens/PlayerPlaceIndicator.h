#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <climits>
#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Tarvo::Velorun::UI {

// The player's place in the race ("1 st"), kept up to date from the place events and read from the race in
// progress when it is enabled.
class PlayerPlaceIndicator : public Engine::Behaviour {
public:
    // {0} the place, {1} its English ordinal suffix.
    std::string format = "{0} {1}";
    Engine::Ref<Engine::Text> placeText;

    // The text is formatted again only when the place differs from the one shown.
    void SetPlace(int place);
    static std::string_view GetPlacePrefix(int place);

    void OnEnable() override;
    void OnDisable() override;

private:
    int shownPlace = INT_MIN;
};

} // namespace Tarvo::Velorun::UI
