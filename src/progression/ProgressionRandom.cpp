#include "src/progression/ProgressionRandom.h"

#include "src/core/SingletonRegistry.h"

#include <memory>
#include <random>

namespace Tarvo::Velorun {
namespace {

Engine::Random* s_Source = nullptr;
std::unique_ptr<Engine::Random> s_Own;

} // namespace

Engine::Random& ProgressionRandom::Get() {
    if (s_Source) return *s_Source;
    if (!s_Own) {
        s_Own = std::make_unique<Engine::Random>(std::random_device{}());
        SingletonRegistry::RegisterReset([] { s_Own.reset(); });
    }
    return *s_Own;
}

void ProgressionRandom::Set(Engine::Random* source) {
    if (source && !s_Source) SingletonRegistry::RegisterReset([] { s_Source = nullptr; });
    s_Source = source;
}

} // namespace Tarvo::Velorun
