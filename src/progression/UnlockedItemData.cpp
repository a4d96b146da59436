/*
 * Keeps received and viewed ids as plain lists, testing for membership before each append so that
 * an id is not added twice and the order of arrival is kept.
 */
#include "src/progression/UnlockedItemData.h"

#include <algorithm>

namespace Tarvo::Velorun {
namespace {
bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
} // namespace

bool UnlockedItemData::IsReceived(int id) const { return Holds(receivedIDs, id); }

void UnlockedItemData::Receive(int id) {
    if (!IsReceived(id)) receivedIDs.push_back(id);
}

// A refused id leaves the earlier selection in place.
bool UnlockedItemData::TrySelect(int id) {
    if (!IsReceived(id)) return false;
    selectedId = id;
    return true;
}

bool UnlockedItemData::IsViewed(int id) const { return Holds(viewedIDs, id); }

// The id need not be received yet; one viewed early will not count as unviewed once it is
// received.
void UnlockedItemData::View(int id) {
    if (!IsViewed(id)) viewedIDs.push_back(id);
}

bool UnlockedItemData::AnyRecievedButNotViewed() const {
    return std::any_of(receivedIDs.begin(), receivedIDs.end(), [this](int id) { return !IsViewed(id); });
}

// Received 1, 4, 6 with viewed 1, 6 gives 4.
std::vector<int> UnlockedItemData::RecievedButNotViewedIDs() const {
    std::vector<int> ids;
    std::copy_if(receivedIDs.begin(), receivedIDs.end(), std::back_inserter(ids), [this](int id) { return !IsViewed(id); });
    return ids;
}

} // namespace Tarvo::Velorun
