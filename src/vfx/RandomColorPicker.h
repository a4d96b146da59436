#pragma once

#include "src/vfx/ColorPropertyChangeMethodType.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <set>
#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Tarvo::VFX {

// Gives its renderer a random colour from the list when enabled, avoiding colours other pickers hold;
// once every colour is taken a new round starts. Disabling gives the colour back.
class RandomColorPicker : public Engine::Behaviour {
public:
    Engine::MeshRenderer* meshRenderer = nullptr;
    ColorPropertyChangeMethodType colorChangeMethodType = ColorPropertyChangeMethodType::CreateMaterialInstance;
    // Our materials have one main colour; the name is kept with the data.
    std::string colorPropertyName = "_Color";
    int materialIndex = 0;
    std::vector<Engine::Color> colors;
    int selectedColorIndex = -1;

    // The colour indices held by enabled pickers.
    static const std::set<int>& UsedColorIndices() { return usedColorIndices; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Validate() const;
    void PickColorIndex();
    void ApplyColor();
    static void MarkUsed(int index);

    static std::set<int> usedColorIndices;
    bool holdsIndex = false;
};

} // namespace Tarvo::VFX
