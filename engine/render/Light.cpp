#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/InstanceList.h"

namespace Engine {

Light::Light() { InstanceList<Light>::Add(this); }
Light::~Light() { InstanceList<Light>::Remove(this); }

Vector3 Light::direction() const { return transform()->forward(); }

Light* Light::main() {
    for (Light* light : InstanceList<Light>::All())
        if (light->isActiveAndEnabled()) return light;
    return nullptr;
}

} // namespace Engine
