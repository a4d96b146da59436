/*
 * Lets the engine's JSON layer store the game's own value types, through specialisations that must
 * be visible wherever such a value is converted.
 */
#pragma once

#include "src/core/FloatRange.h"
#include "src/core/ValueOverride.h"

#include "engine/json/JsonTraits.h"

namespace Engine {

// A range is {"min": .., "max": ..}.
template <>
struct JsonTraits<Tarvo::FloatRange> {
    static void Write(Json& out, const Tarvo::FloatRange& value);
    // Returns false on a mismatch, with expectedKind naming what was wanted.
    static bool Read(const Json& in, Tarvo::FloatRange& value, std::string& expectedKind);
};

// An override is {"isActive": .., "value": ..}.
template <>
struct JsonTraits<Tarvo::IntValueOverride> {
    static void Write(Json& out, const Tarvo::IntValueOverride& value);
    static bool Read(const Json& in, Tarvo::IntValueOverride& value, std::string& expectedKind);
};

} // namespace Engine
