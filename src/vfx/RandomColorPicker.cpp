/*
 * Picks a colour index when enabled and recolours the renderer with it. The set of used indices is
 * static and shared by pickers whatever their colour lists, so they avoid each other's index, not
 * each other's actual colour. OnEnable validates before it picks and applies, because the later
 * steps index the lists without checking.
 */
#include "src/vfx/RandomColorPicker.h"

#include "src/core/SingletonRegistry.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvo::VFX {

std::set<int> RandomColorPicker::usedColorIndices;

void RandomColorPicker::OnEnable() {
    if (!Validate()) return;
    PickColorIndex();
    ApplyColor();
}

void RandomColorPicker::OnDisable() {
    // After a failed validation nothing is held, yet selectedColorIndex may still have its earlier
    // value; erasing that could release an index another picker has taken.
    if (!holdsIndex) return;
    holdsIndex = false;
    usedColorIndices.erase(selectedColorIndex);
}

bool RandomColorPicker::Validate() const {
    bool valid = true;
    if (colors.empty()) {
        Engine::Debug::LogError("[RandomColorPicker] colors array is empty");
        valid = false;
    }
    // Returns at once because the next check reads the renderer. An empty colour list does not
    // stop the checks, so one pass can report several errors.
    if (!meshRenderer) {
        Engine::Debug::LogError("[RandomColorPicker] meshRenderer is not assigned");
        return false;
    }
    const int materialCount = static_cast<int>(meshRenderer->sharedMaterials().size());
    // Only the material copy path reads materialIndex, so the property block path accepts any
    // value. With 2 materials, 0 and 1 pass and 2 fails.
    if (colorChangeMethodType == ColorPropertyChangeMethodType::CreateMaterialInstance &&
        (materialIndex < 0 || materialIndex >= materialCount)) {
        Engine::Debug::LogError("[RandomColorPicker] materialIndex is not correct");
        valid = false;
    }
    return valid;
}

void RandomColorPicker::PickColorIndex() {
    const int count = static_cast<int>(colors.size());
    std::vector<int> free;
    for (int i = 0; i < count; ++i)
        if (!usedColorIndices.contains(i)) free.push_back(i);
    // With 3 colours and indices 0 and 2 used, only 1 is free. With all three used, the shared set
    // is emptied and every index is a candidate again, so a colour may repeat.
    if (free.empty()) {
        usedColorIndices.clear();
        for (int i = 0; i < count; ++i) free.push_back(i);
    }
    selectedColorIndex = free[static_cast<size_t>(Engine::Random::Cosmetic().Range(0, static_cast<int>(free.size())))];
    MarkUsed(selectedColorIndex);
    holdsIndex = true;
}

void RandomColorPicker::MarkUsed(int index) {
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        // The callback also clears the flag, so the first pick after a reset registers it again.
        SingletonRegistry::RegisterReset([] {
            usedColorIndices.clear();
            resetRegistered = false;
        });
    }
    usedColorIndices.insert(index);
}

void RandomColorPicker::ApplyColor() {
    const Engine::Color color = colors[static_cast<size_t>(selectedColorIndex)];
    if (colorChangeMethodType == ColorPropertyChangeMethodType::UseMaterialPropertyBlock) {
        Engine::MaterialPropertyBlock block = meshRenderer->propertyBlock();
        block.SetColor(color);
        meshRenderer->SetPropertyBlock(block);
        return;
    }
    std::vector<std::shared_ptr<Engine::Material>> materials = meshRenderer->sharedMaterials();
    std::shared_ptr<Engine::Material>& shared = materials[static_cast<size_t>(materialIndex)];
    // Colouring a clone leaves other users of the shared material unchanged; an empty slot gets a
    // new material.
    std::shared_ptr<Engine::Material> copy = shared ? shared->Clone() : std::make_shared<Engine::Material>();
    copy->SetColor(color);
    shared = std::move(copy);
    meshRenderer->SetSharedMaterials(std::move(materials));
}

} // namespace Tarvo::VFX
