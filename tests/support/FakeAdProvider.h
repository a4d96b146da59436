#pragma once

#include "src/channel/AdManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Testing {

// Advertisements on demand: ready or not as the test says; an opened one waits until the test finishes
// it (watched to the end or closed early). Installed for the fixture's lifetime.
class FakeAdProvider : public ZEPHTOOL::AdProvider {
public:
    bool ready = true;
    std::vector<std::string> opened;

    bool IsAdReady(const std::string&) override { return ready; }
    void OpenAd(const std::string& adName, std::function<void(int)> completion) override {
        opened.push_back(adName);
        pending = std::move(completion);
    }
    // Ends the open advertisement; false when none is open.
    bool Finish(bool watchedToTheEnd) {
        if (!pending) return false;
        auto completion = std::move(pending);
        pending = nullptr;
        completion(watchedToTheEnd ? 0 : 1);
        return true;
    }

private:
    std::function<void(int)> pending;
};

// Puts a fake provider in for a test's duration, and takes it out again.
struct ScopedFakeAds {
    std::shared_ptr<FakeAdProvider> ads = std::make_shared<FakeAdProvider>();
    ScopedFakeAds() { ZEPHTOOL::AdManager::Instance().SetProvider(ads); }
    ~ScopedFakeAds() { ZEPHTOOL::AdManager::Instance().SetProvider(nullptr); }
};

} // namespace Tarvo::Velorun::Testing
