/*
 * Numbers objects from 1 and flags the shared life record when one is destroyed.
 */
#include "engine/core/Object.h"

namespace Engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId(nextInstanceId++), life(std::make_shared<ObjectLife>()) {}

Object::~Object() { life->alive = false; }

} // namespace Engine
