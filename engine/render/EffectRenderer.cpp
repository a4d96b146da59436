/*
 * Keeps each effect renderer listed from construction to destruction, and reads its layer from the
 * game object on every call.
 */
#include "engine/render/EffectRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/InstanceList.h"

namespace Engine {

EffectRenderer::EffectRenderer() { InstanceList<EffectRenderer>::Add(this); }
EffectRenderer::~EffectRenderer() { InstanceList<EffectRenderer>::Remove(this); }

int EffectRenderer::layer() const { return gameObject()->layer(); }

} // namespace Engine
