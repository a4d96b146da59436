/*
 * Caches the object's rect transform on attachment; a failed cast means a plain transform, so one
 * is added.
 */
#include "src/ui/SafeAreaBaseBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::UI {

void SafeAreaBaseBehaviour::OnAttached() {
    ownRect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!ownRect) ownRect = gameObject()->AddComponent<Engine::RectTransform>();
}

} // namespace Tarvo::Velorun::UI
