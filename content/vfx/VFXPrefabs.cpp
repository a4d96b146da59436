/*
 * Turns effect documents into object hierarchies and offers them to the resource system as
 * prefabs. One table pairs each effect name with the function that assembles it; the name list,
 * the registration and the lookup in Build all go through that table, so a new entry there reaches
 * all three. Registration only stores a callback for each path: the document is parsed and the
 * objects are created when that callback runs.
 */
#include "content/vfx/VFXPrefabs.h"

#include "content/vfx/EffectLayer.h"
#include "content/vfx/EffectParts.h"

#include "src/cars/ParticlesHandlerByCarSpeed.h"
#include "src/vfx/ParticlesVFX.h"
#include "src/vfx/VFXManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"
#include "engine/resources/Resources.h"

#include <utility>

namespace Tarvo::Velorun::Content {
namespace {

using Engine::GameObject;

// The document's layers: the first under the root, the others under the first.
GameObject* WithLayers(const std::string& name, const EffectDocument& document) {
    GameObject* root = GameObject::Create(name);
    GameObject* first = nullptr;
    for (const EffectLayer& layer : document.layers) {
        // Layers A, B and C get the parents root, A and A; an empty list leaves the root bare.
        GameObject* object = EffectParts::AddLayer(first ? first : root, layer);
        if (!first) first = object;
    }
    EffectParts::SeedApart(root);
    return root;
}

// Pooled by the effects manager and played where something happened.
GameObject* OneShot(const std::string& name, const EffectDocument& document) {
    GameObject* root = WithLayers(name, document);
    root->AddComponent<VFX::ParticlesVFX>();
    return root;
}

// Put under a car, whose speed handler starts it below the threshold and stops it above.
GameObject* BelowSpeed(const std::string& name, const EffectDocument& document) {
    GameObject* root = WithLayers(name, document);
    auto* handler = root->AddComponent<VFX::ParticlesHandlerByCarSpeed>();
    handler->playWhenAbove = false;
    handler->SpeedThreshold = document.speedThreshold;
    return root;
}

using Builder = GameObject* (*)(const std::string&, const EffectDocument&);

const std::vector<std::pair<std::string, Builder>>& Builders() {
    // Built on the first call and kept until the program ends, so references to it stay valid. The
    // order of the entries is also the order of Names().
    static const std::vector<std::pair<std::string, Builder>> builders = {
        {VFXPrefabs::CarExplosion, &OneShot}, {VFXPrefabs::ObstacleBreak, &OneShot}, {VFXPrefabs::Sparks, &OneShot},
        {VFXPrefabs::Confetti, &OneShot},     {VFXPrefabs::Dust, &BelowSpeed},
    };
    return builders;
}

} // namespace

const std::vector<std::string>& VFXPrefabs::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, builder] : Builders()) all.push_back(name);
        return all;
    }();
    return names;
}

void VFXPrefabs::RegisterAll() {
    for (const std::string& name : Names())
        Engine::Resources::RegisterPrefab(VFX::VFXManager::EffectPath(name),
                                          [name](const Engine::Prefab& prefab) { return Build(name, prefab.Data()); });
}

GameObject* VFXPrefabs::Build(const std::string& name, const Engine::Json* data) {
    for (const auto& [known, builder] : Builders()) {
        if (known != name) continue;
        // Without its document an effect has no layers: it plays and shows nothing.
        const std::string file = VFX::VFXManager::EffectPath(name) + ".json";
        // The builder runs even if this stays at its defaults, so a known name gives an object
        // whether or not its data could be read, and null means only an unknown name.
        EffectDocument document;
        if (!data) {
            Engine::Debug::LogError(file + ": effect document not found");
        } else {
            Engine::JsonReadErrors errors;
            Engine::JsonRecord::FromJson(*data, document, errors);
            for (const std::string& error : errors.lines) Engine::Debug::LogError(file + ": " + error);
        }
        return builder(name, document);
    }
    Engine::Debug::LogError("No effect named '" + name + "'");
    return nullptr;
}

} // namespace Tarvo::Velorun::Content
