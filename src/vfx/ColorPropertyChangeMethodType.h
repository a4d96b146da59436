/*
 * Selects how a renderer is recoloured: material copy or property block.
 */
#pragma once

namespace Tarvo::VFX {

enum class ColorPropertyChangeMethodType : int {
    CreateMaterialInstance = 0,
    UseMaterialPropertyBlock = 1,
};

} // namespace Tarvo::VFX
