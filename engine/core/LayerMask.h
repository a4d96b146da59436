#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 object layers: names are set by the game at start-up; masks have one bit per layer.
class LayerMask {
public:
    static constexpr int LayerCount = 32;

    explicit LayerMask(uint32_t bits = 0) : value(bits) {}
    uint32_t value;

    bool Contains(int layer) const { return layer >= 0 && layer < LayerCount && (value >> layer) & 1u; }

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // Refuses an index outside 0..31 or a name already used by another layer.
    static bool SetLayerName(int layer, std::string name);
    // Unknown names are left out of the mask.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    // Forgets every name set by the game (tests).
    static void ResetNames();
};

} // namespace Engine
