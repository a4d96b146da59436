/*
 * The object's own active flag is the sign's whole state, so IsActive also reflects changes made
 * directly on the object.
 */
#include "src/obstacles/ObstacleWarningObject.h"

#include "engine/core/GameObject.h"

namespace Tarvo::Velorun {

bool ObstacleWarningObject::IsActive() const { return gameObject()->activeSelf(); }

void ObstacleWarningObject::Activate() { gameObject()->SetActive(true); }

void ObstacleWarningObject::Disable() { gameObject()->SetActive(false); }

void ObstacleWarningObject::Awake() { gameObject()->SetActive(false); }

} // namespace Tarvo::Velorun
