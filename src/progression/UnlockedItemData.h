#pragma once

#include <vector>

namespace Tarvo::Velorun {

// Owned, viewed and selected ids of one item kind. A new profile owns and selects id 1.
class UnlockedItemData {
public:
    int selectedId = 1;
    std::vector<int> receivedIDs{1};
    std::vector<int> viewedIDs{1};

    template <class F>
    void DescribeFields(F& f) {
        f("selectedId", selectedId);
        f("receivedIDs", receivedIDs);
        f("viewedIDs", viewedIDs);
    }

    int SelectedId() const { return selectedId; }
    int ReceivedCount() const { return static_cast<int>(receivedIDs.size()); }
    bool IsReceived(int id) const;
    void Receive(int id);
    // Only a received id can be selected.
    bool TrySelect(int id);
    bool IsViewed(int id) const;
    void View(int id);
    bool AnyRecievedButNotViewed() const;
    std::vector<int> RecievedButNotViewedIDs() const;
};

} // namespace Tarvo::Velorun
