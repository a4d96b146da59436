#include "src/progression/ProgressionRandom.h"

#include "src/core/SingletonSlot.h"

#include <memory>
#include <random>

namespace Tarvo::Velorun {
namespace {

// A race or a test may lend its own generator; otherwise one is made on first use.
SingletonSlot<Engine::Random*> s_Source;
SingletonSlot<std::unique_ptr<Engine::Random>> s_Own;

} // namespace

Engine::Random& ProgressionRandom::Get() {
    if (s_Source) return *s_Source;
    if (!s_Own) s_Own.Set(std::make_unique<Engine::Random>(std::random_device{}()));
    return *s_Own;
}

void ProgressionRandom::Set(Engine::Random* source) {
    s_Source.Set(source);
}

} // namespace Tarvo::Velorun
