#pragma once

namespace Tarvo {

// An optional replacement for a default, switched on by isActive.
template <typename T>
class ValueOverride {
public:
    bool isActive = false;
    T value{};

    T GetValue(const T& defaultValue) const { return isActive ? value : defaultValue; }
};

using IntValueOverride = ValueOverride<int>;

} // namespace Tarvo
