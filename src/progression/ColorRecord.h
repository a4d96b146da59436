#pragma once

#include "engine/math/Color.h"

namespace Tarvo::Velorun {

// A colour as stored in catalogue documents: {"r", "g", "b", "a"}, white unless given.
class ColorRecord {
public:
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    template <class F>
    void DescribeFields(F& f) {
        f("r", r);
        f("g", g);
        f("b", b);
        f("a", a);
    }

    Engine::Color ToColor() const { return {r, g, b, a}; }
};

} // namespace Tarvo::Velorun
