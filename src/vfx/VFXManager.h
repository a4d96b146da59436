#pragma once

#include "src/core/IUpdatable.h"
#include "src/core/ObjectsPoolMono.h"
#include "src/vfx/BaseVFX.h"

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class Transform;
}

namespace Tarvo::VFX {

class IVFXStopHandler;
class VFXParameters;

// Plays one-shot effects by name: each name's prefab is loaded from "VFX/<name>" on first use and its
// instances are recycled through a pool under a persistent "<<--VFX-->>" object.
class VFXManager {
    // Only Create makes a manager.
    struct CreateKey {
        explicit CreateKey() = default;
    };

public:
    static constexpr const char* EffectsResourceFolderFormat = "VFX/{0}";
    static constexpr const char* EffectsParentName = "<<--VFX-->>";

    // Only the first call makes the manager.
    static void Create(IUpdater& updateSystem);
    // Null before Create.
    static VFXManager* Instance();

    // Null (with the loader's error) when there is no such effect.
    IVFXStopHandler* PlayEffect(const std::string& effectName, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation, const VFXParameters* parameters = nullptr);
    // A free instance of the effect, made when none is free; null when there is no such effect.
    BaseVFX* GetEffectInstance(const std::string& effectName);

    // The resource path of the effect's prefab.
    static std::string EffectPath(const std::string& effectName);

    VFXManager(CreateKey, IUpdater& updater);

    IUpdater& UpdateSystem() const { return *updateSystem; }
    Engine::Transform* EffectsParent() const { return effectsParent.Get(); }

private:
    Engine::Transform* EnsureEffectsParent();
    ObjectsPoolMono<BaseVFX>* CreatePool(const std::string& effectName);

    IUpdater* updateSystem;
    Engine::Ref<Engine::Transform> effectsParent;
    std::map<std::string, std::unique_ptr<ObjectsPoolMono<BaseVFX>>> effectsPool;
};

} // namespace Tarvo::VFX
