#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Tarvo::Velorun::UI {

// A label whose text is a pattern with numbered places, "{0}%", filled from arguments.
class FormattedLabel : public Engine::Behaviour {
public:
    std::string labelTextFormat = "{0}";
    Engine::Ref<Engine::Text> labelTextComponent;

    // "{n}" takes args[n]; a place without an argument and any other brace stay as written.
    void SetLabelTextArgs(const std::vector<std::string>& args);
};

} // namespace Tarvo::Velorun::UI
