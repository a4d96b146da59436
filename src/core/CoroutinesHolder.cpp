#include "src/core/CoroutinesHolder.h"

#include "engine/core/GameObject.h"
#include "src/core/SingletonSlot.h"

namespace Tarvo {
namespace {

SingletonSlot<Engine::Ref<CoroutinesHolder>> s_Instance;

Engine::Routine InvokeAfterRealtime(Action<> onComplete, float delay) {
    co_await Engine::SecondsRealtime(delay);
    if (onComplete) onComplete();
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
    auto* holder = Engine::GameObject::Create("CoroutinesHolder_WaitForEndOfFrame")->AddComponent<CoroutinesHolder>();
    holder->StartCoroutine(InvokeAfterRealtime(std::move(onComplete), delay));
}

} // namespace Tarvo
