#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Sprite;
class Text;
}

namespace Tarvo::Velorun::UI {

// The finishing place as a cup and a label ("1 st"), looked up per place with a fallback entry (Place 0).
class PlayerCupPanel : public Engine::Behaviour {
public:
    struct CupSetup {
        // 0 marks the entry for places without one of their own.
        int Place = 0;
        std::string Prefix = "th";
        std::shared_ptr<Engine::Sprite> CupSprite;
        // One white cup serves every place, tinted gold, silver or bronze.
        Engine::Color CupColor = Engine::Color::white();
        Engine::Color TextColor = Engine::Color::white();
    };

    // {0} the place, {1} the setup's prefix.
    std::string format = "{0} {1}";
    Engine::Ref<Engine::Text> placeText;
    Engine::Ref<Engine::Image> cupImg;
    std::vector<CupSetup> CupSetups;

    // A list without a fallback entry leaves the panel as it was, with an error.
    void SetPlace(int place);
};

} // namespace Tarvo::Velorun::UI
