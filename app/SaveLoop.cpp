#include "app/SaveLoop.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/progression/ECurrencyIncomeSource.h"
#include "src/progression/PlayerProfile.h"

#include <climits>
#include <cstdio>
#include <string>

namespace Velorun {
namespace {

void PrintLine(const char* what, int balance) {
    std::printf("%s %d\n", what, balance);
    std::fflush(stdout);
}

} // namespace

void SaveLoop::BeginFrame() {
    if (ran) return;
    ran = true;
    Engine::Application::Quit();
    Tarvo::Velorun::PlayerProfile* profile = Tarvo::Velorun::PlayerProfile::Current();
    if (!profile) {
        Fail("no player profile was loaded");
        return;
    }
    PrintLine("loaded", profile->CurrencyAmount());
    for (int i = 0; i < count; ++i) {
        if (profile->CurrencyAmount() == INT_MAX) {
            Fail("the balance cannot grow any further");
            return;
        }
        const int next = profile->CurrencyAmount() + 1;
        PrintLine("saving", next);
        profile->AddCurrency(1, Tarvo::Velorun::ECurrencyIncomeSource::Undefined);
        // AddCurrency saves without saying whether the store reached the disk; a second Save writes only
        // what the first could not, and reports the store's state.
        if (Engine::PlayerPrefs::Save()) PrintLine("saved", next);
    }
}

void SaveLoop::Fail(const char* reason) {
    failed = true;
    Engine::Debug::LogError(std::string("Save loop stopped: ") + reason);
}

} // namespace Velorun
