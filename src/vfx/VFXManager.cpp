/*
 * Plays named effects from pools, one pool per effect name. PlayEffect asks GetEffectInstance for
 * an instance, which finds or creates the pool, then places the instance and starts it. The
 * instances live under one parent object, and each request first makes sure that parent exists,
 * since the pools are dropped and rebuilt when it has gone.
 */
#include "src/vfx/VFXManager.h"

#include "src/core/SingletonSlot.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace Tarvo::VFX {
namespace {

SingletonSlot<std::unique_ptr<VFXManager>> s_Instance;

} // namespace

void VFXManager::Create(IUpdater& updateSystem) {
    if (!s_Instance) s_Instance.Set(std::make_unique<VFXManager>(CreateKey{}, updateSystem));
}

VFXManager* VFXManager::Instance() { return s_Instance.Get(); }

// Only the updater's address is kept, so the updater must outlive the manager.
VFXManager::VFXManager(CreateKey, IUpdater& updater) : updateSystem(&updater) { EnsureEffectsParent(); }

Engine::Transform* VFXManager::EnsureEffectsParent() {
    if (!effectsParent) {
        // Its pools went with it.
        effectsPool.clear();
        Engine::GameObject* parent = Engine::GameObject::Create(EffectsParentName);
        // Keeps the parent, and the pooled instances under it, across scene loads.
        Engine::SceneManager::DontDestroyOnLoad(parent);
        effectsParent = parent->transform();
    }
    return effectsParent.Get();
}

std::string VFXManager::EffectPath(const std::string& effectName) {
    std::string path = EffectsResourceFolderFormat;
    // Swaps the three characters of the placeholder for the name: "Spark" gives "VFX/Spark". The
    // format must contain {0}, because find would otherwise return npos and replace would throw.
    path.replace(path.find("{0}"), 3, effectName);
    return path;
}

ObjectsPoolMono<BaseVFX>* VFXManager::CreatePool(const std::string& effectName) {
    const auto prefab = Engine::Resources::Load<Engine::Prefab>(EffectPath(effectName));
    // A failure is not remembered, so the next request for this name tries to load it again.
    if (!prefab) return nullptr;
    Engine::Transform* parent = EnsureEffectsParent();
    // The pool copies this hidden object's prefab; the object itself is never played.
    Engine::GameObject* templateObject = Engine::Instantiate(prefab, parent);
    if (!templateObject) return nullptr;
    templateObject->SetActive(false);
    if (!templateObject->GetComponentInChildren<BaseVFX>(true)) {
        Engine::Debug::LogError("[VFXManager] effect '" + effectName + "' has no effect component");
        // Removed so that a failed attempt leaves no unused object under the parent.
        Engine::DestroyImmediate(templateObject);
        return nullptr;
    }
    auto pool = std::make_unique<ObjectsPoolMono<BaseVFX>>(templateObject, parent, 1);
    // The map owns the pool; the returned pointer stays valid as other names are added, until the
    // map is cleared.
    return effectsPool.emplace(effectName, std::move(pool)).first->second.get();
}

BaseVFX* VFXManager::GetEffectInstance(const std::string& effectName) {
    // Must come before the lookup: if the parent was destroyed this empties the map, so find
    // cannot return a pool whose objects went with it.
    EnsureEffectsParent();
    const auto found = effectsPool.find(effectName);
    ObjectsPoolMono<BaseVFX>* pool = found != effectsPool.end() ? found->second.get() : CreatePool(effectName);
    return pool ? pool->GetObjectFromPool() : nullptr;
}

IVFXStopHandler* VFXManager::PlayEffect(const std::string& effectName, const Engine::Vector3& position,
                                        const Engine::Quaternion& rotation, const VFXParameters* parameters) {
    BaseVFX* effect = GetEffectInstance(effectName);
    if (!effect) return nullptr;
    // Placed before Play, so the effect starts at its new position and not where its previous use
    // ended.
    effect->transform()->SetPosition(position);
    effect->transform()->SetRotation(rotation);
    effect->Play(parameters);
    return effect;
}

} // namespace Tarvo::VFX
