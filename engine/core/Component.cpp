/*
 * Answers transform and tag queries by asking the owning game object, so an owner must already be
 * set.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace Engine {

Transform* Component::transform() const { return owner->transform(); }

bool Component::CompareTag(std::string_view tag) const { return owner->CompareTag(tag); }

} // namespace Engine
