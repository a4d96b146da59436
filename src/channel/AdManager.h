#pragma once

#include "src/channel/AdProvider.h"
#include "src/core/Action.h"
#include "src/core/Singletone.h"

#include <memory>
#include <string>

namespace ZEPHTOOL {

// The channel's advertisements as the game asks for them. Without a provider no advertisement is ever
// ready, so rewarded offers stay hidden.
class AdManager : public Tarvo::Singletone<AdManager> {
public:
    void SetProvider(std::shared_ptr<AdProvider> provider) { m_Provider = std::move(provider); }

    bool IsAdReady(const std::string& adName) const;
    // A rewarded advertisement: callBackFun(true) once it was watched to the end, false when closed
    // early. When none is ready it says so in the log and never calls back.
    void OpenAd(const std::string& adName, Tarvo::Action<bool> callBackFun);

private:
    std::shared_ptr<AdProvider> m_Provider;
};

} // namespace ZEPHTOOL
