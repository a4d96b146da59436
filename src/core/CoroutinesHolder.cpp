#include "src/core/CoroutinesHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/core/SingletonSlot.h"

namespace Tarvo {
namespace {

SingletonSlot<Engine::Ref<CoroutinesHolder>> s_Instance;

// The holder goes once its call is made: kept, one more object would pile up in the scene with every
// delayed call of a long session.
Engine::Routine InvokeAfterRealtime(Action<> onComplete, float delay, Engine::Ref<Engine::GameObject> holder) {
    co_await Engine::SecondsRealtime(delay);
    if (onComplete) onComplete();
    if (holder) Engine::Destroy(holder.Get());
}

} // namespace

CoroutinesHolder& CoroutinesHolder::SharedHolder() {
    if (!s_Instance) s_Instance.Set(Engine::GameObject::Create("CoroutinesHolder")->AddComponent<CoroutinesHolder>());
    return *s_Instance;
}

Engine::Coroutine CoroutinesHolder::StartCoroutineST(const std::function<Engine::Routine()>& routineFactory) {
    return SharedHolder().StartCoroutine(routineFactory());
}

void CoroutinesHolder::CallActionAfterDelay(Action<> onComplete, float delay) {
    Engine::GameObject* holderObject = Engine::GameObject::Create("CoroutinesHolder_WaitForEndOfFrame");
    holderObject->AddComponent<CoroutinesHolder>()->StartCoroutine(InvokeAfterRealtime(std::move(onComplete), delay, holderObject));
}

} // namespace Tarvo
