#pragma once

namespace Tarvo::Velorun {

// The priority that replaces the catalogue's unlock priority for one item.
class UnlockableItemUnlockPriorityOverrideData {
public:
    int m_ItemID = 0;
    int unlockPriorityOverride = 0;

    template <class F>
    void DescribeFields(F& f) {
        f("m_ItemID", m_ItemID);
        f("unlockPriorityOverride", unlockPriorityOverride);
    }

    int ItemID() const { return m_ItemID; }
};

} // namespace Tarvo::Velorun
