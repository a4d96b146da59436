/*
 * Keeps one table of 32 layer names and turns names into indexes and bit masks. Lookups, renames
 * and resets share that table, which is filled with the defaults on first use.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace Engine {
namespace {

using Names = std::array<std::string, LayerMask::LayerCount>;

Names DefaultNames() {
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

Names& LayerNames() {
    static Names names = DefaultNames();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them, layer 3 by default.
    if (name.empty()) return -1;
    const Names& names = LayerNames();
    for (int i = 0; i < LayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    // Static because the result is returned by reference.
    static const std::string none;
    return layer >= 0 && layer < LayerCount ? LayerNames()[static_cast<size_t>(layer)] : none;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) return false;
    const int existing = NameToLayer(name);
    // A layer may be given its own name again. An empty name also passes, since the lookup answers
    // -1, and it clears the layer's name.
    if (existing >= 0 && existing != layer) return false;
    LayerNames()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // With the default names, "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) bits |= 1u << layer;
    }
    return LayerMask(bits);
}

void LayerMask::ResetNames() { LayerNames() = DefaultNames(); }

} // namespace Engine
