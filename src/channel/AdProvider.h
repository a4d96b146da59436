#pragma once

#include <functional>
#include <string>

namespace ZEPHTOOL {

// What shows advertisements on this device: the channel SDK on a phone, a local stand-in elsewhere.
class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual bool IsAdReady(const std::string& adName) = 0;
    // Shows the advertisement; completion gets 0 when it was watched to the end, any other code otherwise.
    virtual void OpenAd(const std::string& adName, std::function<void(int resultCode)> completion) = 0;
};

} // namespace ZEPHTOOL
