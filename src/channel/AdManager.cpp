/*
 * Passes advertisement requests on to the provider and turns its result code into a yes or no for
 * the caller.
 */
#include "src/channel/AdManager.h"

#include "engine/core/Debug.h"

namespace ZEPHTOOL {

bool AdManager::IsAdReady(const std::string& adName) const {
    return m_Provider && m_Provider->IsAdReady(adName);
}

void AdManager::OpenAd(const std::string& adName, Tarvo::Action<bool> callBackFun) {
    if (!IsAdReady(adName)) {
        Engine::Debug::Log("AdManager: no advertisement ready for '" + adName + "'");
        return;
    }
    // Captured by value, so the callback outlives this call.
    m_Provider->OpenAd(adName, [callBackFun](int resultCode) {
        if (callBackFun) callBackFun(resultCode == 0);
    });
}

} // namespace ZEPHTOOL
