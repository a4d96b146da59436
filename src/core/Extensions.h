#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <ranges>

namespace Tarvo::Extensions {

// The ground-plane part of a position: (x, z).
Engine::Vector2 XZ(Engine::Vector3 v);
// The same colour with a new alpha.
Engine::Color SetAlpha(Engine::Color color, float alpha);

// A list that may be absent: null or without elements.
template <std::ranges::range Range>
bool IsNullOrEmpty(const Range* range) {
    return range == nullptr || std::ranges::empty(*range);
}

template <std::ranges::range Range>
bool IsNullOrEmpty(const Range& range) {
    return std::ranges::empty(range);
}

template <std::ranges::range Range, typename T>
bool Contains(const Range& range, const T& element) {
    return std::ranges::find(range, element) != std::ranges::end(range);
}

} // namespace Tarvo::Extensions
