#pragma once

#include "src/progression/UnlockableCosmeticItem.h"

#include <string>

namespace Tarvo::Velorun {

// The catalogue entry of a skin; `bodyMaterial` is the resource path of the material put on the body's skin slots.
class CarSkin : public UnlockableCosmeticItem {
public:
    std::string skinName = "NoName";
    std::string bodyMaterial;

    template <class F>
    void DescribeFields(F& f) {
        f("m_ID", m_ID);
        f("skinName", skinName);
        f("bodyMaterial", bodyMaterial);
        DescribeCommonFields(f);
    }

    const std::string& Name() const override { return skinName; }
};

} // namespace Tarvo::Velorun
