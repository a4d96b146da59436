/*
 * Works on copies, so the caller's position or colour stays unchanged.
 */
#include "src/core/Extensions.h"

namespace Tarvo::Extensions {

Engine::Vector2 XZ(Engine::Vector3 v) { return {v.x, v.z}; }

Engine::Color SetAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

} // namespace Tarvo::Extensions
