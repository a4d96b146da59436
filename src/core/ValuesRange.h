#pragma once

#include "engine/math/Random.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarvo {

// A set of tuned values to pick from at random.
template <typename T>
class ValuesRange {
public:
    std::vector<T> values;

    // A uniformly random element, from the shared generator. The set must not be empty.
    const T& GetRandom() const {
        if (values.empty()) {
            throw std::logic_error("ValuesRange::GetRandom on an empty set of values");
        }
        return values[Engine::Random::Shared().Range(0, static_cast<int>(values.size()))];
    }
};

using FloatValuesRange = ValuesRange<float>;
using IntValuesRange = ValuesRange<int>;
using StringValuesRange = ValuesRange<std::string>;

} // namespace Tarvo
